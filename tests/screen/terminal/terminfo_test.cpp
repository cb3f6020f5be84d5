// Tests of what is asked of terminfo: the causes a terminal type cannot
// carry the session, and the control strings the cell encoder gets for the
// terminal types the program meets most (with and without bce, 256, 8 and
// no colours, padding marks in the strings). terminfo is read in-process
// for each type and let go after it.
#include "screen/terminal/terminfo.h"

#define screen curses_screen
#include <curses.h>
#include <term.h>
#undef screen

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace screen {
namespace {

// TERM set to term (or unset) while it lives, as it was after.
class TermVariable {
 public:
  explicit TermVariable(const char* term) {
    if (const char* old = std::getenv("TERM")) old_ = old;
    if (term)
      setenv("TERM", term, 1);
    else
      unsetenv("TERM");
  }
  ~TermVariable() {
    if (old_)
      setenv("TERM", old_->c_str(), 1);
    else
      unsetenv("TERM");
  }
  TermVariable(const TermVariable&) = delete;
  TermVariable& operator=(const TermVariable&) = delete;

 private:
  std::optional<std::string> old_;
};

TEST(Terminfo, EachTerminalTypeThatCannotCarryTheSessionHasItsCause) {
  struct Case {
    const char* term;
    std::optional<NoSessionCause> cause;
  } cases[] = {
      {nullptr, NoSessionCause::TermUnset},
      {"", NoSessionCause::TermUnset},
      {"no-such-terminal", NoSessionCause::TermUnknown},
      {"dumb", NoSessionCause::NoCursorAddressing},
      {"xterm-256color", std::nullopt},
      {"tmux-256color", std::nullopt},
  };
  for (const Case& c : cases) {
    TermVariable term(c.term);
    EXPECT_EQ(CheckTerminalType(), c.cause) << (c.term ? c.term : "(unset)");
  }
}

// What ReadTermStrings gives for term, with the colours ncurses would report
// for it. The moves are worked out while the terminal's entry is read, as
// they are made from its strings.
struct Strings {
  TermStrings t;
  std::string moveTo1x1;
};
Strings StringsFor(const char* term) {
  int err = 0;
  if (setupterm(term, 1, &err) != OK) {
    ADD_FAILURE() << "no terminfo entry for " << term;
    return {};
  }
  // The glyphs are chosen by their width, which only a UTF-8 locale knows.
  std::string locale = std::setlocale(LC_CTYPE, nullptr);
  std::setlocale(LC_CTYPE, "C.UTF-8");
  Strings s{ReadTermStrings(tigetnum("colors")), ""};
  std::setlocale(LC_CTYPE, locale.c_str());
  if (s.t.cup) s.moveTo1x1 = s.t.cup(0, 0);
  del_curterm(cur_term);
  return s;
}

TEST(Terminfo, StringsOfTheTerminalTypesMetMost) {
  struct Case {
    const char* term;
    int colors;
    bool clears;  // bce: the screen can be cleared in a colour
    const char* moveTo1x1;
    const char* setafOfWhite;  // curses colour 7
  } cases[] = {
      {"xterm-256color", 256, true, "\x1b[1;1H", "\x1b[37m"},
      {"tmux-256color", 256, false, "\x1b[1;1H", "\x1b[37m"},
      {"screen", 8, false, "\x1b[1;1H", "\x1b[37m"},
      {"vt100", 0, false, "\x1b[1;1H", ""},
  };
  for (const Case& c : cases) {
    Strings s = StringsFor(c.term);
    const TermStrings& t = s.t;
    EXPECT_EQ(t.colors, c.colors) << c.term;
    EXPECT_EQ(!t.clear.empty(), c.clears) << c.term;
    EXPECT_EQ(s.moveTo1x1, c.moveTo1x1) << c.term;
    EXPECT_EQ(t.setaf[7], c.setafOfWhite) << c.term;
    EXPECT_FALSE(t.sgr0.empty()) << c.term;
    EXPECT_EQ(t.glyph[0xDB], "\xe2\x96\x88") << c.term << ": the full block";
    EXPECT_EQ(t.glyph['A'], "A") << c.term;
  }
}

// In the keypad-transmit mode the keys send what the terminal's terminfo
// entry names them: the keypad's Enter (kent), Delete (kdch1), Insert
// (kich1) and F1 (kf1) come out of the decoder as those keys, for every
// installed terminal type that names them.
TEST(Terminfo, TheKeysTerminfoNamesAreTheseKeys) {
  const char* const terms[] = {
      "xterm-256color",        "xterm", "xterm-vt220", "rxvt-unicode",  "rxvt-unicode-256color",
      "screen.xterm-256color", "Eterm", "vt100",       "tmux-256color", "linux"};
  struct Named {
    const char* cap;
    Key key;
  } const named[] = {{"kent", Key{13, 0}}, {"kdch1", Key{0, 83}}, {"kich1", Key{0, 82}}, {"kf1", Key{0, 59}}};
  int kentSeen = 0;
  for (const char* term : terms) {
    int err = 0;
    if (setupterm(term, 1, &err) != OK) continue;  // not installed here
    TerminfoKeys names = ReadTerminfoKeys();
    for (const Named& n : named) {
      std::string bytes = Cap(n.cap);
      if (bytes.empty()) continue;
      if (std::string(n.cap) == "kent") ++kentSeen;
      ScriptedByteSource src(bytes);
      Decoded d = DecodeKey(src, 0, 25, names);
      EXPECT_EQ(d.status, DecodeStatus::Key) << term << " " << n.cap;
      EXPECT_EQ(d.key, n.key) << term << " " << n.cap;
      EXPECT_TRUE(src.Empty()) << term << " " << n.cap;
    }
    del_curterm(cur_term);
  }
  EXPECT_GE(kentSeen, 1) << "no terminal type with a keypad Enter was installed";
}

TEST(Terminfo, PaddingMarksAreLeftOut) {
  // vt100's strings carry delays ($<2>) that only tputs understands.
  int err = 0;
  ASSERT_EQ(setupterm("vt100", 1, &err), OK);
  std::string raw = tigetstr("bold");
  std::string bold = Cap("bold");
  std::string moved = Cap("cup", {4, 9});
  del_curterm(cur_term);
  EXPECT_NE(raw.find("$<"), std::string::npos) << "the entry has padding to leave out";
  EXPECT_EQ(bold, "\x1b[1m");
  EXPECT_EQ(moved, "\x1b[5;10H");
}

}  // namespace
}  // namespace screen
