// The one list of mock-ups, each painted as the section of the same screen
// paints its backdrop; the info section's bar stands still, half full. The
// second pages stand in a list of their own.
#include "sections/mockups.h"

#include <algorithm>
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

// Each second page and the first page it follows.
struct PageAfter {
  std::string_view page, after;
};
constexpr PageAfter kSecondPagesAfter[] = {
    {"arealist-2", "arealist"},
    {"reader-2", "reader"},
    {"msglist", "lookup"},
};

// The first page a second page follows; empty for a page of another name.
std::string_view FirstPageOf(std::string_view page) {
  for (const PageAfter& p : kSecondPagesAfter)
    if (p.page == page) return p.after;
  return {};
}

}  // namespace

std::span<const Mockup> MockupList() { return kMockups; }

std::span<const Mockup> SecondPageList() { return kSecondPages; }
std::vector<Mockup> PreviewMockups(std::span<const Mockup> secondPages) {
  std::vector<Mockup> list;
  for (const Mockup& first : kMockups) {
    list.push_back(first);
    for (const Mockup& second : secondPages)
      if (FirstPageOf(second.name) == first.name) list.push_back(second);
  }
  for (const Mockup& second : secondPages) {
    const std::string_view after = FirstPageOf(second.name);
    if (std::ranges::none_of(kMockups, [&](const Mockup& m) { return m.name == after; })) list.push_back(second);
  }
  return list;
}

void PaintMockup(const Mockup& mockup) {
  screen::ClearScreen(0x07);
  SetPopupStyle();
  mockup.paint();
}

}  // namespace tintmill
