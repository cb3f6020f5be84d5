#include "screen/console_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>

#include "screen/console.h"
#include "screen/cp437.h"

namespace screen {
namespace {

using namespace std::string_literals;

struct Case {
  std::string in;
  std::string shown;
};

TEST(ConsoleText, HostStringsShowNoControl) {
  const Case cases[] = {
      {"plain.cfg", "plain.cfg"},
      {"a\x1b[2J\x1b[Hb", "a^[[2J^[[Hb"},
      {"\x1b]0;title\x07", "^[]0;title^G"},
      {"\t\n\r", "^I^J^M"},
      {"\0x"s, "^@x"},
      {"\x1f", "^_"},
      {"\x7f", "^?"},
      {"\xc2\x85", "\\xC2\\x85"},  // NEL, a C1 control in UTF-8
      {"\xc2\x9b"
       "2J",
       "\\xC2\\x9B2J"},
      {"\xc2\x80\xc2\x9f", "\\xC2\\x80\\xC2\\x9F"},
      {"\xc2\xa0", "\xc2\xa0"},  // the first character after the C1 controls
      {"\x9b"
       "2J",
       "\\x9B2J"},  // an 8-bit CSI alone is not UTF-8
      {"\xe9t\xe9", "\\xE9t\\xE9"},
      {"\xff\xfe", "\\xFF\\xFE"},
      {"\xc0\xaf", "\\xC0\\xAF"},                    // overlong
      {"\xed\xa0\x80", "\\xED\\xA0\\x80"},           // a surrogate
      {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // above U+10FFFF
      {"ab\xe2\x94", "ab\\xE2\\x94"},                // cut off
      {"\xe2\x1b", "\\xE2^["},
      {"Grüße/日本/😀.cfg", "Grüße/日本/😀.cfg"},
      {"─┼", "─┼"},
      {"a^[b\\x41\\", "a^[b\\x41\\"},
  };
  for (const Case& c : cases) EXPECT_EQ(QuotedHost(c.in, ConsoleCharset()), c.shown) << c.in;
}

TEST(ConsoleText, StoredNamesShowTheirGlyphsAndC0InCaretForm) {
  const Case cases[] = {
      {"Harbour Lights", "Harbour Lights"},
      {"\x1b[2J", "^[[2J"},
      {"\0"s, "^@"},
      {"\x01\x1f", "^A^_"},
      {"\x7f", "⌂"},
      {"\x82t\x82", "été"},
      {"\xc4\xc5\xdb", "─┼█"},
      {"\x9b\x85", "¢à"},
      {"\xff", " "},
      {"^\\", "^\\"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownNameUtf8(c.in), c.shown) << c.in;
}

// A host string in a charset other than UTF-8: a character the charset
// lacks is "\xNN" for each of its bytes; then the text is written in it.
TEST(ConsoleText, HostStringsInAnotherCharset) {
  ConsoleCharset latin1("ISO-8859-1"), koi8("KOI8-R"), unknown("NO-SUCH-CHARSET");
  struct CharsetCase {
    const ConsoleCharset* charset;
    std::string in, quoted, written;
  } cases[] = {
      {&latin1, "Grüße", "Grüße",
       "Gr\xfc\xdf"
       "e"},
      {&latin1, "日本", "\\xE6\\x97\\xA5\\xE6\\x9C\\xAC", "\\xE6\\x97\\xA5\\xE6\\x9C\\xAC"},
      {&latin1, "─", "\\xE2\\x94\\x80", "\\xE2\\x94\\x80"},
      {&latin1, "\xc2\x85\x1b", "\\xC2\\x85^[", "\\xC2\\x85^["},
      {&koi8, "─ю", "─ю", "\x80\xc0"},
      {&koi8, "ü", "\\xC3\\xBC", "\\xC3\\xBC"},
      {&unknown, "aü", "a\\xC3\\xBC", "a\\xC3\\xBC"},
  };
  for (const CharsetCase& c : cases) {
    std::string quoted = QuotedHost(c.in, *c.charset);
    EXPECT_EQ(quoted, c.quoted) << c.in;
    EXPECT_EQ(c.charset->Encode(quoted), c.written) << c.in;
  }
}

// The program's own text and stored names in another charset: the
// charset's character, else the nearest ASCII.
TEST(ConsoleText, OwnTextAndNamesInAnotherCharset) {
  ConsoleCharset latin1("ISO-8859-1"), koi8("KOI8-R");
  struct CharsetCase {
    const ConsoleCharset* charset;
    std::string utf8, written;
  } cases[] = {
      {&latin1, "\x1b[0;37;40mplain\x1b[0m\n", "\x1b[0;37;40mplain\x1b[0m\n"},
      {&latin1, ShownNameUtf8("\x82t\x82"), "\xe9t\xe9"},
      {&latin1, ShownNameUtf8("\xc4\xb3\xc5\xda\xcd\xba\xb0\xdb"), "-|++-|##"},
      {&latin1, ShownNameUtf8("\x1b\x7f"), "^[?"},
      {&latin1, "日", "?"},
      {&koi8, ShownNameUtf8("\xc4\x82"),
       "\x80"
       "e"},
  };
  for (const CharsetCase& c : cases) EXPECT_EQ(c.charset->Encode(c.utf8), c.written) << c.utf8;
  EXPECT_TRUE(latin1.Has(U'ü'));
  EXPECT_FALSE(latin1.Has(U'─'));
  EXPECT_TRUE(ConsoleCharset().Has(U'─'));
}

// Sets the locale variables for one test and puts them back after it.
class LocaleEnv {
 public:
  LocaleEnv() {
    for (size_t i = 0; i < kNames.size(); ++i) {
      const char* value = std::getenv(kNames[i]);
      if (value) saved_[i] = value;
      ::unsetenv(kNames[i]);
    }
  }
  ~LocaleEnv() {
    for (size_t i = 0; i < kNames.size(); ++i) {
      if (saved_[i])
        ::setenv(kNames[i], saved_[i]->c_str(), 1);
      else
        ::unsetenv(kNames[i]);
    }
  }
  LocaleEnv(const LocaleEnv&) = delete;
  LocaleEnv& operator=(const LocaleEnv&) = delete;

 private:
  static constexpr std::array<const char*, 3> kNames = {"LC_ALL", "LC_CTYPE", "LANG"};
  std::array<std::optional<std::string>, 3> saved_;
};

TEST(ConsoleText, NoLocaleOrCOrAMissingOneIsUtf8) {
  LocaleEnv env;
  EXPECT_TRUE(ConsoleCharsetOfLocale().IsUtf8());
  for (const char* name : {"C", "POSIX", "C.UTF-8", "xx_NOWHERE.ISO-8859-1"}) {
    ::setenv("LANG", name, 1);
    EXPECT_TRUE(ConsoleCharsetOfLocale().IsUtf8()) << name;
  }
  // LC_ALL comes before LANG, and an empty one counts as unset.
  ::setenv("LANG", "xx_NOWHERE.ISO-8859-1", 1);
  ::setenv("LC_ALL", "", 1);
  ::setenv("LC_CTYPE", "C", 1);
  EXPECT_TRUE(ConsoleCharsetOfLocale().IsUtf8());
}

// The console of the DOS aborts: a path and a stored name among the
// program's own text.
TEST(ConsoleText, ConsoleWritesHostStringsAndNamesQuoted) {
  ResetConsole();
  ConsoleWrite("Could not find GoldEd.Cfg in ");
  ConsoleWriteHost("/tmp/\x1b[2J日\xff");
  ConsoleWriteLn();
  ConsoleWrite(" ", 15);
  ConsoleWriteName("\x1b]0;x\x07\xc4", 15);
  ConsoleWriteLn();
  EXPECT_EQ(RenderConsole(false), "Could not find GoldEd.Cfg in /tmp/^[[2J日\\xFF\n ^[]0;x^G─\n");
  ResetConsole();
}

TEST(Cp437, EveryGlyphHasANearestAscii) {
  for (int b = 0; b < 256; ++b) {
    char c = NearestAscii(GlyphOf(static_cast<uint8_t>(b)));
    EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "byte " << b;
  }
  const std::pair<char32_t, char> cases[] = {{U'─', '-'}, {U'═', '-'}, {U'│', '|'}, {U'║', '|'}, {U'┼', '+'},
                                             {U'╔', '+'}, {U'░', '#'}, {U'█', '#'}, {U'■', '#'}, {U'é', 'e'},
                                             {U'Ä', 'A'}, {U'A', 'A'}, {U'日', '?'}};
  for (auto [ch, ascii] : cases) EXPECT_EQ(NearestAscii(ch), ascii) << static_cast<uint32_t>(ch);
}

}  // namespace
}  // namespace screen
