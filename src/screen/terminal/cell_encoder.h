// The output side of the terminal backend: turns the difference between the
// picture on the terminal and the one wanted into control strings and
// glyphs. Only the cells that changed are sent; between two runs of them
// the cursor takes the shortest way (an absolute move, a column move, a
// move to the right, or the unchanged cells written over again when that
// costs fewer bytes and needs no change of attribute), and an attribute
// change sends only the parts that differ; so does the line-drawing set, on
// only around the glyphs drawn from it. The control strings come from
// terminfo through the backend, so this code needs no terminal and is
// tested on its own.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/video.h"

namespace screen {

// The curses colour number of a PC colour 0-15: PC and curses number blue and
// red (and so brown/cyan and their bright forms) the other way round.
int CursesColorOf(int pcColor);

// How one PC attribute is drawn: curses colour numbers (-1: none, the
// terminal's default) and the video attributes.
struct Look {
  int fg = -1, bg = -1;
  bool bold = false, blink = false, reverse = false;
  friend bool operator==(const Look&, const Look&) = default;
};

// The look of a PC attribute on a terminal of `colors` colours. With 16 the
// PC colours are shown as they are; with 8 a bright foreground is bold of
// its dark colour; without colour bright is bold and a coloured background
// is reverse video. Bit 7 is blink.
Look LookOf(uint8_t attr, int colors);

// The terminal's control strings, each empty when the terminal lacks it.
// The moves are asked for as they are needed (and kept): working out all
// 2,000 absolute moves up front took longer than the rest of the start.
struct TermStrings {
  std::function<std::string(int row, int col)> cup;  // an absolute move (0-based)
  std::function<std::string(int col)> hpa;           // to column col on the same row
  std::function<std::string(int n)> cuf;             // n columns to the right
  std::array<std::string, 16> setaf{}, setab{};
  std::string sgr0, bold, blink, rev;
  std::string clear;                     // clears the screen in the background colour in force (bce), or empty
  std::array<std::string, 256> glyph{};  // the bytes shown for each CP437 byte, in the locale's charset
  // The glyphs drawn from the terminal's line-drawing set: their bytes go
  // out while smacs is in force, the others while rmacs is; enacs, where
  // the terminal has it, readies the set before its first use.
  std::array<bool, 256> lineDrawing{};
  std::string smacs, rmacs, enacs;
  int colors = 0;
  // Writing the bottom-right cell would scroll the screen (auto margins
  // without the newline glitch on a terminal of exactly 80x25); rmam/smam
  // turn the margins off around it, and without them the cell is left out.
  bool lastCellScrolls = false;
  std::string rmam, smam;
};

class CellEncoder {
 public:
  explicit CellEncoder(TermStrings strings);

  // Something else wrote to the terminal: neither the cursor's place nor
  // the attribute in force is known.
  void Forget();
  // Appends what turns `shown` into `wanted` on the terminal; without
  // `shown` every cell is sent.
  void Encode(const Video* shown, const Video& wanted, std::string& out);
  // Appends what clears the whole screen to blanks in attr; false when the
  // terminal cannot clear in a colour (then every cell must be sent).
  bool Clear(uint8_t attr, std::string& out);
  // Whether Clear can clear to blanks in attr.
  bool CanClear(uint8_t attr) const;
  // Appends the shortest way to put the cursor at (row, col), 0-based.
  void MoveTo(int row, int col, std::string& out, const Video* shown = nullptr);
  // Whether the bottom-right cell scrolls the screen (for the terminal's size now).
  void SetLastCellScrolls(bool scrolls) { s_.lastCellScrolls = scrolls; }
  // Appends what leaves the terminal in its plain attribute (sgr0).
  void Plain(std::string& out);
  // What turns the line-drawing set off when the glyphs use it (rmacs), else
  // nothing: a terminal left in the set draws the shell's letters as lines.
  std::string_view LineDrawingOff() const { return anyLineDrawing_ ? std::string_view(s_.rmacs) : std::string_view(); }

 private:
  void SetLook(const Look& look, std::string& out);
  void SetLineDrawing(bool on, std::string& out);
  bool InLineDrawing(uint8_t ch) const { return lineDrawing_ == (s_.lineDrawing[ch] ? 1 : 0); }
  void Put(const Video& wanted, int row, int col, std::string& out);
  std::string_view Cup(int row, int col);
  const std::string& Hpa(int col);
  const std::string& Cuf(int n);

  TermStrings s_;
  std::array<Look, 256> looks_{};
  // The moves asked for so far, one after the other in cupMoves_; cupAt_
  // holds each one's place there (offset << 8 | length, 0: not asked yet)
  // by row and column. A table of 2,000 strings cost the start 64 KiB of
  // fresh memory for the few dozen moves a frame asks for. A move beyond
  // 80x25 (where ncurses may leave the cursor on a larger terminal) is
  // worked out each time, into cupBeyond_.
  std::vector<uint32_t> cupAt_;
  std::string cupMoves_, cupBeyond_;
  std::array<std::string, kCols> hpa_{}, cuf_{};
  std::array<bool, kCols> hpaKnown_{}, cufKnown_{};
  int row_ = -1, col_ = -1;  // the cursor; -1: not known
  bool lookKnown_ = false;
  Look look_;
  // Whether a glyph is drawn from the line-drawing set at all, whether sgr0
  // turns the set off (it holds rmacs), and whether the set is on (1), off
  // (0) or not known (-1); it is never on without such a glyph.
  bool anyLineDrawing_ = false;
  bool sgr0EndsLineDrawing_ = false;
  int lineDrawing_ = 0;
  bool lineDrawingReady_ = false;  // enacs sent since something else wrote
};

}  // namespace screen
