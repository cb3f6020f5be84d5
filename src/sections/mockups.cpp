// The one list of mock-ups, each painted as the section of the same screen
// paints its backdrop; the info section's bar stands still, half full. The
// second pages stand in a list of their own.
#include "sections/mockups.h"

#include <array>

#include "program/popup_style.h"
#include "screen/kit.h"
#include "sections/area_section.h"
#include "sections/browser_section.h"
#include "sections/editor_section.h"
#include "sections/help_section.h"
#include "sections/info_section.h"
#include "sections/menu_section.h"
#include "sections/startscreen_section.h"

namespace tintmill {
namespace {

// The bar of the DELETING box half full: the animation's step 245 fills 24
// of its 49 cells and shows the count 18.
constexpr int kHalfwayStep = 245;

constexpr std::array kMockups{
    Mockup{"startscreen", PaintGoldedStartScreen},
    Mockup{"arealist", PaintAreaListMockup},
    Mockup{"reader", PaintReaderMockup},
    Mockup{"markwhat",
           [] {
             PaintReaderMockup();
             PaintMarkWhatMenu();
           }},
    Mockup{"help",
           [] {
             PaintReaderMockup();
             PaintHelpWindow();
             PaintHelpText();
           }},
    Mockup{"lookup",
           [] {
             PaintReaderMockup();
             PaintLookupFrame();
             PaintLookupList();
           }},
    Mockup{"deleting",
           [] {
             PaintReaderMockup();
             PaintDeletingBox();
             PaintDeleteTrack();
             PaintDeleteProgress(kHalfwayStep);
           }},
};

constexpr std::array kSecondPages{
    Mockup{"arealist-2", PaintAreaListPage2},
    Mockup{"reader-2", PaintReaderPage2},
    Mockup{"msglist", PaintMessageListPage},
};

}  // namespace

std::span<const Mockup> MockupList() { return kMockups; }

std::span<const Mockup> SecondPageList() { return kSecondPages; }

void PaintMockup(const Mockup& mockup) {
  screen::ClearScreen(0x07);
  SetPopupStyle();
  mockup.paint();
}

}  // namespace tintmill
