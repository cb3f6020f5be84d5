// The scan and rewrite of GoldED's configuration on any bytes, against an
// oracle written apart from the program's code: the rewritten text is the
// input's lines, byte for byte with their own ends, minus the includes of the
// colour file, plus E at the end; the scan asks for a rewrite exactly when
// the oracle does; a rewritten file never needs another rewrite; and the
// line reader, with a head and a buffer of a few bytes, gives the input's
// lines back whole.
//
// Input: byte 0 picks the program directory and the colour file's name from
// a few fixed ones, or (bit 7 set) bytes 1 and 2 give the lengths of a
// directory and a name that follow; the rest is GoldED's configuration.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/golded_include.h"
#include "fuzz_check.h"
#include "os/files.h"
#include "os/line_reader.h"

namespace {

// ---- the oracle ----------------------------------------------------------

// The upper-casing rule as the program's documentation gives it: a-z, and
// ü é â à á ª ä å ç ê ë è ï î ì í æ ô ò ó º ö û ù ú ÿ ñ (code page 437).
unsigned char Upper(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
  switch (c) {
    case 0x81: return 0x9A;  // ü
    case 0x82: return 0x90;  // é
    case 0x83:
    case 0x85:
    case 0xA0:
    case 0xA6: return 'A';   // â à á ª
    case 0x84: return 0x8E;  // ä
    case 0x86: return 0x8F;  // å
    case 0x87: return 0x80;  // ç
    case 0x88:
    case 0x89:
    case 0x8A: return 'E';  // ê ë è
    case 0x8B:
    case 0x8C:
    case 0x8D:
    case 0xA1: return 'I';   // ï î ì í
    case 0x91: return 0x92;  // æ
    case 0x93:
    case 0x95:
    case 0xA2:
    case 0xA7: return 'O';   // ô ò ó º
    case 0x94: return 0x99;  // ö
    case 0x96:
    case 0x97:
    case 0xA3: return 'U';   // û ù ú
    case 0x98: return 'Y';   // ÿ
    case 0xA4: return 0xA5;  // ñ
    default: return c;
  }
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Upper(static_cast<unsigned char>(a[i])) != Upper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

struct Line {
  std::string_view text, end;
};

std::vector<Line> Lines(std::string_view bytes) {
  std::vector<Line> lines;
  size_t at = 0;
  while (at < bytes.size()) {
    size_t lf = at;
    while (lf < bytes.size() && bytes[lf] != '\n') ++lf;
    if (lf == bytes.size()) {
      // A CR as the very last byte ends the line, as a CR LF cut short.
      bool cr = bytes.back() == '\r';
      lines.push_back({bytes.substr(at, lf - at - (cr ? 1 : 0)), cr ? "\r" : ""});
      break;
    }
    bool cr = lf > at && bytes[lf - 1] == '\r';
    lines.push_back({bytes.substr(at, lf - at - (cr ? 1 : 0)), bytes.substr(lf - (cr ? 1 : 0), cr ? 2 : 1)});
    at = lf + 1;
  }
  return lines;
}

bool IsSeparator(char c, bool pathToo) { return c == ' ' || (pathToo && (c == '/' || c == '\\')); }

std::string_view FirstWord(std::string_view s) {
  size_t a = 0;
  while (a < s.size() && IsSeparator(s[a], false)) ++a;
  size_t b = a;
  while (b < s.size() && !IsSeparator(s[b], false)) ++b;
  return s.substr(a, b - a);
}

std::string_view LastWord(std::string_view s) {
  size_t b = s.size();
  while (b > 0 && IsSeparator(s[b - 1], true)) --b;
  size_t a = b;
  while (a > 0 && !IsSeparator(s[a - 1], true)) --a;
  return s.substr(a, b - a);
}

struct Oracle {
  std::string dir, name, e;

  // The scan sees a line's first 255 bytes, all of it when E is longer; a
  // line longer than the 8,192 bytes it reads of a line is then no include.
  bool Seen(std::string_view text) const { return e.size() <= 255 || text.size() <= 8192; }
  std::string_view View(std::string_view text) const { return e.size() > 255 ? text : text.substr(0, 255); }
  bool Includes(std::string_view text) const {
    std::string_view v = View(text);
    return Seen(text) && EqualNoCase(FirstWord(v), "INCLUDE") && EqualNoCase(LastWord(v), name);
  }
  bool Right(std::string_view text) const {
    std::string_view v = View(text);
    return Seen(text) && v.size() == e.size() && EqualNoCase(v.substr(0, 8), "INCLUDE ") &&
           v.substr(8, dir.size()) == dir && v.substr(8 + dir.size()) == name;
  }
  bool NeedsRewrite(const std::vector<Line>& lines) const {
    bool right = false, wrong = false;
    for (const Line& l : lines) {
      if (Right(l.text))
        right = true;
      else if (Includes(l.text))
        wrong = true;
    }
    return wrong || !right;
  }
  std::string Rewritten(const std::vector<Line>& lines) const {
    std::string fileEnd = "\r\n";
    for (const Line& l : lines)
      if (l.end == "\n" || l.end == "\r\n") fileEnd = std::string(l.end);
    // Every line ends whole: none gets the file's end, a lone CR gets its LF.
    auto whole = [&](std::string_view end) { return end.empty() ? fileEnd : end == "\r" ? "\r\n" : std::string(end); };
    std::string out;
    for (const Line& l : lines) {
      if (Includes(l.text)) continue;
      out += l.text;
      out += whole(l.end);
    }
    out += e;
    out += lines.empty() ? fileEnd : whole(lines.back().end);
    return out;
  }
};

// ---- the input -------------------------------------------------------------

const std::array<std::string, 4> kDirs = {"/home/sigrid/fido/tintmill/", "/opt/Tint Mill/",
                                          "/" + std::string(298, 'd') + "/", "/"};
const std::array<std::string, 4> kNames = {"Tintmill.Cfg", "TINTMILL.CFG", "tintmill.cfg", "TintMill.cfg"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  std::string_view in(reinterpret_cast<const char*>(data), size);
  tintmill::ColorInclude include;
  size_t at = 1;
  if (data[0] & 0x80) {
    if (size < 3) return 0;
    size_t dirLen = data[1], nameLen = data[2];
    at = 3;
    if (size < at + dirLen + nameLen) return 0;
    include.dir = std::string(in.substr(at, dirLen));
    include.name = std::string(in.substr(at + dirLen, nameLen));
    at += dirLen + nameLen;
    // What a directory and a file name can be on disk.
    for (char& c : include.dir)
      if (c == '\0') c = 'x';
    for (char& c : include.name)
      if (c == '\0' || c == '/') c = 'x';
    if (include.dir.empty() || include.dir.front() != '/') include.dir.insert(0, "/");
    if (include.dir.back() != '/') include.dir += '/';
    if (include.name.empty()) include.name = "Tintmill.Cfg";
  } else {
    include.dir = kDirs[data[0] & 3];
    include.name = kNames[(data[0] >> 2) & 3];
  }
  std::string_view cfg = in.substr(at);

  Oracle oracle{include.dir, include.name, "INCLUDE " + include.dir + include.name};
  FUZZ_CHECK(include.Line() == oracle.e);
  std::vector<Line> lines = Lines(cfg);
  std::vector<os::TextLine> split = os::SplitTextLines(cfg);
  FUZZ_CHECK(split.size() == lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    FUZZ_CHECK(split[i].text == lines[i].text && split[i].end == lines[i].end);
    FUZZ_CHECK(tintmill::IsColorFileInclude(split[i].text, include) == oracle.Includes(lines[i].text));
    FUZZ_CHECK(tintmill::IsRightInclude(split[i].text, include) == oracle.Right(lines[i].text));
  }
  FUZZ_CHECK(tintmill::NeedsRewrite(cfg, include) == oracle.NeedsRewrite(lines));
  std::string rewritten = tintmill::RewrittenGoldedCfg(cfg, include);
  FUZZ_CHECK(rewritten == oracle.Rewritten(lines));

  // Heads and pieces of a few bytes put every CR and line end on an edge.
  os::TextLineReader reader(cfg, 1 + data[0] % 7, 2 + (data[0] >> 3) % 5);
  os::TextLine line;
  size_t n = 0;
  while (reader.Next(line)) {
    std::string text = line.text;
    FUZZ_CHECK(reader.Rest(line, [&](std::string_view piece) {
      text += piece;
      return 0;
    }) == 0);
    FUZZ_CHECK(n < lines.size() && text == lines[n].text && line.end == lines[n].end);
    ++n;
  }
  FUZZ_CHECK(n == lines.size() && reader.Error() == 0);

  // E as one line of its own: once written, the file is left alone.
  if (oracle.e.find_first_of("\r\n") == std::string::npos) FUZZ_CHECK(!tintmill::NeedsRewrite(rewritten, include));
  return 0;
}
