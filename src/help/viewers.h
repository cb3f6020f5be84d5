// The two scrolling viewers of the help menu: the built-in documentation and
// a text file from disk, laid out once in an off-screen buffer and shown an
// 18-row slice at a time.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "screen/textbuffer.h"

namespace tintmill {

// Shows the documentation in a viewer headed Header.
void ShowDocumentation(std::string_view header);
// Shows the file at path (its path is the header); a file that cannot be
// opened gives a message and the key that dismisses it stays unread.
void ShowTextFile(const std::string& path);

// Lays one line out at buffer row `row` from column 2: a leading @ is dropped
// and the rest is highlighted; a leading ; is highlighted with the line.
void LayOutLine(screen::TextBuffer& buffer, int row, std::string_view line, uint8_t plainAttr,
                uint8_t highlightAttr);
// The largest top row of a buffer of `rows` rows: its last row at the bottom
// of the 18 shown, or 1 when it fits.
int LastTop(int rows);

}  // namespace tintmill
