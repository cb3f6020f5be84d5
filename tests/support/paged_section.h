// Support of the page tests: a small colour section with a second page, as
// the area, editor and browser sections have one. Its first page holds
// READER WINDOW, READER QUOTE and STATUS WINDOW (with its notice); the
// second GoldED+'s READER TAGLINE and STYLECODE B (both under READER
// WINDOW), HEADER LOCATION (GoldED+'s own colours) and READER QUOTE2 (under
// READER QUOTE), and shows READER WINDOW, READER QUOTE and STATUS WINDOW on
// other cells than the first page does. Row 2 names the page and shows, in
// its first cell, the corner of READER BTYPE's border type.
#pragma once
#include <string_view>

#include "editor/section.h"
#include "screen/pos.h"

namespace tintmill::testing {

namespace paged_layout {
inline constexpr screen::Pos kCorner{2, 1};
inline constexpr screen::Rect kPageName{2, 3, 2, 10};
inline constexpr std::string_view kPageOneName = "PAGE ONE", kPageTwoName = "PAGE TWO";
// Page one.
inline constexpr screen::Rect kWindowOne[] = {{3, 1, 4, 80}};
inline constexpr screen::Rect kQuoteOne[] = {{5, 1, 5, 80}};
// Page two.
inline constexpr screen::Rect kWindowTwo[] = {{10, 1, 10, 80}};
inline constexpr screen::Rect kQuoteTwo[] = {{4, 1, 4, 40}};
inline constexpr screen::Rect kTagline[] = {{5, 1, 5, 80}};
inline constexpr screen::Rect kStyleB[] = {{6, 5, 6, 12}};
inline constexpr screen::Rect kLocation[] = {{7, 60, 7, 80}};
inline constexpr screen::Rect kQuote2[] = {{8, 1, 9, 80}};
}  // namespace paged_layout

void PaintPageOne();
void PaintPageTwo();
extern const Section kPagedSection;

}  // namespace tintmill::testing
