// The browser colours section: GoldED's nodelist lookup over the reader
// mock-up, with the five MENU elements edited in turn. They are also the
// colours of the program's own pop-ups. Its second page is GoldED+'s
// message list with a small pop-up menu.
#pragma once
#include <span>

#include "editor/section.h"

namespace tintmill {

extern const Section kBrowserSection;
// The "BROWSE" section: paints its mock-up, then returns when the user presses Esc.
void EditBrowserColors();
// The list's frame and title, from the stored colours.
void PaintLookupFrame();
// The detail lines, the list rows, the highlight and the bottom-line text.
void PaintLookupList();

// The second page, GoldED+'s message list: rows 2 to 25 from the working
// colours, each element's cells as its row of the page's table has them;
// row 1 stays.
void PaintMessageListPage();
// The page's table: its own elements (MENU UNREAD, MENU UNREADHIGH, MENU
// UNSENT, MENU UNSENTHIGH, MENU PAGEBAR and MENU NOSELECT), then the five
// of page 1 with their cells on this page.
std::span<const SectionElement> MessageListPageElements();

}  // namespace tintmill
