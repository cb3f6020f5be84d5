// The layers of the source tree: each folder of src/ includes only folders
// below it, peers do not include each other, and only the terminal backend
// (src/screen/terminal/) sees curses. The check reads the #include lines of
// every file under src/ and lists each one that breaks a rule; the build's
// libraries are held to the floors too, by what they link and what their
// object code calls. And tests/ has src/'s folders: each test file lies in
// the folder of what it tests.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace tintmill {
namespace {

namespace fs = std::filesystem;

// The rooms from the bottom up, as src/floors.txt lists them: one floor a
// line, the rooms of one line peers.
struct Room {
  std::string folder;
  int layer;
};

std::vector<Room> ReadFloors() {
  std::ifstream in(fs::path(TINTMILL_SOURCE_DIR) / "src" / "floors.txt");
  std::vector<Room> rooms;
  std::string line;
  for (int floor = 0; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    for (std::string room; words >> room;) rooms.push_back({room, floor});
    ++floor;
  }
  return rooms;
}

const std::vector<Room>& Rooms() {
  static const std::vector<Room> rooms = ReadFloors();
  return rooms;
}

std::optional<int> LayerOf(std::string_view folder) {
  for (const Room& room : Rooms())
    if (room.folder == folder) return room.layer;
  return std::nullopt;
}

// The headers of curses and its companions, by their first path part.
bool IsCurses(const std::string& header) {
  static const std::array<std::string_view, 9> kNames{"curses.h", "ncurses.h", "term.h",   "termcap.h", "unctrl.h",
                                                      "panel.h",  "form.h",    "ncursesw", "ncurses"};
  std::string first = header.substr(0, header.find('/'));
  return std::find(kNames.begin(), kNames.end(), first) != kNames.end();
}

// The include directive: `#include "x/y.h"` or `#include <x/y.h>`.
const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");

// Every rule an include line of `file` (its path under src/) breaks.
void CheckFile(const fs::path& src, const fs::path& relative, std::vector<std::string>& violations) {
  const std::string name = relative.generic_string();
  const std::string room = relative.begin()->string();
  const std::optional<int> own = LayerOf(room);
  if (!own) {
    violations.push_back(name + ": lies in " + room + ", which is no room of the layers");
    return;
  }
  const bool terminal = name.starts_with("screen/terminal/");
  std::ifstream in(src / relative);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::smatch m;
    if (!std::regex_search(line, m, kInclude)) continue;
    const std::string header = m[2];
    const std::string where = name + ":" + std::to_string(number);
    if (IsCurses(header)) {
      if (!terminal) violations.push_back(where + ": includes curses (" + header + ") outside screen/terminal/");
      continue;
    }
    const size_t slash = header.find('/');
    if (slash == std::string::npos) {
      // A file of the program named without its folder, beside this one.
      if (m[1] == "\"") violations.push_back(where + ": includes " + header + " without its folder");
      continue;
    }
    const std::string folder = header.substr(0, slash);
    if (folder == "..") {
      violations.push_back(where + ": includes " + header + " through '..'");
      continue;
    }
    const std::optional<int> layer = LayerOf(folder);
    if (!layer || !fs::exists(src / header)) continue;  // a system header
    if (*layer > *own)
      violations.push_back(where + ": includes " + folder + " (layer " + std::to_string(*layer) +
                           ") above its own layer " + std::to_string(*own) + " (" + room + ")");
    else if (*layer == *own && folder != room)
      violations.push_back(where + ": includes " + folder + " (layer " + std::to_string(*layer) +
                           "), a peer of its own room " + room + ": peers do not include each other");
  }
}

TEST(Layers, EveryIncludeOfSrcPointsDown) {
  ASSERT_GT(Rooms().size(), 8u) << "src/floors.txt lists no floors";
  const fs::path src = fs::path(TINTMILL_SOURCE_DIR) / "src";
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(fs::relative(entry.path(), src));
  }
  std::sort(files.begin(), files.end());
  ASSERT_GT(files.size(), 50u) << "the sources were not found under " << src;
  std::vector<std::string> violations;
  for (const fs::path& file : files) CheckFile(src, file, violations);
  std::string report;
  for (const std::string& v : violations) report += v + "\n";
  EXPECT_TRUE(violations.empty()) << violations.size() << " includes break the layers:\n" << report;
}

// Only the terminal backend's target is given the curses include path and
// library; the core every other target links knows nothing of them.
TEST(Layers, OnlyTheTerminalTargetSeesCurses) {
  std::ifstream in(fs::path(TINTMILL_SOURCE_DIR) / "CMakeLists.txt");
  std::stringstream text;
  text << in.rdbuf();
  const std::string cmake = text.str();
  ASSERT_NE(cmake.find("tintmill_terminal"), std::string::npos);
  const std::regex kTargetCommand(R"(target_\w+\(\s*(\w+)([^)]*)\))");
  std::string report;
  for (std::sregex_iterator it(cmake.begin(), cmake.end(), kTargetCommand), end; it != end; ++it) {
    const std::string target = (*it)[1], arguments = (*it)[2];
    if (arguments.find("CURSES_") == std::string::npos) continue;
    // The benchmarks (bench/) drive a real terminal and measure against a
    // plain curses program; they are no part of src/.
    if (target == "tintmill_terminal" || target == "tintmill_bench_support" || target == "minimal_curses") continue;
    report += target + ":" + arguments + "\n";
  }
  EXPECT_TRUE(report.empty()) << "curses reaches targets other than the terminal backend:\n" << report;
}

// What each room's library links, as CMake generated it: only libraries of
// the floors below its own (tintmill_terminal is the screen floor's). A link
// added by hand that runs up or sideways is listed.
TEST(Layers, EveryLibraryLinksOnlyFloorsBelow) {
  std::ifstream in(TINTMILL_FLOOR_LINKS);
  ASSERT_TRUE(in) << "no " << TINTMILL_FLOOR_LINKS;
  std::string line, report;
  int libraries = 0;
  while (std::getline(in, line)) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos || !line.starts_with("tintmill_")) continue;
    ++libraries;
    std::string room = line.substr(std::string_view("tintmill_").size(), colon - 9);
    if (room == "terminal") room = "screen";
    const std::optional<int> own = LayerOf(room);
    if (!own) {
      report += line.substr(0, colon) + ": no room of src/floors.txt\n";
      continue;
    }
    std::istringstream links(line.substr(colon + 1));
    for (std::string link; std::getline(links, link, ';');) {
      while (!link.empty() && link.front() == ' ') link.erase(0, 1);
      if (!link.starts_with("tintmill_")) continue;  // a system library
      const std::string linked = link.substr(9) == "terminal" ? "screen" : link.substr(9);
      if (linked == room) continue;  // the terminal backend links the kit of its own room
      const std::optional<int> layer = LayerOf(linked);
      if (!layer || *layer >= *own)
        report += line.substr(0, colon) + " (floor " + std::to_string(*own) + ") links " + link +
                  (layer ? " (floor " + std::to_string(*layer) + ")" : "") + ", not a floor below\n";
    }
  }
  EXPECT_GE(libraries, 10);
  EXPECT_TRUE(report.empty()) << "libraries break the floors:\n" << report;
}

// The symbols of a room's archive as nm lists them: those it defines for
// other object files (weak ones left out: an inline function or a template
// instance is defined by every room that uses it) and those it needs.
struct ArchiveSymbols {
  std::set<std::string> defined, needed;
};

std::optional<ArchiveSymbols> SymbolsOf(const std::string& archive) {
  FILE* nm = ::popen(("nm -g '" + archive + "' 2>/dev/null").c_str(), "r");
  if (!nm) return std::nullopt;
  ArchiveSymbols symbols;
  char buf[8192];
  while (std::fgets(buf, sizeof buf, nm)) {
    std::istringstream line(buf);
    std::vector<std::string> words;
    for (std::string word; line >> word;) words.push_back(word);
    if (words.size() == 2 && words[0] == "U")
      symbols.needed.insert(words[1]);
    else if (words.size() == 3 && words[1].size() == 1 &&
             std::string_view("TDBRC").find(words[1][0]) != std::string_view::npos)
      symbols.defined.insert(words[2]);
  }
  if (::pclose(nm) != 0) return std::nullopt;
  return symbols;
}

std::string Demangled(const std::string& symbol) {
  int status = 0;
  char* name = abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status);
  std::string shown = status == 0 && name ? name : symbol;
  std::free(name);
  return shown;
}

// The room a library of the build is, by its name (tintmill_terminal is the
// screen room's).
std::string RoomOfLibrary(std::string_view library) {
  std::string room(library.substr(std::string_view("tintmill_").size()));
  return room == "terminal" ? "screen" : room;
}

// What each room's object code calls, as nm reads it from the archives: a
// symbol one library needs that another room's library defines is defined
// on a floor below. A call up a floor that no include shows (a declaration
// written out by hand) and that the link, which takes every archive, lets
// through, is listed.
TEST(Layers, EveryLibraryCallsOnlyFloorsBelow) {
  std::ifstream in(TINTMILL_FLOOR_ARCHIVES);
  ASSERT_TRUE(in) << "no " << TINTMILL_FLOOR_ARCHIVES;
  std::vector<std::pair<std::string, ArchiveSymbols>> libraries;
  for (std::string line; std::getline(in, line);) {
    const size_t colon = line.find(": ");
    if (colon == std::string::npos || !line.starts_with("tintmill_")) continue;
    std::optional<ArchiveSymbols> symbols = SymbolsOf(line.substr(colon + 2));
    ASSERT_TRUE(symbols) << "nm could not read " << line.substr(colon + 2);
    libraries.emplace_back(line.substr(0, colon), std::move(*symbols));
  }
  ASSERT_GE(libraries.size(), 10u);
  std::map<std::string, std::string> definer;  // symbol -> the library that defines it
  for (const auto& [library, symbols] : libraries)
    for (const std::string& symbol : symbols.defined) definer.emplace(symbol, library);
  std::string report;
  for (const auto& [library, symbols] : libraries) {
    const std::optional<int> own = LayerOf(RoomOfLibrary(library));
    for (const std::string& symbol : symbols.needed) {
      auto it = definer.find(symbol);
      if (it == definer.end() || RoomOfLibrary(it->second) == RoomOfLibrary(library)) continue;
      const std::optional<int> layer = LayerOf(RoomOfLibrary(it->second));
      if (!own || !layer || *layer >= *own)
        report += library + " (floor " + (own ? std::to_string(*own) : "?") + ") calls " + Demangled(symbol) +
                  ", which " + it->second + " (floor " + (layer ? std::to_string(*layer) : "?") + ") defines\n";
    }
  }
  EXPECT_TRUE(report.empty()) << "libraries call up the floors:\n" << report;
}

// The README's Layout paragraph and docs/design.md's drawing name the rooms
// in the order of src/floors.txt, so they cannot drift from it.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Layers, TheDocumentsShowTheFloorsAsListed) {
  const fs::path root(TINTMILL_SOURCE_DIR);
  // README: the rooms, as `room/`, in the order they are first named under "## Layout".
  std::string readme = ReadText(root / "README.md");
  const size_t layout = readme.find("## Layout");
  ASSERT_NE(layout, std::string::npos);
  readme = readme.substr(layout, readme.find("\n## ", layout + 1) - layout);
  std::vector<std::string> named;
  const std::regex kRoom(R"(`(\w+)/`|`(main\.cpp)`)");
  for (std::sregex_iterator it(readme.begin(), readme.end(), kRoom), end; it != end; ++it) {
    const std::string room = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
    if (LayerOf(room) && std::find(named.begin(), named.end(), room) == named.end()) named.push_back(room);
  }
  std::vector<std::string> listed;
  for (const Room& room : Rooms()) listed.push_back(room.folder);
  EXPECT_EQ(named, listed) << "README.md's Layout paragraph names the rooms in another order than src/floors.txt";
  // docs/design.md: each line of the drawing gives its rooms' floor.
  const std::string design = ReadText(root / "docs" / "design.md");
  const std::regex kFloorLine(R"(^  (\S+)/?\s.*floor (\d+)$)");
  const std::regex kDrawnRoom(R"((\w+)/ |(main\.cpp))");
  std::istringstream lines(design);
  int drawn = 0;
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (!std::regex_match(line, m, kFloorLine)) continue;
    for (std::sregex_iterator it(line.begin(), line.end(), kDrawnRoom), end; it != end; ++it) {
      const std::string room = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
      const std::optional<int> layer = LayerOf(room);
      if (!layer) continue;
      ++drawn;
      EXPECT_EQ(*layer, std::stoi(m[2])) << "docs/design.md draws " << room << " on floor " << m[2];
    }
  }
  EXPECT_EQ(drawn, static_cast<int>(Rooms().size())) << "docs/design.md's drawing leaves rooms out";
}

// tests/ mirrors src/: every test file lies in the folder of tests/ that
// has the path of the folder of src/ whose code it tests (the tree's own
// test at the top, beside src/'s top), so a test follows its code when a
// folder is renamed or moved.
TEST(Layers, TestFoldersMirrorTheSourceFolders) {
  const fs::path root(TINTMILL_SOURCE_DIR);
  std::string report;
  int tests = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root / "tests")) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || !name.ends_with("_test.cpp")) continue;
    ++tests;
    const fs::path folder = fs::relative(entry.path().parent_path(), root / "tests");
    if (!fs::is_directory(root / "src" / folder)) report += "tests/" + (folder / name).string() + "\n";
  }
  EXPECT_GT(tests, 40) << "the tests were not found under " << root / "tests";
  EXPECT_TRUE(report.empty()) << "test files in folders that src/ does not have:\n" << report;
}

}  // namespace
}  // namespace tintmill
