// The one table of pictures: each file name and the painting that makes it,
// as the section of the same screen paints its backdrop.
#include <array>

#include "pictures/pictures.h"
#include "sections/area_section.h"
#include "sections/browser_section.h"
#include "sections/editor_section.h"
#include "sections/help_section.h"
#include "sections/info_section.h"
#include "sections/menu_section.h"
#include "sections/startscreen_section.h"
#include "state/state.h"

namespace tintmill {
namespace {

// The bar of the DELETING box half full: one animation step onto 245 fills
// 24 of its 49 cells and shows the count 18.
constexpr int kHalfwayStep = 245;

constexpr std::array kPictures{
    Picture{"startscreen", PaintGoldedStartScreen},
    Picture{"arealist", PaintAreaListMockup},
    Picture{"reader", PaintReaderMockup},
    Picture{"markwhat",
            [] {
              PaintReaderMockup();
              PaintMarkWhatMenu();
            }},
    Picture{"help",
            [] {
              PaintReaderMockup();
              PaintHelpWindow();
              PaintHelpText();
            }},
    Picture{"lookup",
            [] {
              PaintReaderMockup();
              PaintLookupFrame();
              PaintLookupList();
            }},
    Picture{"deleting",
            [] {
              PaintReaderMockup();
              PaintDeletingBox();
              PaintDeleteTrack();
              Program().DeleteCounter = kHalfwayStep - 1;
              StepDeleteAnimation();
            }},
};

}  // namespace

std::span<const Picture> PictureList() { return kPictures; }

}  // namespace tintmill
