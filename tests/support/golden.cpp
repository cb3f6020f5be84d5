// Golden screens, the one reader of tests/golden/: the two dumps of a
// screen, the comparison with the stored files cell by cell (every
// difference listed), their recording, and the lines of a golden text.
#include "support/golden.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "screen/cp437.h"
#include "support/fixture.h"

namespace tintmill::testing {
namespace {

constexpr int kMaxListed = 60;  // differing cells listed before the rest are counted

std::string GoldenPath(const std::string& name, const char* ext) {
  return std::string(TINTMILL_SOURCE_DIR) + "/tests/golden/" + name + ext;
}

// Only the exact value "1" switches to recording; unset, empty, "0" or "true" all leave the
// comparison on.
bool Updating() {
  const char* v = std::getenv("TINTMILL_UPDATE_GOLDENS");
  return v != nullptr && std::string(v) == "1";
}

// Keeps a file that cannot be opened (nullopt) apart from one that is merely empty (an empty
// string).
std::optional<std::string> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out);
}

// Drops blanks only. Both the recorded text and the lines read back pass through here, so trailing
// blanks cannot make the two differ.
std::string RStrip(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The newline that ends the last line opens no further one, so a dump of 25 terminated lines gives
// back exactly 25.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(RStrip(line));
  return lines;
}

// The lines of one of the golden's files; none when it is missing.
std::optional<std::vector<std::string>> GoldenLines(const std::string& name, const char* ext) {
  auto bytes = ReadAll(GoldenPath(name, ext));
  if (!bytes) return std::nullopt;
  return Lines(*bytes);
}

// Turns a screen character into the same UTF-8 form the golden text holds, so the two compare as
// plain strings.
std::string Glyph(uint8_t ch) {
  std::string out;
  screen::AppendUtf8(out, screen::GlyphOf(ch));
  return out;
}

// The glyphs of a golden text line, one per column, blanks after its end.
std::vector<std::string> Glyphs(const std::string& line) {
  // The stored lines lost their trailing blanks; filling up to the screen's width lets the caller
  // index any column.
  std::vector<std::string> out = SplitGlyphs(line);
  while (out.size() < static_cast<size_t>(screen::kCols)) out.emplace_back(" ");
  return out;
}

// The position is written for a hidden cursor too, so MatchesGolden also notices a hidden cursor
// that moved, while SameScreen ignores that.
std::string CursorLine(const screen::Video& v) {
  return "cursor " + std::to_string(v.cursor.row) + " " + std::to_string(v.cursor.col) + " " +
         (v.cursorShape == screen::CursorShape::Hidden ? "hidden" : "normal");
}

// Two upper-case digits with a leading zero, 7 giving "07", keep each attribute at a fixed place
// in its line.
std::string Hex(int attr) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X", attr);
  return buf;
}

}  // namespace

// A missing golden and an empty one look the same to the caller: no lines. MatchesGolden asks
// GoldenLines itself to tell them apart.
std::vector<std::string> ReadGolden(const std::string& name) {
  return GoldenLines(name, ".txt").value_or(std::vector<std::string>{});
}

std::vector<std::string> ScreenLines(const screen::Video& video) {
  std::vector<std::string> lines;
  for (int row = 1; row <= screen::kRows; ++row) lines.push_back(RStrip(screen::RowText(video, row)));
  return lines;
}

std::string GoldenText(const screen::Video& video) {
  std::string out;
  for (const std::string& line : ScreenLines(video)) out += line + "\n";
  return out;
}

// The digits follow one another without separators, so the attribute of column n starts at offset
// 2 * (n - 1) of its line; MatchesGolden cuts the line up by that rule. The cursor line comes
// after the last row.
std::string GoldenAttrs(const screen::Video& video) {
  std::string out;
  for (int row = 1; row <= screen::kRows; ++row) {
    for (int col = 1; col <= screen::kCols; ++col) out += Hex(video.at({row, col}).attr);
    out += "\n";
  }
  return out + CursorLine(video) + "\n";
}

::testing::AssertionResult MatchesGolden(const std::string& name, const std::string& script,
                                         const screen::Video& video) {
  const std::string textPath = GoldenPath(name, ".txt"), attrPath = GoldenPath(name, ".attr");
  if (Updating()) {
    // If the text cannot be written, the attribute file is left untouched. Once both are written
    // the result is success, with nothing compared.
    if (!WriteAll(textPath, GoldenText(video)) || !WriteAll(attrPath, GoldenAttrs(video)))
      return ::testing::AssertionFailure() << "could not write the golden " << name;
    return ::testing::AssertionSuccess();
  }
  auto text = GoldenLines(name, ".txt");
  auto attrs = GoldenLines(name, ".attr");
  // The message names one file: the text when that is missing, even if both are, otherwise the
  // attributes.
  if (!text || !attrs)
    return ::testing::AssertionFailure() << "golden " << name << " is missing (" << (text ? attrPath : textPath)
                                         << "); record it with TINTMILL_UPDATE_GOLDENS=1\nkey script: " << script;
  const std::vector<std::string>& textLines = *text;
  const std::vector<std::string>& attrLines = *attrs;
  std::ostringstream diff;
  int differing = 0;
  // The attribute file has one line more, for the cursor. A wrong number of lines counts as one
  // difference and the comparison still goes on, so the cells are listed as well.
  if (textLines.size() != static_cast<size_t>(screen::kRows) ||
      attrLines.size() != static_cast<size_t>(screen::kRows) + 1) {
    diff << "  the golden files do not hold 25 screen lines (text " << textLines.size() << ", attributes "
         << attrLines.size() << ")\n";
    ++differing;
  }
  for (int row = 1; row <= screen::kRows; ++row) {
    auto r = static_cast<size_t>(row - 1);
    // A row the file lacks is compared as blanks, which keeps the index within bounds.
    std::vector<std::string> glyphs = Glyphs(r < textLines.size() ? textLines[r] : "");
    std::string attrLine = r < attrLines.size() ? attrLines[r] : "";
    for (int col = 1; col <= screen::kCols; ++col) {
      auto c = static_cast<size_t>(col - 1);
      const screen::Cell& cell = video.at({row, col});
      std::string wantGlyph = glyphs[c], gotGlyph = Glyph(cell.ch);
      std::string wantAttr = attrLine.size() >= 2 * c + 2 ? attrLine.substr(2 * c, 2) : "??";
      std::string gotAttr = Hex(cell.attr);
      if (wantGlyph == gotGlyph && wantAttr == gotAttr) continue;
      // The count goes on past the limit, so the total in the message stays right though only the
      // first 60 cells are spelled out.
      if (++differing <= kMaxListed)
        diff << "  row " << row << " col " << col << ": expected '" << wantGlyph << "' " << wantAttr << ", got '"
             << gotGlyph << "' " << gotAttr << "\n";
    }
  }
  // With 75 differing cells this says 15 more. It has to come before the cursor check, whose
  // difference is always printed and so must not be among those left out.
  if (differing > kMaxListed) diff << "  ... and " << differing - kMaxListed << " more\n";
  // The last line is taken for the cursor only when the file goes beyond the screen rows;
  // otherwise the last row's attributes would be mistaken for it. Empty stands for no cursor line
  // and never matches.
  std::string wantCursor = attrLines.size() > static_cast<size_t>(screen::kRows) ? attrLines.back() : "";
  if (wantCursor != CursorLine(video)) {
    diff << "  expected " << (wantCursor.empty() ? "a cursor line" : wantCursor) << ", got " << CursorLine(video)
         << "\n";
    ++differing;
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the screen differs from the golden " << name << " in " << differing
                                       << " places:\n"
                                       << diff.str() << "key script: " << script << "\nscreen now:\n"
                                       << GoldenText(video);
}

::testing::AssertionResult SameScreen(const screen::Video& want, const screen::Video& got,
                                      std::span<const screen::Rect> ignored, const std::string& script) {
  std::ostringstream diff;
  int differing = 0;
  for (int row = 1; row <= screen::kRows; ++row)
    for (int col = 1; col <= screen::kCols; ++col) {
      const screen::Pos at{row, col};
      bool skip = false;
      // One rectangle holding the cell is enough to pass it over; with no rectangles every cell is
      // compared.
      for (const screen::Rect& r : ignored) skip = skip || r.Contains(at);
      const screen::Cell& w = want.at(at);
      const screen::Cell& g = got.at(at);
      if (skip || w == g) continue;
      if (++differing <= kMaxListed)
        diff << "  row " << row << " col " << col << ": expected '" << Glyph(w.ch) << "' " << Hex(w.attr) << ", got '"
             << Glyph(g.ch) << "' " << Hex(g.attr) << "\n";
    }
  if (differing > kMaxListed) diff << "  ... and " << differing - kMaxListed << " more\n";
  // Where the cursor stands matters only if the expected screen shows it; a different shape is a
  // difference by itself. The ignored rectangles do not apply to the cursor.
  const bool shown = want.cursorShape == screen::CursorShape::Normal;
  if (want.cursorShape != got.cursorShape || (shown && want.cursor != got.cursor)) {
    diff << "  expected " << CursorLine(want) << ", got " << CursorLine(got) << "\n";
    ++differing;
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the screens differ in " << differing << " places:\n"
                                       << diff.str() << "key script: " << script << "\nexpected screen:\n"
                                       << GoldenText(want) << "screen now:\n"
                                       << GoldenText(got);
}

}  // namespace tintmill::testing
