// Painting the help window mock-up and running the help section.
#include "sections/help_section.h"

#include <string>

#include "editor/element_editor.h"
#include "model/colorset.h"
#include "program/state.h"
#include "screen/glyphs.h"
#include "screen/kit.h"
#include "sections/editor_section.h"
#include "sections/help_layout.h"

namespace tintmill {

namespace {

using namespace help_layout;

// Draws the help window in two parts, frame and text, and hands them to RunSection through
// kHelpSection. The section's backdrop lays both over the reader mock-up, while each element
// repaints just the part it colours. Text rows are padded to the window's inner width, so writing
// them again overwrites whole rows.
std::string Padded(std::string_view text, size_t width) {
  std::string s(text);
  s.resize(width, ' ');
  return s;
}

// Each element stores every key and repaints its part from the stored set.
// clang-format off
constexpr SectionElement kElements[] = {
    {.element = HELP_BORDER, .label = kBlankLabel<HELP_BORDER>, .afterRuns = PaintHelpWindow, .colorAfterKey = true, .storeEachKey = true},
    {.element = HELP_WINDOW, .label = kBlankLabel<HELP_WINDOW>, .afterRuns = PaintHelpText, .colorAfterKey = true, .storeEachKey = true},
};
// clang-format on

void PaintBackdrop() {
  // The mock-up covers rows 2 to 25, so it must come first or it would paint over the window.
  PaintReaderMockup();
  PaintHelpWindow();
  PaintHelpText();
}

}  // namespace

void PaintHelpWindow() {
  // DrawFrame is given no border type, so HELP_BTYPE's characters must be selected before it.
  SelectFrameChars(HELP_BTYPE);
  const PaintAs border(HELP_BORDER);
  screen::DrawFrame(kHelpWindow, border.attr, border.attr, "");
  screen::DrawShadow(kHelpWindow, PaintAs(SHADOW).attr);
  // Sits on the bottom edge, so it has to follow DrawFrame.
  screen::WriteText({kHelpWindow.bottom, kHelpWindow.left + 2}, "ESC", border.attr);
}

void PaintHelpText() {
  const PaintAs text(HELP_WINDOW);
  const uint8_t attr = text.attr;
  int row = kHelpWindow.top + 1;
  screen::WriteText({row++, kTextCol}, kHeading, attr);
  screen::WriteText({row++, kTextCol}, " " + std::string(kWidth - 2, static_cast<char>(screen::glyphs::kLineH)) + " ",
                    attr);
  screen::WriteText({row++, kTextCol}, std::string(kWidth, ' '), attr);
  // The leading blank and the 14-character key start each description at column 9 + 15 = 24.
  for (const KeyLine& line : kKeyLines)
    screen::WriteText({row++, kTextCol},
                      Padded(" " + Padded(line.key, kKeyWidth) + std::string(line.description), kWidth), attr);
}

// repaint draws the frame alone, as the text does not depend on HELP_BTYPE.
const Section kHelpSection{.id = SectionId::Help,
                           .name = "HELP",
                           .borderType = HELP_BTYPE,
                           .repaint = PaintHelpWindow,
                           .paint = PaintBackdrop,
                           .elements = kElements};

void EditHelpColors() { RunSection(kHelpSection); }

}  // namespace tintmill
