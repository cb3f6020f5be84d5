// Walks the cell runs and placed texts of the layout tables.
#include "editor/cell_runs.h"

#include "screen/cp437.h"
#include "screen/kit.h"

namespace tintmill {

// Runs and texts from the layout tables go straight to the screen, whereas the two Place functions
// only change a string in memory.
void ColorRuns(std::span<const screen::Rect> runs, uint8_t attr) {
  for (const screen::Rect& run : runs)
    for (int row = run.top; row <= run.bottom; ++row) screen::SetAttrs({row, run.left}, run.Width(), attr);
}

void FillRuns(std::span<const screen::Rect> runs, uint8_t ch, uint8_t attr) {
  for (const screen::Rect& run : runs)
    for (int row = run.top; row <= run.bottom; ++row) screen::FillCells({row, run.left}, run.Width(), ch, attr);
}

void WriteTexts(std::span<const PlacedText> texts, uint8_t attr) {
  for (const PlacedText& t : texts) screen::WriteText({t.row, t.col}, screen::Cp437(t.text), attr);
}

void WriteTextChars(std::span<const PlacedText> texts) {
  for (const PlacedText& t : texts) screen::WriteChars({t.row, t.col}, screen::Cp437(t.text));
}

void PlaceText(std::string& line, int lineCol, int col, std::string_view text) {
  // Overwrites in place, so the line keeps its length while text fits; a col left of lineCol wraps
  // to a huge index and replace throws.
  line.replace(static_cast<size_t>(col - lineCol), text.size(), text);
}

void PlaceNumber(std::string& line, int lineCol, int end, int n) {
  const std::string digits = std::to_string(n);
  // With end 10, 125 starts at column 8; cells further left keep what they held.
  PlaceText(line, lineCol, end + 1 - static_cast<int>(digits.size()), digits);
}

}  // namespace tintmill
