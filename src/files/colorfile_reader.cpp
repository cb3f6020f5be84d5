// The colour file reader. It is forgiving: words are split at blanks only,
// the positions counted from the end decide, and anything else is ignored.
#include "files/colorfile_reader.h"

#include <charconv>

#include "model/words.h"
#include "state/state.h"
#include "screen/cp437.h"
#include "os/files.h"

namespace tintmill {
namespace {

// A word that is not a valid integer counts as 0.
int IntegerOf(std::string_view word) {
  int value = 0;
  auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || ptr != word.data() + word.size()) return 0;
  return value;
}

}  // namespace

void ApplyColorLine(std::string_view raw, ColorSet& set) {
  std::string line = UpperCase(raw.substr(0, 255));
  auto words = SplitWords(line);
  int n = static_cast<int>(words.size());
  auto word = [&](int k) -> std::string_view {
    return k >= 1 && k <= n ? words[static_cast<size_t>(k - 1)] : std::string_view();
  };
  if (n < 1 || word(1) != "COLOR") return;
  std::string keyword;
  if (word(2) == "SHADOW") {
    keyword = "SHADOW";
  } else {
    keyword = std::string(word(2)) + " " + std::string(word(3));
  }
  auto element = ElementIndex(keyword);
  if (!element) return;
  ColorEntry& entry = set[*element];
  if (keyword != "SHADOW" && word(3) == "BTYPE") {
    entry.Foreground = static_cast<uint8_t>(IntegerOf(word(n)) & 0xFF);
    return;
  }
  // A trailing BLINKING (the form GoldED+ for Linux reads right) sets blink;
  // the line is then read without it.
  if (word(n) == "BLINKING") {
    entry.Blink = 1;
    --n;
  }
  if (auto back = ColorIndex(word(n))) entry.Background = static_cast<uint8_t>(*back);
  if (auto fore = ColorIndex(word(n - 2))) entry.Foreground = static_cast<uint8_t>(*fore);
  if (word(n - 3) == "BLINKING") entry.Blink = 1;
}

void ApplyColorText(std::string_view text, ColorSet& set) {
  size_t start = 0;
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ApplyColorLine(line, set);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
}

std::optional<std::string> ColorFileDescription(std::string_view text) {
  constexpr std::string_view kLabel = "DESCRIPTION: ";
  for (const os::TextLine& line : os::SplitTextLines(text)) {
    std::string_view rest = line.text;
    if (rest.empty() || rest.front() != ';') continue;
    rest.remove_prefix(1);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    if (rest.starts_with(kLabel)) return std::string(rest.substr(kLabel.size()));
  }
  return std::nullopt;
}

bool ReadColorFile(const std::string& name) {
  std::string path = os::PathNoCase(Program().ProgramDir, name);
  if (!os::CanOpenForReading(path)) return false;
  std::string bytes;
  if (int err = os::ReadFileBytes(path, bytes)) os::FatalIoError("read", path, err);
  ApplyColorText(bytes, Program().Colors);
  return true;
}

}  // namespace tintmill
