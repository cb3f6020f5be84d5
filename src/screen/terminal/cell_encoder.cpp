// The terminal backend's cell encoder.
#include "screen/terminal/cell_encoder.h"

#include <utility>

namespace screen {

// Bits 1 and 3 stay while bits 0 and 2 change places: 6 gives 2 | 0 | 1 = 3, and 9 gives 8 | 4 | 0
// = 12.
int CursesColorOf(int pc) { return (pc & 0x0A) | ((pc & 1) << 2) | ((pc & 4) >> 2); }

Look LookOf(uint8_t attr, int colors) {
  Look look;
  int pcFg = attr & 0x0F;
  int pcBg = (attr >> 4) & 0x07;
  look.blink = (attr & 0x80) != 0;
  if (colors < 8) {
    look.bold = (pcFg & 8) != 0;
    look.reverse = pcBg != 0;
    return look;
  }
  look.fg = CursesColorOf(pcFg);
  look.bg = CursesColorOf(pcBg);
  if (colors < 16) {
    // The swap left bit 3 alone, so it still marks a bright colour: attribute 0x1E has foreground
    // 14, which becomes 11, then bold with colour 3.
    look.bold = (look.fg & 8) != 0;
    look.fg &= 7;
  }
  return look;
}

CellEncoder::CellEncoder(TermStrings strings) : s_(std::move(strings)), cupAt_(static_cast<size_t>(kRows * kCols)) {
  for (int a = 0; a < 256; ++a) looks_[static_cast<size_t>(a)] = LookOf(static_cast<uint8_t>(a), s_.colors);
  // A set that cannot be both entered and left is given up whole; lineDrawing_ then starts at 0
  // and Put skips the switching.
  if (s_.smacs.empty() || s_.rmacs.empty()) s_.lineDrawing.fill(false);
  for (bool drawn : s_.lineDrawing) anyLineDrawing_ = anyLineDrawing_ || drawn;
  sgr0EndsLineDrawing_ = !s_.rmacs.empty() && s_.sgr0.find(s_.rmacs) != std::string::npos;
  lineDrawing_ = anyLineDrawing_ ? -1 : 0;
}

// The view points into cupMoves_ or cupBeyond_, so it holds only until the next call, which may
// grow or overwrite them.
std::string_view CellEncoder::Cup(int row, int col) {
  if (!s_.cup) return {};
  if (row < 0 || row >= kRows || col < 0 || col >= kCols) {
    cupBeyond_ = s_.cup(row, col);
    return cupBeyond_;
  }
  uint32_t& at = cupAt_[static_cast<size_t>(row * kCols + col)];
  if (at == 0) {
    std::string move = s_.cup(row, col);
    // The length has eight bits in the table, and an empty move at offset 0 would read as not
    // asked yet, so neither kind is stored.
    if (move.empty() || move.size() > 0xFF) {
      cupBeyond_ = move;
      return cupBeyond_;
    }
    // A 6-byte move added at offset 20 is kept as 20 << 8 | 6 = 5126.
    at = static_cast<uint32_t>(cupMoves_.size() << 8 | move.size());
    cupMoves_ += move;
  }
  return std::string_view(cupMoves_).substr(at >> 8, at & 0xFF);
}

const std::string& CellEncoder::Hpa(int col) {
  auto i = static_cast<size_t>(col);
  if (!hpaKnown_[i] && s_.hpa) hpa_[i] = s_.hpa(col);
  hpaKnown_[i] = true;
  return hpa_[i];
}

const std::string& CellEncoder::Cuf(int n) {
  auto i = static_cast<size_t>(n);
  if (!cufKnown_[i] && s_.cuf) cuf_[i] = s_.cuf(n);
  cufKnown_[i] = true;
  return cuf_[i];
}

void CellEncoder::Forget() {
  row_ = col_ = -1;
  lookKnown_ = false;
  if (anyLineDrawing_) lineDrawing_ = -1;
  lineDrawingReady_ = false;
}

void CellEncoder::Plain(std::string& out) {
  if (!lookKnown_ || look_ != Look{}) {
    out += s_.sgr0;
    look_ = Look{};
    lookKnown_ = true;
    if (lineDrawing_ != 0) lineDrawing_ = sgr0EndsLineDrawing_ ? 0 : -1;
  }
  SetLineDrawing(false, out);
}

void CellEncoder::SetLineDrawing(bool on, std::string& out) {
  int want = on ? 1 : 0;
  // Unknown (-1) equals neither value, so the string is sent then whichever way is asked.
  if (lineDrawing_ == want) return;
  if (on && !lineDrawingReady_) {
    out += s_.enacs;
    lineDrawingReady_ = true;
  }
  out += on ? s_.smacs : s_.rmacs;
  lineDrawing_ = want;
}

void CellEncoder::SetLook(const Look& want, std::string& out) {
  if (lookKnown_ && look_ == want) return;
  // A video attribute is turned off only by sgr0, which takes the colours with it.
  if (!lookKnown_ || (look_.bold && !want.bold) || (look_.blink && !want.blink) || (look_.reverse && !want.reverse)) {
    out += s_.sgr0;
    // The default look has no colours, so the lines below send both again: leaving bold on 3 over
    // 4 costs sgr0, setaf[3] and setab[4].
    look_ = Look{};
    // A terminal whose sgr0 does not say so may or may not leave the line-drawing set on.
    if (lineDrawing_ != 0) lineDrawing_ = sgr0EndsLineDrawing_ ? 0 : -1;
  }
  if (want.bold && !look_.bold) out += s_.bold;
  if (want.blink && !look_.blink) out += s_.blink;
  if (want.reverse && !look_.reverse) out += s_.rev;
  // Looks from one table have both colours or neither, so none has to return from a colour to the
  // default here; Plain does that with sgr0.
  if (want.fg >= 0 && want.fg != look_.fg) out += s_.setaf[static_cast<size_t>(want.fg)];
  if (want.bg >= 0 && want.bg != look_.bg) out += s_.setab[static_cast<size_t>(want.bg)];
  look_ = want;
  lookKnown_ = true;
}

bool CellEncoder::CanClear(uint8_t attr) const {
  const Look& look = looks_[attr];
  // Only the background colour is erased with; a video attribute is not.
  return !s_.clear.empty() && !look.bold && !look.blink && !look.reverse;
}

bool CellEncoder::Clear(uint8_t attr, std::string& out) {
  if (!CanClear(attr)) return false;
  const Look& look = looks_[attr];
  SetLook(look, out);
  out += s_.clear;
  row_ = col_ = 0;
  return true;
}

// A candidate replaces the best so far only when strictly shorter, so a tie keeps the earlier one;
// the relative moves are tried only on the cursor's own row.
void CellEncoder::MoveTo(int row, int col, std::string& out, const Video* shown) {
  if (row == row_ && col == col_) return;
  std::string_view best = Cup(row, col);
  std::string rewrite;
  bool useRewrite = false;
  if (row == row_ && col_ >= 0) {
    if (const std::string& column = Hpa(col); !column.empty() && column.size() < best.size()) best = column;
    if (col > col_) {
      const std::string& right = Cuf(col - col_);
      if (!right.empty() && right.size() < best.size()) best = right;
      // Cells already on the terminal in the attribute and the character
      // set in force can be written over again.
      if (shown != nullptr && lookKnown_) {
        useRewrite = true;
        // Encode has passed these cells as equal in both pictures, so writing them from shown
        // changes nothing. One cell in another look or character set rules the rewrite out.
        for (int c = col_; c < col && useRewrite; ++c) {
          const Cell& cell = shown->at(OneBased(row, c));
          useRewrite = looks_[cell.attr] == look_ && InLineDrawing(cell.ch);
          rewrite += s_.glyph[cell.ch];
        }
        useRewrite = useRewrite && rewrite.size() < best.size();
      }
    }
  }
  out += useRewrite ? std::string_view(rewrite) : best;
  row_ = row;
  col_ = col;
}

void CellEncoder::Put(const Video& wanted, int row, int col, std::string& out) {
  const Cell& cell = wanted.at(OneBased(row, col));
  bool last = row == kRows - 1 && col == kCols - 1;
  SetLook(looks_[cell.attr], out);
  if (anyLineDrawing_) SetLineDrawing(s_.lineDrawing[cell.ch], out);
  if (last && s_.lastCellScrolls) out += s_.rmam;
  out += s_.glyph[cell.ch];
  if (last && s_.lastCellScrolls) out += s_.smam;
  // After the last column the cursor may wait at the margin or have wrapped.
  if (col == kCols - 1) {
    // Neither value matches a real cell, so the next MoveTo goes by the absolute move.
    row_ = col_ = -1;
  } else {
    col_ = col + 1;
  }
}

void CellEncoder::Encode(const Video* shown, const Video& wanted, std::string& out) {
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) {
      // The scan runs along the rows, so in a run of changed cells within a row each MoveTo after
      // the first finds the cursor already there and sends nothing.
      if (shown != nullptr && shown->at(OneBased(r, c)) == wanted.at(OneBased(r, c))) continue;
      bool last = r == kRows - 1 && c == kCols - 1;
      if (last && s_.lastCellScrolls && s_.rmam.empty()) continue;  // it would scroll the whole screen
      MoveTo(r, c, out, shown);
      Put(wanted, r, c, out);
    }
  }
}

}  // namespace screen
