// The two scrolling viewers of the help menu: the built-in documentation and
// a text file from disk, laid out once in an off-screen buffer and shown an
// 18-row slice at a time.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screen/textbuffer.h"

namespace tintmill {

// Shows the documentation in a viewer headed Header.
void ShowDocumentation(std::string_view header);
// Shows the file at path (its path is the header); a file that cannot be
// opened gives a message and the key that dismisses it stays unread.
void ShowTextFile(const std::string& path);

// The most of a file the viewer shows.
constexpr size_t kMaxViewedLines = 1'000'000;
constexpr size_t kMaxViewedBytes = 64u << 20;

// A text file as the viewer keeps it: its bytes, once, and the bounds of each
// line's text (its line end not included), 8 bytes a line.
struct ViewedText {
  std::string bytes;
  std::vector<uint32_t> starts;
  std::vector<uint32_t> ends;
  std::string note;  // said in the last row when the file goes on

  size_t Lines() const { return starts.size(); }
  std::string_view Line(size_t i) const { return std::string_view(bytes).substr(starts[i], ends[i] - starts[i]); }
};
// Finds the lines of text.bytes, up to kMaxViewedLines; moreBytes says the
// file went on past the bytes read (its last, partial line is then not
// shown). Where the lines stop before the file does, note says so.
void IndexViewedText(ViewedText& text, bool moreBytes);

// Lays one line out at buffer row `row` from column 2: a leading @ is dropped
// and the rest is highlighted; a leading ; is highlighted with the line.
void LayOutLine(screen::TextBuffer& buffer, int row, std::string_view line, uint8_t plainAttr, uint8_t highlightAttr);
// The largest top row of a buffer of `rows` rows: its last row at the bottom
// of the 18 shown, or 1 when it fits.
int LastTop(int rows);

}  // namespace tintmill
