// The code page 437 chart and the conversions between it and UTF-8.
#include "screen/cp437.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace screen {
namespace {

// Laid out like a code chart: sixteen rows of sixteen glyphs.
// clang-format off
constexpr char32_t kChart[256] = {
    U' ',    U'☺',    U'☻',    U'♥',    U'♦',    U'♣',    U'♠',    U'•',    U'◘',    U'○',    U'◙',    U'♂',    U'♀',    U'♪',    U'♫',    U'☼',
    U'►',    U'◄',    U'↕',    U'‼',    U'¶',    U'§',    U'▬',    U'↨',    U'↑',    U'↓',    U'→',    U'←',    U'∟',    U'↔',    U'▲',    U'▼',
    U' ',    U'!',    U'"',    U'#',    U'$',    U'%',    U'&',    U'\'',   U'(',    U')',    U'*',    U'+',    U',',    U'-',    U'.',    U'/',
    U'0',    U'1',    U'2',    U'3',    U'4',    U'5',    U'6',    U'7',    U'8',    U'9',    U':',    U';',    U'<',    U'=',    U'>',    U'?',
    U'@',    U'A',    U'B',    U'C',    U'D',    U'E',    U'F',    U'G',    U'H',    U'I',    U'J',    U'K',    U'L',    U'M',    U'N',    U'O',
    U'P',    U'Q',    U'R',    U'S',    U'T',    U'U',    U'V',    U'W',    U'X',    U'Y',    U'Z',    U'[',    U'\\',   U']',    U'^',    U'_',
    U'`',    U'a',    U'b',    U'c',    U'd',    U'e',    U'f',    U'g',    U'h',    U'i',    U'j',    U'k',    U'l',    U'm',    U'n',    U'o',
    U'p',    U'q',    U'r',    U's',    U't',    U'u',    U'v',    U'w',    U'x',    U'y',    U'z',    U'{',    U'|',    U'}',    U'~',    U'⌂',
    U'Ç',    U'ü',    U'é',    U'â',    U'ä',    U'à',    U'å',    U'ç',    U'ê',    U'ë',    U'è',    U'ï',    U'î',    U'ì',    U'Ä',    U'Å',
    U'É',    U'æ',    U'Æ',    U'ô',    U'ö',    U'ò',    U'û',    U'ù',    U'ÿ',    U'Ö',    U'Ü',    U'¢',    U'£',    U'¥',    U'₧',    U'ƒ',
    U'á',    U'í',    U'ó',    U'ú',    U'ñ',    U'Ñ',    U'ª',    U'º',    U'¿',    U'⌐',    U'¬',    U'½',    U'¼',    U'¡',    U'«',    U'»',
    U'░',    U'▒',    U'▓',    U'│',    U'┤',    U'╡',    U'╢',    U'╖',    U'╕',    U'╣',    U'║',    U'╗',    U'╝',    U'╜',    U'╛',    U'┐',
    U'└',    U'┴',    U'┬',    U'├',    U'─',    U'┼',    U'╞',    U'╟',    U'╚',    U'╔',    U'╩',    U'╦',    U'╠',    U'═',    U'╬',    U'╧',
    U'╨',    U'╤',    U'╥',    U'╙',    U'╘',    U'╒',    U'╓',    U'╫',    U'╪',    U'┘',    U'┌',    U'█',    U'▄',    U'▌',    U'▐',    U'▀',
    U'α',    U'ß',    U'Γ',    U'π',    U'Σ',    U'σ',    U'µ',    U'τ',    U'Φ',    U'Θ',    U'Ω',    U'δ',    U'∞',    U'φ',    U'ε',    U'∩',
    U'≡',    U'±',    U'≥',    U'≤',    U'⌠',    U'⌡',    U'÷',    U'≈',    U'°',    U'∙',    U'·',    U'√',    U'ⁿ',    U'²',    U'■',    U' ',
};
// clang-format on

// The nearest ASCII character of each glyph, for a charset that has neither
// the glyph nor a line-drawing set: box lines as '-', '|' and '+', shades and
// blocks as '#', letters without their marks; '?' where nothing is near.
// Bytes 0x20 to 0x7E are ASCII themselves.
constexpr std::string_view kNearestAscii[16] = {
    " oo????*#o#????*",
    "><|!??#|^v><+-^v",
    "",
    "",
    "",
    "",
    "",
    "",
    "CueaaaaceeeiiiAA",
    "EaAooouuyOUcLYPf",
    "aiounNao?--?\?!<>",
    "###|++++++|+++++",
    "++++-++++++++-++",
    "+++++++++++#####",
    "asGpSsutFOOd?fen",
    "=+><||/~o..vn2# ",
};

// The chart the other way round, sorted by character, worked out when the
// program is built (a hash map of it, made at the first conversion, cost the
// start-up 35 microseconds). A glyph the chart shows for more than one byte
// is the lowest of them, so printable ASCII and the upper half map to
// themselves and a typed character never turns into a control byte; byte
// 0xFF is a no-break space (the plain blank is 0x20), and three look-alikes
// have the byte of the glyph they look like.
struct Reverse {
  char32_t ch;
  uint8_t byte;
};
constexpr std::pair<char32_t, uint8_t> kAlsoReverse[] = {
    {U' ', 0x20}, {U'\u00A0', 0xFF}, {U'µ', 0xE6}, {U'β', 0xE1}, {U'Ω', 0xEA}};
constexpr size_t kReverseSize = [] {
  std::array<char32_t, 256 + std::size(kAlsoReverse)> seen{};
  size_t n = 0;
  auto add = [&](char32_t ch) {
    if (std::find(seen.begin(), seen.begin() + n, ch) == seen.begin() + n) seen[n++] = ch;
  };
  for (int b = 1; b < 0xFF; ++b) add(kChart[b]);
  for (const auto& [ch, byte] : kAlsoReverse) add(ch);
  return n;
}();
constexpr std::array<Reverse, kReverseSize> kReverse = [] {
  std::array<Reverse, kReverseSize> r{};
  size_t n = 0;
  auto set = [&](char32_t ch, uint8_t byte, bool over) {
    for (size_t k = 0; k < n; ++k)
      if (r[k].ch == ch) {
        if (over) r[k].byte = byte;
        return;
      }
    r[n++] = {ch, byte};
  };
  for (int b = 1; b < 0xFF; ++b) set(kChart[b], static_cast<uint8_t>(b), false);
  for (const auto& [ch, byte] : kAlsoReverse) set(ch, byte, true);
  std::sort(r.begin(), r.end(), [](const Reverse& a, const Reverse& b) { return a.ch < b.ch; });
  return r;
}();

}  // namespace

char32_t GlyphOf(uint8_t byte) { return kChart[byte]; }

int Cp437Of(char32_t ch) {
  auto it =
      std::lower_bound(kReverse.begin(), kReverse.end(), ch, [](const Reverse& r, char32_t c) { return r.ch < c; });
  return it == kReverse.end() || it->ch != ch ? -1 : it->byte;
}

char NearestAscii(char32_t ch) {
  if (ch >= 0x20 && ch < 0x7F) return static_cast<char>(ch);
  int b = Cp437Of(ch);
  if (b < 0) {
    // Box lines and blocks of Unicode that code page 437 does not draw.
    if (ch >= 0x2500 && ch < 0x2580) return '+';
    if (ch >= 0x2580 && ch < 0x25A0) return '#';
    return '?';
  }
  if (b >= 0x20 && b < 0x7F) return static_cast<char>(b);
  if (b == 0x7F) return '?';
  return kNearestAscii[b >> 4][static_cast<size_t>(b & 0x0F)];
}

void AppendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

std::string Cp437(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);  // ASCII, controls included, stays as it is
      ++i;
      continue;
    }
    char32_t ch = 0;
    size_t len = 0;
    if (c >= 0xF0 && c < 0xF8) {
      ch = c & 0x07;
      len = 4;
    } else if (c >= 0xE0) {
      ch = c & 0x0F;
      len = 3;
    } else if (c >= 0xC0) {
      ch = c & 0x1F;
      len = 2;
    }
    bool valid = len > 0 && i + len <= utf8.size();
    for (size_t k = 1; valid && k < len; ++k) {
      auto next = static_cast<unsigned char>(utf8[i + k]);
      valid = (next & 0xC0) == 0x80;
      ch = (ch << 6) | (next & 0x3F);
    }
    if (!valid) {
      // Not UTF-8 (a Latin-1 name, say): this byte alone becomes '?', and
      // the bytes after it are read afresh.
      out += '?';
      ++i;
      continue;
    }
    i += len;
    int b = Cp437Of(ch);
    out += static_cast<char>(b < 0 ? '?' : b);
  }
  return out;
}

std::string Utf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size() * 2);
  for (char c : cp437) AppendUtf8(out, GlyphOf(static_cast<uint8_t>(c)));
  return out;
}

}  // namespace screen
