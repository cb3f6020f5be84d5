// Support of the start-screen tests: the picture both start screens share,
// built cell by cell from the screen geometry, to compare the painted
// screen with.
#pragma once
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/editor.h"

namespace tintmill::testing {

// Distinct colours for the elements the start screens paint.
constexpr uint8_t kBackgroundAttr = 0x13, kWindowAttr = 0x4F, kBorderAttr = 0x2E, kTitleAttr = 0x5B,
                  kHighlightAttr = 0x6C, kBlockAttr = 0x3A, kStatusAttr = 0x70, kShadowAttr = 0x08;
void UseStartColors();

// The boxes (left, top, right, bottom) and their shadows, one row below and
// two columns right of each box.
struct Box {
  int left, top, right, bottom;
};
constexpr Box kLogoBox{3, 3, 32, 9}, kBragBox{49, 3, 77, 9}, kNoticeBox{10, 15, 71, 17};
CellSet BoxCells(const Box& box);
CellSet ShadowCells(const Box& box);

// An expected screen: a glyph (UTF-8; empty for any character) and an
// attribute (-1 for any) per cell.
class Picture {
 public:
  Picture();
  void Put(int row, int col, std::string_view utf8, int attr);
  void Attr(int row, int col, int n, int attr);
  void Any(int row, int col, int n, int attr);  // any characters, in attr
  const std::string& GlyphAt(int row, int col) const { return glyph_[Index(row, col)]; }
  int AttrAt(int row, int col) const { return attr_[Index(row, col)]; }

 private:
  static size_t Index(int row, int col) { return static_cast<size_t>((row - 1) * 80 + col - 1); }
  std::vector<std::string> glyph_;
  std::vector<int> attr_;
};

// The frame characters of a border type, from the table of border types:
// top-left, top-right, bottom-left, bottom-right, horizontal, vertical.
std::array<std::string, 6> FrameGlyphs(int type);

// Everything both screens share, with the frames drawn in `frame`; the
// title layer, the two first brag lines and the bar texts are left to the caller.
Picture StartPicture(const std::array<std::string, 6>& frame);
// The cells of the logo's block layer and band, as a picture of their own.
void PutLogoLayers(Picture& picture);

// The GoldED mock-up: the shared picture with GoldED's word, texts and bar.
Picture GoldedPicture(int type);
// The cells of a picture in one attribute.
CellSet CellsIn(const Picture& picture, int attr);

// The glyph of a screen cell as UTF-8.
std::string GlyphOf(const screen::Cell& cell);

}  // namespace tintmill::testing
