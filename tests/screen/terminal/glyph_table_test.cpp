// Tests of the glyph table: what each code-page-437 byte is drawn with in
// UTF-8, ISO-8859-1, KOI8-R, CP866 and a charset with nothing but ASCII,
// with xterm's line-drawing set, the Linux console's and none. Every byte
// of every table is checked against iconv on its own: one byte a cell,
// never a control or a byte from 0x80 to 0x9F, the charset's own character
// wherever the charset has it, else the line-drawing set's, else the
// nearest ASCII.
#include "screen/terminal/glyph_table.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <clocale>
#include <optional>
#include <string>
#include <vector>

#include "screen/cp437.h"

namespace screen {
namespace {

// The sets hold acsc, smacs and rmacs in that order. In acsc the characters go in pairs, the VT100
// name of a glyph and then the byte that draws it. MakeGlyphTable turns a charset and such a set
// into bytes and a line-drawing flag for each CP437 byte. The tests check that table in two ways:
// against a result worked out with iconv and the helpers below, and against values written out by
// hand.
const LineDrawingSet kXterm{"``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~", "\x1b(0", "\x1b(B"};
// Unlike kXterm this set also pairs + , - . 0 and h, so the block 0xDB comes out as "0" and the up
// arrow 0x18 as "-" where kXterm leaves both to ASCII.
const LineDrawingSet kLinux{"++,,--..00``aaffgghhiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~", "\x0e", "\x0f"};
const LineDrawingSet kNone{};

bool IconvKnows(const char* charset) {
  // The target charset comes first in iconv_open, so this asks for the same direction EncodeOne
  // uses. Failure is the value -1 cast to iconv_t, not null.
  iconv_t cd = iconv_open(charset, "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  iconv_close(cd);
  return true;
}

// What a byte of the charset stands for, by iconv; none when it is no character of it.
std::optional<char32_t> Decode(const char* charset, unsigned char byte) {
  // Naming the byte order keeps iconv from putting a byte order mark before the character and
  // fixes the order in which the bytes are joined below.
  iconv_t cd = iconv_open("UTF-32LE", charset);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  char in[1] = {static_cast<char>(byte)};
  // Unsigned bytes keep values from 0x80 up from being sign-extended when they are shifted and
  // joined.
  unsigned char out[8] = {};
  char* inPtr = in;
  auto* outPtr = reinterpret_cast<char*>(out);
  size_t inLeft = 1, outLeft = sizeof out;
  size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  // iconv lowers outLeft by what it wrote, so the difference is the output length; exactly four
  // bytes mean one UTF-32 character. CP866 byte 0xC4 gives 00 25 00 00, which joins to U+2500.
  if (done == static_cast<size_t>(-1) || sizeof out - outLeft != 4) return std::nullopt;
  return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

// The one byte the charset writes a character as, by iconv; none when it
// lacks it or needs more than one byte.
std::optional<unsigned char> EncodeOne(const char* charset, char32_t ch) {
  iconv_t cd = iconv_open(charset, "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string in;
  AppendUtf8(in, ch);
  char out[8];
  char* inPtr = in.data();
  char* outPtr = out;
  size_t inLeft = in.size(), outLeft = sizeof out;
  size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  // Zero is the only result accepted: -1 is an error, and a positive count means that iconv
  // converted characters in a way that can't be reversed, so a mere lookalike doesn't count as the
  // charset's own character.
  if (done != 0 || sizeof out - outLeft != 1) return std::nullopt;
  return static_cast<unsigned char>(out[0]);
}

// Takes an unsigned char so that bytes from 0xA0 up compare as large numbers and not as negative
// ones.
bool Drawable(unsigned char b) { return (b >= 0x20 && b < 0x7F) || b >= 0xA0; }

// Looks up the byte the set draws a VT100 glyph name with, or 0 when acsc has no pair for it.
// Callers use that 0 as "not in the set".
char Drawn(const LineDrawingSet& set, char vt100) {
  // Testing i + 1 against the size passes over an unpaired last character, and doesn't wrap round
  // on an empty string as size() - 1 would.
  for (size_t i = 0; i + 1 < set.acsc.size(); i += 2)
    if (set.acsc[i] == vt100) return set.acsc[i + 1];
  return 0;
}

// Works out for each byte which of the three sources must have been used, the charset, the
// line-drawing set or ASCII, and checks that the table's flag and byte agree with it.
TEST(GlyphTable, EveryByteOfEveryCharsetIsOneDrawableByteTheCharsetHas) {
  struct Charset {
    const char* name;
    const char* iconvName;  // what the test decodes with
  };
  // The last row passes a name that no charset has and decodes as ASCII, so an unknown charset
  // must give the same kind of table as plain ASCII.
  const Charset charsets[] = {{"ISO-8859-1", "ISO-8859-1"},
                              {"KOI8-R", "KOI8-R"},
                              {"CP866", "CP866"},
                              {"ANSI_X3.4-1968", "ANSI_X3.4-1968"},
                              {"NO-SUCH-CHARSET", "ANSI_X3.4-1968"}};
  const LineDrawingSet* sets[] = {&kXterm, &kLinux, &kNone};
  for (const Charset& c : charsets) {
    if (!IconvKnows(c.iconvName)) {
      ADD_FAILURE() << "iconv lacks " << c.iconvName;
      continue;
    }
    if (std::string(c.name) != "NO-SUCH-CHARSET" && !IconvKnows(c.name)) continue;  // CP866 where iconv has it
    for (const LineDrawingSet* set : sets) {
      GlyphTable table = MakeGlyphTable(ConsoleCharset(c.name), *set);
      for (int b = 0; b < 256; ++b) {
        const std::string& bytes = table.bytes[static_cast<size_t>(b)];
        char32_t glyph = GlyphOf(static_cast<uint8_t>(b));
        std::string what = std::string(c.name) + ", CP437 byte " + std::to_string(b);
        // An assertion that ends the test, since the next line reads bytes[0].
        ASSERT_EQ(bytes.size(), 1u) << what;
        auto sent = static_cast<unsigned char>(bytes[0]);
        EXPECT_TRUE(Drawable(sent)) << what << ": byte " << int(sent);
        char vt100 = LineDrawingOf(static_cast<uint8_t>(b));
        std::optional<unsigned char> own = EncodeOne(c.iconvName, glyph);
        // A character whose byte isn't drawable counts as lacking. KOI8-R writes ─ as 0x80, so the
        // line must come from the set instead.
        bool charsetHasIt = own && Drawable(*own);
        if (table.lineDrawing[static_cast<size_t>(b)]) {
          EXPECT_FALSE(charsetHasIt) << what << ": drawn as a line though the charset has it";
          EXPECT_EQ(bytes[0], Drawn(*set, vt100)) << what;
        } else if (charsetHasIt) {
          EXPECT_EQ(sent, *own) << what << ": not the charset's own character";
        } else {
          // ASCII is right only if the glyph has no VT100 name or the set has no pair for that
          // name. With kXterm the block 0xDB has no pair and ends as "#".
          EXPECT_TRUE(vt100 == 0 || Drawn(*set, vt100) == 0) << what << ": the line-drawing set was passed over";
          EXPECT_EQ(bytes[0], NearestAscii(glyph)) << what;
        }
        std::optional<char32_t> shown = Decode(c.iconvName, sent);
        EXPECT_TRUE(shown.has_value()) << what << ": byte " << int(sent) << " is no character of the charset";
      }
    }
  }
}

// The expected bytes are written out by hand, so a mistake shared by the table and the helpers
// above would still show here.
TEST(GlyphTable, TheGlyphsOfTheMockUpsInEachCharset) {
  struct Case {
    const char* charset;
    const LineDrawingSet& set;
    uint8_t cp437;
    std::string bytes;
    bool lineDrawing;
  };
  const std::vector<Case> cases = {
      {"ISO-8859-1", kXterm, 'A', "A", false},
      {"ISO-8859-1", kXterm, 0x00, " ", false},
      {"ISO-8859-1", kXterm, 0xF8, "\xb0", false},  // °
      {"ISO-8859-1", kXterm, 0xF1, "\xb1", false},  // ±
      {"ISO-8859-1", kXterm, 0xFA, "\xb7", false},  // ·
      {"ISO-8859-1", kXterm, 0x82, "\xe9", false},  // é
      {"ISO-8859-1", kXterm, 0x9B, "\xa2", false},  // ¢
      {"ISO-8859-1", kXterm, 0xC4, "q", true},      // ─
      {"ISO-8859-1", kXterm, 0xCD, "q", true},      // ═ as the single line
      {"ISO-8859-1", kXterm, 0xC9, "l", true},      // ╔
      {"ISO-8859-1", kXterm, 0xD7, "n", true},      // ╫
      {"ISO-8859-1", kXterm, 0xB0, "a", true},      // ░ as the checker board
      {"ISO-8859-1", kXterm, 0xF3, "y", true},      // ≤
      {"ISO-8859-1", kXterm, 0xDB, "#", false},     // █: xterm's set has no block
      {"ISO-8859-1", kLinux, 0xDB, "0", true},
      {"ISO-8859-1", kXterm, 0x18, "^", false},  // ↑: nor arrows
      {"ISO-8859-1", kLinux, 0x18, "-", true},
      {"ISO-8859-1", kXterm, 0x10, ">", false},  // ►
      {"ISO-8859-1", kNone, 0xC4, "-", false},
      {"ISO-8859-1", kNone, 0xBA, "|", false},
      {"ISO-8859-1", kNone, 0xC5, "+", false},
      {"ISO-8859-1", kNone, 0xB1, "#", false},
      {"KOI8-R", kXterm, 0xCD, "\xa0", false},  // ═
      {"KOI8-R", kXterm, 0xBA, "\xa1", false},  // ║
      {"KOI8-R", kXterm, 0xC9, "\xa5", false},  // ╔
      {"KOI8-R", kXterm, 0xCE, "\xbe", false},  // ╬
      {"KOI8-R", kXterm, 0xD5, "\xa2", false},  // ╒
      // KOI8-R's single lines, blocks and ° lie from 0x80 to 0x9F.
      {"KOI8-R", kXterm, 0xC4, "q", true},
      {"KOI8-R", kXterm, 0xDA, "l", true},
      {"KOI8-R", kXterm, 0xB2, "a", true},
      {"KOI8-R", kXterm, 0xF8, "f", true},
      {"KOI8-R", kXterm, 0xDF, "#", false},  // ▀
      {"KOI8-R", kNone, 0xC4, "-", false},
      {"KOI8-R", kXterm, 0x82, "e", false},  // é
      {"CP866", kXterm, 0xC4, "\xc4", false},
      {"CP866", kXterm, 0xDB, "\xdb", false},
      {"CP866", kXterm, 0xB1, "\xb1", false},
      {"CP866", kXterm, 0x80, "C", false},  // Ç: CP866 has А there
      {"ANSI_X3.4-1968", kXterm, 0xC4, "q", true},
      {"ANSI_X3.4-1968", kXterm, 0xF8, "f", true},
      {"ANSI_X3.4-1968", kXterm, 0x82, "e", false},
      {"ANSI_X3.4-1968", kNone, 0xC9, "+", false},
      {"NO-SUCH-CHARSET", kXterm, 0xB3, "x", true},
      {"NO-SUCH-CHARSET", kNone, 0xDB, "#", false},
  };
  for (const Case& c : cases) {
    // Both conditions are needed: iconv doesn't know NO-SUCH-CHARSET either, and its rows must
    // still run.
    if (!IconvKnows(c.charset) && std::string(c.charset) == "CP866") continue;
    GlyphTable table = MakeGlyphTable(ConsoleCharset(c.charset), c.set);
    std::string what = std::string(c.charset) + ", CP437 byte " + std::to_string(c.cp437);
    EXPECT_EQ(table.bytes[c.cp437], c.bytes) << what;
    EXPECT_EQ(table.lineDrawing[c.cp437], c.lineDrawing) << what;
  }
}

// Each set lacks something that drawing needs: the string that turns it on, the one that turns it
// off, or a usable pair. In the fourth row q, x and l map to 0x0E, 0x9B and 0xC4, and k has no
// partner.
TEST(GlyphTable, ALineDrawingSetThatCannotBeUsedIsLeftAlone) {
  struct Case {
    const char* what;
    LineDrawingSet set;
  } cases[] = {
      {"no smacs", {kXterm.acsc, "", "\x1b(B"}},
      {"no rmacs", {kXterm.acsc, "\x1b(0", ""}},
      {"no acsc", {"", "\x1b(0", "\x1b(B"}},
      {"acsc drawing with control and upper-half bytes", {"q\x0ex\x9bl\xc4k", "\x1b(0", "\x1b(B"}},
      {"acsc cut short", {"q", "\x1b(0", "\x1b(B"}},
  };
  for (const Case& c : cases) {
    GlyphTable table = MakeGlyphTable(ConsoleCharset("ISO-8859-1"), c.set);
    for (bool drawn : table.lineDrawing) EXPECT_FALSE(drawn) << c.what;
    // ISO-8859-1 has no box lines of its own, so with the set refused ─ and ┌ must fall to their
    // nearest ASCII.
    EXPECT_EQ(table.bytes[0xC4], "-") << c.what;
    EXPECT_EQ(table.bytes[0xDA], "+") << c.what;
  }
}

TEST(GlyphTable, Utf8DrawsEachGlyphAsItselfAndNeverTheLineDrawingSet) {
  // Copied into a string because a later setlocale call may overwrite the storage the returned
  // pointer refers to.
  std::string locale = std::setlocale(LC_CTYPE, nullptr);
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  // ConsoleCharset without a name is built while the UTF-8 locale is in force. The set passed is a
  // usable one, so the false flags below come from the charset and not from a faulty set.
  GlyphTable table = MakeGlyphTable(ConsoleCharset(), kXterm);
  // The locale belongs to the whole process, so it is put back before the checks and later tests
  // see the old one.
  std::setlocale(LC_CTYPE, locale.c_str());
  for (int b = 0; b < 256; ++b) {
    std::string want;
    AppendUtf8(want, GlyphOf(static_cast<uint8_t>(b)));
    EXPECT_EQ(table.bytes[static_cast<size_t>(b)], want) << "CP437 byte " << b;
    EXPECT_FALSE(table.lineDrawing[static_cast<size_t>(b)]) << "CP437 byte " << b;
  }
}

}  // namespace
}  // namespace screen
