// The colour editor tests' support: the cell-set notation and the cells
// two screens differ in.
#include "support/editor.h"

#include <sstream>

#include "editor/element_editor.h"
#include "editor/undo.h"
#include "program/state.h"
#include "screen/kit.h"
#include "screen/video.h"

namespace tintmill::testing {

namespace {

// A lone number becomes a range of itself, so "1,7-8" gives (1,1) and (7,8). std::stoi skips
// leading blanks, which is what allows a space after a separator, and throws on an item with no
// number.
std::vector<std::pair<int, int>> Ranges(std::string_view list) {
  std::vector<std::pair<int, int>> out;
  std::stringstream in{std::string(list)};
  std::string item;
  while (std::getline(in, item, ',')) {
    auto dash = item.find('-');
    int a = std::stoi(item.substr(0, dash));
    int b = dash == std::string::npos ? a : std::stoi(item.substr(dash + 1));
    out.emplace_back(a, b);
  }
  return out;
}

}  // namespace

CellSet ParseCells(std::string_view notation) {
  CellSet cells;
  std::stringstream in{std::string(notation)};
  std::string group;
  while (std::getline(in, group, ';')) {
    auto colon = group.find(':');
    for (auto [r1, r2] : Ranges(group.substr(0, colon)))
      for (auto [c1, c2] : Ranges(group.substr(colon + 1)))
        for (int r = r1; r <= r2; ++r)
          for (int c = c1; c <= c2; ++c) cells.emplace(r, c);
  }
  return cells;
}

// Only the cells count here: a cursor that moved or changed shape leaves the set empty.
CellSet ChangedCells(const screen::Video& a, const screen::Video& b) {
  CellSet out;
  for (int r = 1; r <= screen::kRows; ++r)
    for (int c = 1; c <= screen::kCols; ++c)
      if (!(a.at({r, c}) == b.at({r, c}))) out.emplace(r, c);
  return out;
}

std::string Describe(const CellSet& cells) {
  std::string out;
  for (auto [r, c] : cells) out += "(" + std::to_string(r) + "," + std::to_string(c) + ") ";
  return out;
}

SectionOutcome EditorTest::RunSectionToIdle(const Section& section) {
  screen::HideCursor();
  size_t notices = 0;
  bool shown = false;
  Backend().onPresent = [&](const screen::Video& v) {
    const bool now =
        screen::RowText(v, kNoticeArea.top + 1, kNoticeArea.left + 2, kNoticeArea.left + 12) == "Please note";
    // Counts the moments the notice appears, not the frames that show it: presented as shown,
    // shown, gone, shown it adds 2.
    notices += now && !shown;
    shown = now;
  };
  RunUntilIdle([&] { RunSection(section); });
  // The callback holds references to locals of this function, so it must be gone before they are.
  // A script that runs out still gets here, because RunUntilIdle catches the timeout.
  Backend().onPresent = nullptr;
  // The values are matched to the fields of SectionOutcome by position, so their order must follow
  // the struct's.
  return {Screen(), Backend().shots, Program().Colors, Backend().Tones().size(), notices, UndoDepth()};
}

}  // namespace tintmill::testing
