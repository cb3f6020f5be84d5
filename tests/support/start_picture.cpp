// The expected start-screen picture, drawn from the boxes, shadows, layers
// and texts of the screen geometry.
#include "support/start_picture.h"

#include "program/state.h"
#include "screen/cp437.h"

namespace tintmill::testing {

// Builds the expected start screen in memory as one glyph and one attribute per cell. Every
// element gets its own attribute here, so an attribute alone tells which element a cell belongs
// to, and CellsIn can collect an element's cells. Pictures are painted in layers, where a later
// Put replaces what lies beneath, so the order of the calls decides what shows.
void UseStartColors() {
  SetColor(BACKGROUND_WINDOW, kBackgroundAttr);
  SetColor(BRAG_WINDOW, kWindowAttr);
  SetColor(BRAG_BORDER, kBorderAttr);
  SetColor(BRAG_TITLE, kTitleAttr);
  SetColor(BRAG_HIGHLIGHT, kHighlightAttr);
  SetColor(BRAG_BLOCK, kBlockAttr);
  SetColor(STATUS_WINDOW, kStatusAttr);
  SetColor(SHADOW, kShadowAttr);
}

CellSet BoxCells(const Box& b) {
  CellSet out;
  for (int r = b.top; r <= b.bottom; ++r)
    for (int c = b.left; c <= b.right; ++c) out.emplace(r, c);
  return out;
}

// For kNoticeBox this gives columns 72 and 73 of rows 16 and 17, then columns 12 to 73 of row 18.
// The bottom strip includes the corner.
CellSet ShadowCells(const Box& b) {
  CellSet out;
  for (int r = b.top + 1; r <= b.bottom; ++r)
    for (int c = b.right + 1; c <= b.right + 2; ++c) out.emplace(r, c);
  for (int c = b.left + 2; c <= b.right + 2; ++c) out.emplace(b.bottom + 1, c);
  return out;
}

// Cells that are never painted expect a space in any attribute; in StartPicture that is the whole
// of row 1.
Picture::Picture() : glyph_(25 * 80, " "), attr_(25 * 80, -1) {}

// Each glyph takes one column and nothing is clipped: column 81 of row 5 would land on row 6,
// column 1, so callers must keep within the row.
void Picture::Put(int row, int col, std::string_view utf8, int attr) {
  for (const std::string& g : SplitGlyphs(utf8)) {
    glyph_[Index(row, col)] = g;
    attr_[Index(row, col)] = attr;
    ++col;
  }
}

void Picture::Attr(int row, int col, int n, int attr) {
  for (int i = 0; i < n; ++i) attr_[Index(row, col + i)] = attr;
}

void Picture::Any(int row, int col, int n, int attr) {
  for (int i = 0; i < n; ++i) {
    glyph_[Index(row, col + i)] = "";
    attr_[Index(row, col + i)] = attr;
  }
}

std::array<std::string, 6> FrameGlyphs(int type) {
  switch (type) {
    case 0: return {"┌", "┐", "└", "┘", "─", "│"};
    case 1: return {"╔", "╗", "╚", "╝", "═", "║"};
    case 2: return {"╓", "╖", "╙", "╜", "─", "║"};
    default: return {"╒", "╕", "╘", "╛", "═", "│"};
  }
}

void PutLogoLayers(Picture& p) {
  for (int r = 3; r <= 9; ++r) p.Put(r, 3, " " + Repeat("─", 28) + " ", kBlockAttr);
  // The band is 20 cells wide and goes over the 30-cell block layer. It moves left from columns
  // 13-32 in row 3 to 5-24 in row 7, then back right.
  const std::pair<int, int> band[] = {{3, 13}, {4, 11}, {5, 9}, {6, 7}, {7, 5}, {8, 7}, {9, 9}};
  for (auto [r, c] : band) p.Put(r, c, " " + Repeat("─", 18) + " ", kHighlightAttr);
}

Picture StartPicture(const std::array<std::string, 6>& f) {
  Picture p;
  for (int r = 2; r <= 24; ++r) p.Put(r, 1, Repeat("▒", 80), kBackgroundAttr);
  // Changes attributes only, so the background's pattern still shows in the shadow. It must follow
  // the background, which would overwrite it.
  for (const Box& b : {kLogoBox, kBragBox, kNoticeBox})
    for (auto [r, c] : ShadowCells(b)) p.Attr(r, c, 1, kShadowAttr);
  PutLogoLayers(p);
  for (const Box& b : {kBragBox, kNoticeBox}) {
    // Cells between the two side borders: 77 - 49 - 1 = 27 for kBragBox, the same width as the
    // brag lines below.
    int inner = b.right - b.left - 1;
    p.Put(b.top, b.left, f[0] + Repeat(f[4], inner) + f[1], kBorderAttr);
    p.Put(b.bottom, b.left, f[2] + Repeat(f[4], inner) + f[3], kBorderAttr);
    for (int r = b.top + 1; r < b.bottom; ++r) {
      p.Put(r, b.left, f[5], kBorderAttr);
      p.Put(r, b.right, f[5], kBorderAttr);
    }
  }
  for (int r : {4, 5, 7, 8}) p.Any(r, 50, 27, kWindowAttr);
  p.Put(6, 50, " " + Repeat("─", 25) + " ", kBorderAttr);
  p.Any(16, 11, 60, kWindowAttr);
  p.Attr(25, 1, 80, kStatusAttr);
  p.Put(25, 63, "│ 512k │ ", kStatusAttr);
  return p;
}

Picture GoldedPicture(int type) {
  Picture p = StartPicture(FrameGlyphs(type));
  // The word "golded" as the title layer's table gives it.
  for (int c : {16, 18, 22}) p.Put(4, c, "╓", kTitleAttr);
  // These eleven glyphs fill columns 12 to 22, so the three pieces in row 4 stand on columns 16,
  // 18 and 22 as the tops of the l and the two d's.
  p.Put(5, 12, "╓╖╓╖║╓╢╓╖╓╢", kTitleAttr);
  p.Put(6, 12, "║║║║║║║╟╜║║ ", kTitleAttr);
  p.Put(7, 12, "╙╢╙╜╙╙╨╙╜╙╨", kTitleAttr);
  p.Put(8, 11, "╙─╜ ", kTitleAttr);
  p.Put(4, 50, " The GoldED Message Editor ", kWindowAttr);
  p.Put(5, 50, " Version 2.40, Jul 20 1992 ", kWindowAttr);
  p.Put(25, 2, " GoldED 2.40p │ ", kStatusAttr);
  // The text before ends in column 17, so these 12 free characters take columns 18 to 29 and the
  // fixed text goes on at 30.
  p.Any(25, 18, 12, kStatusAttr);
  p.Put(25, 30, " - Press key or wait 2 seconds", kStatusAttr);
  return p;
}

// Finds only what is left on top: a cell painted over later counts for its last attribute.
CellSet CellsIn(const Picture& picture, int attr) {
  CellSet out;
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c)
      if (picture.AttrAt(r, c) == attr) out.emplace(r, c);
  return out;
}

std::string GlyphOf(const screen::Cell& cell) { return screen::Utf8(std::string(1, static_cast<char>(cell.ch))); }

}  // namespace tintmill::testing
