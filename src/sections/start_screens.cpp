// Painting the start screens and the countdown of the own one.
#include "sections/start_screens.h"

#include <string>

#include "editor/cell_runs.h"
#include "editor/element_editor.h"
#include "model/colorset.h"
#include "screen/glyphs.h"
#include "screen/kit.h"
#include "sections/area_section.h"
#include "sections/startscreen_layout.h"
#include "state/clock.h"
#include "state/state.h"

namespace tintmill {

namespace {

// The order is the stacking: the block fills the whole logo box, the band overwrites part of it,
// and the title letters overwrite both.
void PaintLogo(const start_layout::ScreenTexts& screenTexts) {
  WriteTexts(start_layout::kBlockLayer, EntryAttr(BRAG_BLOCK));
  WriteTexts(start_layout::kBand, EntryAttr(BRAG_HIGHLIGHT));
  WriteTexts(screenTexts.title, EntryAttr(BRAG_TITLE));
}

void PaintStartScreen(const start_layout::ScreenTexts& screenTexts) {
  screen::ClearScreen();
  // Comes before DrawStartFrames, which draws with whatever frame characters are current.
  SelectFrameChars(BRAG_BTYPE);
  uint8_t background = EntryAttr(BACKGROUND_WINDOW);
  // Laid first, since the later steps overwrite parts of it; rows 1 and 25 are left out.
  for (int row = 2; row <= 24; ++row) screen::FillCells({row, 1}, screen::kCols, screen::glyphs::kShade, background);
  for (const screen::Rect& box : start_layout::kShadowedBoxes) screen::DrawShadow(box, EntryAttr(SHADOW));
  PaintLogo(screenTexts);
  uint8_t border = EntryAttr(BRAG_BORDER);
  DrawStartFrames(border);
  WriteTexts(start_layout::kSeparator, border);
  WriteTexts(screenTexts.windowTexts, EntryAttr(BRAG_WINDOW));
  PaintStatusRow(screenTexts.bar);
}

// Nine down to zero, one step each time the clock's seconds change; every
// pass redraws the clock and the wait between passes sleeps.
void CountDown() {
  int count = 9;
  // The first step comes at the next change of second, however soon, so the whole count takes
  // between eight and nine seconds.
  int previous = screen::GetTime().second;
  for (;;) {
    ShowClock();
    int seconds = screen::GetTime().second;
    if (seconds != previous) {
      --count;
      previous = seconds;
      // The bar starts in column 2 and its 9 is the 43rd character, hence column 44; count is now
      // 8 to 0, one digit that replaces the last.
      screen::WriteChars({start_layout::kCountdownRow, start_layout::kCountdownCol}, std::to_string(count));
    }
    // Tested after the write, so the 0 is shown before the loop ends.
    if (screen::KeyPressed() || count == 0) break;
    screen::IdleForKey();
  }
  screen::FlushKeyboard();
}

}  // namespace

void DrawStartFrames(uint8_t attr) {
  for (const screen::Rect& box : {start_layout::kBragBox, start_layout::kNoticeBox})
    screen::DrawFrame(box, attr, attr, "");
}

void PaintGoldedLogo() { PaintLogo(start_layout::kGoldedScreen); }

void ShowStartScreen() {
  PaintStartScreen(start_layout::kOwnScreen);
  CountDown();
}

void PaintGoldedStartScreen() { PaintStartScreen(start_layout::kGoldedScreen); }

}  // namespace tintmill
