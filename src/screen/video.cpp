// The text dump of the video memory, for tests and diagnostics.
#include "screen/video.h"

#include "screen/cp437.h"

namespace screen {

std::string RowText(const Video& video, int row, int first, int last) {
  std::string out;
  for (int col = first; col <= last; ++col) AppendUtf8(out, GlyphOf(video.at({row, col}).ch));
  return out;
}

std::string DumpText(const Video& video) {
  std::string out;
  for (int row = 1; row <= kRows; ++row) {
    out += RowText(video, row);
    out += '\n';
  }
  return out;
}

}  // namespace screen
