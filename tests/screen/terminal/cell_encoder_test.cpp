// Tests of the cell encoder on xterm's control strings: only changed cells
// are sent, an attribute change sends only what differs, the cursor takes
// the shortest way between runs, and the margins never scroll the screen;
// and the colours each PC attribute is shown in, on terminals of 16, 8 and
// no colours.
#include "screen/terminal/cell_encoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/cp437.h"

namespace screen {
namespace {

std::string Colour(int base, int c) { return "\x1b[" + std::to_string(c < 8 ? base + c : base + 60 + c - 8) + "m"; }

TermStrings Xterm() {
  TermStrings t;
  t.colors = 16;
  t.cup = [](int r, int c) { return "\x1b[" + std::to_string(r + 1) + ";" + std::to_string(c + 1) + "H"; };
  t.hpa = [](int c) { return "\x1b[" + std::to_string(c + 1) + "G"; };
  t.cuf = [](int n) { return n == 1 ? std::string("\x1b[C") : "\x1b[" + std::to_string(n) + "C"; };
  for (int i = 0; i < 16; ++i) {
    t.setaf[static_cast<size_t>(i)] = Colour(30, i);
    t.setab[static_cast<size_t>(i)] = Colour(40, i);
  }
  t.sgr0 = "\x1b[m";
  t.bold = "\x1b[1m";
  t.blink = "\x1b[5m";
  t.rev = "\x1b[7m";
  for (int b = 0; b < 256; ++b) AppendUtf8(t.glyph[static_cast<size_t>(b)], GlyphOf(static_cast<uint8_t>(b)));
  return t;
}

Video Blank(uint8_t attr = 0x17) {
  Video v;
  for (Cell& c : v.cells) c = Cell{' ', attr};
  return v;
}

// The encoder after the whole of `shown` was sent, cursor and look known.
struct Encoded {
  CellEncoder encoder{Xterm()};
  Video shown = Blank();
  Encoded() {
    std::string out;
    encoder.Encode(nullptr, shown, out);
  }
  std::string Next(const Video& wanted) {
    std::string out;
    encoder.Encode(&shown, wanted, out);
    shown = wanted;
    return out;
  }
};

TEST(CellEncoder, SendsOnlyTheChangedCellsWithWhatDiffers) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, Cell>> cells;  // (row*100+col, 1-based) -> cell
    std::string want;
  };
  const std::vector<Case> table = {
      {"nothing changed", {}, ""},
      {"one character, same colours", {{1240, {'x', 0x17}}}, "\x1b[12;40Hx"},
      {"the foreground only", {{305, {'x', 0x1E}}}, "\x1b[3;5H\x1b[93mx"},
      {"both colours", {{305, {'x', 0x4F}}}, "\x1b[3;5H\x1b[97m\x1b[41mx"},
      {"blink on", {{305, {'x', 0x97}}}, "\x1b[3;5H\x1b[5mx"},
      {"two cells in a row, one change of colour between",
       {{305, {'a', 0x1E}}, {306, {'b', 0x1F}}},
       "\x1b[3;5H\x1b[93ma\x1b[97mb"},
      {"a gap of unchanged cells in the colour in force is written over",
       {{305, {'a', 0x17}}, {308, {'b', 0x17}}},
       "\x1b[3;5Ha  b"},
      {"a gap in another colour is stepped over",
       {{305, {'a', 0x1E}}, {307, {'b', 0x1E}}},
       "\x1b[3;5H\x1b[93ma\x1b[Cb"},
      {"far on the same row: the column move", {{302, {'a', 0x17}}, {370, {'b', 0x17}}}, "\x1b[3;2Ha\x1b[70Gb"},
      {"another row: the absolute move", {{302, {'a', 0x17}}, {902, {'b', 0x17}}}, "\x1b[3;2Ha\x1b[9;2Hb"},
      {"after the last column the cursor's place is not trusted",
       {{380, {'a', 0x17}}, {401, {'b', 0x17}}},
       "\x1b[3;80Ha\x1b[4;1Hb"},
  };
  for (const Case& c : table) {
    Encoded e;
    Video wanted = e.shown;
    for (auto [at, cell] : c.cells) wanted.at({at / 100, at % 100}) = cell;
    EXPECT_EQ(e.Next(wanted), c.want) << c.what;
  }
}

TEST(CellEncoder, TurningAVideoAttributeOffResetsAndSetsTheColoursAgain) {
  Encoded e;
  Video v = e.shown;
  v.at({5, 5}) = Cell{'x', 0x97};
  e.Next(v);
  v.at({5, 6}) = Cell{'y', 0x17};
  EXPECT_EQ(e.Next(v), "\x1b[m\x1b[37m\x1b[44my");
}

TEST(CellEncoder, AfterSomethingElseWroteEverythingIsSetAgain) {
  Encoded e;
  e.encoder.Forget();
  Video v = e.shown;
  v.at({2, 2}) = Cell{'x', 0x17};
  v.at({2, 4}) = Cell{'y', 0x17};
  EXPECT_EQ(e.Next(v), "\x1b[2;2H\x1b[m\x1b[37m\x1b[44mx y") << "a move and the whole look first";
}

TEST(CellEncoder, AWholeScreenIsEveryCellOnce) {
  CellEncoder encoder(Xterm());
  Video v = Blank(0x1E);
  v.at({1, 1}) = Cell{0xDB, 0x1E};  // █, three bytes
  std::string out;
  encoder.Encode(nullptr, v, out);
  const std::string moves =
      "\x1b[1;1H"
      "\x1b[m\x1b[93m\x1b[44m";
  // A move at the start of each row, the colours once, 1999 blanks and the block.
  size_t rowMoves = 0;
  for (int r = 2; r <= kRows; ++r) rowMoves += ("\x1b[" + std::to_string(r) + ";1H").size();
  EXPECT_EQ(out.size(), moves.size() + rowMoves + 1999 + 3);
  EXPECT_EQ(out.substr(0, moves.size()), moves);
}

TEST(CellEncoder, ClearsInTheBackgroundColourWhereTheTerminalCan) {
  TermStrings t = Xterm();
  CellEncoder cannot(t);
  std::string out;
  EXPECT_FALSE(cannot.Clear(0x17, out));
  EXPECT_EQ(out, "");
  t.clear = "\x1b[H\x1b[2J";
  CellEncoder can(t);
  EXPECT_FALSE(can.Clear(0x9F, out)) << "blink is no background colour";
  EXPECT_TRUE(can.Clear(0x17, out));
  EXPECT_EQ(out, "\x1b[m\x1b[37m\x1b[44m\x1b[H\x1b[2J");
  // The cursor is home: the next cell there needs no move.
  Video blank = Blank(), v = Blank();
  v.at({1, 1}) = Cell{'x', 0x17};
  out.clear();
  can.Encode(&blank, v, out);
  EXPECT_EQ(out, "x");
}

TEST(CellEncoder, TheBottomRightCellNeverScrollsTheScreen) {
  Video v = Blank();
  v.at({25, 80}) = Cell{'z', 0x17};
  TermStrings t = Xterm();
  t.lastCellScrolls = true;
  t.rmam = "\x1b[?7l";
  t.smam = "\x1b[?7h";
  CellEncoder withMargins(t);
  Video before = Blank();
  std::string out;
  withMargins.Encode(&before, v, out);
  EXPECT_EQ(out, "\x1b[25;80H\x1b[m\x1b[37m\x1b[44m\x1b[?7lz\x1b[?7h");
  t.rmam.clear();
  CellEncoder without(t);
  out.clear();
  without.Encode(&before, v, out);
  EXPECT_EQ(out, "") << "without a way to turn the margins off the cell is left out";
}

// xterm's strings in a charset without box lines: ─ (0xC4) and ║ (0xBA)
// are drawn from the line-drawing set as q and x; sgr0 holds rmacs.
TermStrings XtermLineDrawing() {
  TermStrings t = Xterm();
  for (int b = 0; b < 256; ++b) t.glyph[static_cast<size_t>(b)] = b < 0x80 ? std::string(1, char(b)) : "?";
  t.glyph[0xC4] = "q";
  t.glyph[0xBA] = "x";
  t.lineDrawing[0xC4] = t.lineDrawing[0xBA] = true;
  t.sgr0 = "\x1b(B\x1b[m";
  t.smacs = "\x1b(0";
  t.rmacs = "\x1b(B";
  return t;
}

// The line-drawing set is turned on only around the glyphs drawn from it,
// as few times as the cells allow, and the gap rewrite never writes a cell
// in the wrong set.
TEST(CellEncoder, TheLineDrawingSetIsOnOnlyAroundItsGlyphs) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, Cell>> cells;
    std::string want;
  };
  const std::vector<Case> table = {
      {"a line between letters",
       {{305, {'a', 0x17}}, {306, {0xC4, 0x17}}, {307, {'b', 0x17}}},
       "\x1b[3;5Ha\x1b(0q\x1b(Bb"},
      {"a run of lines: on once",
       {{305, {0xC4, 0x17}}, {306, {0xC4, 0x17}}, {307, {0xBA, 0x17}}},
       "\x1b[3;5H\x1b(0qqx"},
      {"two runs on other rows: still on", {{305, {0xC4, 0x17}}, {905, {0xC4, 0x17}}}, "\x1b[3;5H\x1b(0q\x1b[9;5Hq"},
      {"blanks between two lines are stepped over, not written in the set",
       {{305, {0xC4, 0x17}}, {308, {0xC4, 0x17}}},
       "\x1b[3;5H\x1b(0q\x1b[8Gq"},
      {"a colour change without sgr0 keeps the set",
       {{305, {0xC4, 0x17}}, {306, {0xC4, 0x1E}}},
       "\x1b[3;5H\x1b(0q\x1b[93mq"},
  };
  for (const Case& c : table) {
    CellEncoder encoder(XtermLineDrawing());
    Video shown = Blank();
    std::string out;
    encoder.Encode(nullptr, shown, out);
    Video wanted = shown;
    for (auto [at, cell] : c.cells) wanted.at({at / 100, at % 100}) = cell;
    out.clear();
    encoder.Encode(&shown, wanted, out);
    EXPECT_EQ(out, c.want) << c.what;
  }
}

// sgr0 turns the set off where it holds rmacs; where it does not, the set's
// state is not known after it and is sent again either way. enacs readies
// the set before its first use after something else wrote; Plain leaves
// the set off.
TEST(CellEncoder, TheLineDrawingSetAfterSgr0AndAfterSomethingElseWrote) {
  Video v = Blank();
  v.at({2, 2}) = Cell{0xC4, 0x97};  // a blinking line,
  v.at({2, 3}) = Cell{0xC4, 0x17};  // then one without blink: sgr0
  v.at({2, 4}) = Cell{'a', 0x17};
  v.at({2, 5}) = Cell{0xC4, 0x17};  // the set left on
  struct Case {
    const char* what;
    std::string sgr0, rmacs, smacs, enacs;
    std::string want, plain, afterForget;
  } cases[] = {
      {"sgr0 holds rmacs", "\x1b(B\x1b[m", "\x1b(B", "\x1b(0", "",
       "\x1b[2;2H\x1b[5m\x1b[37m\x1b[44m\x1b(0q\x1b(B\x1b[m\x1b[37m\x1b[44m\x1b(0q\x1b(Ba\x1b(0q", "\x1b(B\x1b[m",
       "\x1b[2;6H\x1b(B\x1b[m\x1b[37m\x1b[44m\x1b(0q"},
      {"sgr0 without rmacs, enacs", "\x1b[m", "\x0f", "\x0e", "\x1b)0",
       "\x1b[2;2H\x1b[5m\x1b[37m\x1b[44m\x1b)0\x0eq\x1b[m\x1b[37m\x1b[44m\x0eq\x0f"
       "a\x0eq",
       "\x1b[m\x0f", "\x1b[2;6H\x1b[m\x1b[37m\x1b[44m\x1b)0\x0eq"},
  };
  for (const Case& c : cases) {
    TermStrings t = XtermLineDrawing();
    t.sgr0 = c.sgr0;
    t.rmacs = c.rmacs;
    t.smacs = c.smacs;
    t.enacs = c.enacs;
    CellEncoder encoder(t);
    std::string out;
    encoder.Encode(nullptr, Blank(), out);
    encoder.Plain(out);
    out.clear();
    Video shown = Blank();
    encoder.Encode(&shown, v, out);
    EXPECT_EQ(out, c.want) << c.what;
    out.clear();
    encoder.Plain(out);
    EXPECT_EQ(out, c.plain) << c.what << ": Plain leaves the set off";
    encoder.Forget();
    Video next = v;
    next.at({2, 6}) = Cell{0xC4, 0x17};
    out.clear();
    encoder.Encode(&v, next, out);
    EXPECT_EQ(out, c.afterForget) << c.what << ": after something else wrote";
  }
}

// Without a glyph drawn from the set (UTF-8), its strings are never sent.
TEST(CellEncoder, NoGlyphFromTheLineDrawingSetNoneOfItsStrings) {
  TermStrings t = Xterm();
  t.smacs = "\x1b(0";
  t.rmacs = "\x1b(B";
  t.enacs = "\x1b)0";
  CellEncoder encoder(t);
  Video v = Blank();
  v.at({1, 1}) = Cell{0xC4, 0x17};
  std::string out;
  encoder.Encode(nullptr, v, out);
  encoder.Forget();
  encoder.Plain(out);
  EXPECT_EQ(out.find("\x1b(0"), std::string::npos);
  EXPECT_EQ(out.find("\x1b(B"), std::string::npos);
  EXPECT_EQ(out.find("\x1b)0"), std::string::npos);
}

TEST(TerminalColours, PcColoursSwapBlueAndRed) {
  // PC order: black blue green cyan red magenta brown white, then bright.
  const int curses[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(CursesColorOf(pc), curses[pc]) << "PC colour " << pc;
}

// Every PC attribute comes out in the right colours: with 16 colours as
// they are, with 8 the bright foregrounds as bold of their dark colour
// (never black on black), without colour bright as bold and a coloured
// background as reverse video; bit 7 is blink everywhere.
TEST(TerminalColours, EveryAttributeHasItsLook) {
  struct Case {
    uint8_t attr;
    int colors;
    Look look;
  };
  // ANSI numbers: 0 black, 1 red, 3 brown/yellow, 4 blue, 7 white; +8 bright.
  const std::vector<Case> table = {
      {0x1E, 256, {11, 4, false, false, false}}, {0x1E, 16, {11, 4, false, false, false}},
      {0x0E, 8, {3, 0, true, false, false}},     {0x1F, 8, {7, 4, true, false, false}},
      {0x4E, 8, {3, 1, true, false, false}},     {0x08, 8, {0, 0, true, false, false}},
      {0x17, 8, {7, 4, false, false, false}},    {0x70, 8, {0, 7, false, false, false}},
      {0x9E, 256, {11, 4, false, true, false}},  {0x9E, 8, {3, 4, true, true, false}},
      {0x07, 0, {-1, -1, false, false, false}},  {0x0F, 0, {-1, -1, true, false, false}},
      {0x70, 0, {-1, -1, false, false, true}},   {0x9F, 0, {-1, -1, true, true, true}},
  };
  for (const Case& c : table) {
    Look got = LookOf(c.attr, c.colors);
    EXPECT_EQ(got.fg, c.look.fg) << int(c.attr) << " in " << c.colors;
    EXPECT_EQ(got.bg, c.look.bg) << int(c.attr) << " in " << c.colors;
    EXPECT_EQ(got.bold, c.look.bold) << int(c.attr) << " in " << c.colors;
    EXPECT_EQ(got.blink, c.look.blink) << int(c.attr) << " in " << c.colors;
    EXPECT_EQ(got.reverse, c.look.reverse) << int(c.attr) << " in " << c.colors;
  }
  for (int attr = 0; attr < 128; ++attr) {
    Look sixteen = LookOf(static_cast<uint8_t>(attr), 16);
    EXPECT_EQ(sixteen.fg, CursesColorOf(attr & 15)) << attr;
    EXPECT_EQ(sixteen.bg, CursesColorOf(attr >> 4)) << attr;
  }
}

}  // namespace
}  // namespace screen
