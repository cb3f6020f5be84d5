// Tests of the key decoder: byte strings as xterm, the Linux console, rxvt,
// screen and tmux send them, and the DOS key stream each must give. Timing
// (a lone Esc, a late byte) runs on the scripted source's simulated clock.
#include "screen/keydecode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screen {
namespace {

Key C(uint8_t ch) { return Key{ch, 0}; }
Key X(uint8_t scan) { return Key{0, scan}; }

std::string Show(const std::vector<Key>& keys) {
  std::string out;
  for (const Key& k : keys) {
    if (!out.empty()) out += ' ';
    out += k.ch != 0 ? std::to_string(k.ch) : "0/" + std::to_string(k.scan);
  }
  return out;
}

struct Case {
  const char* what;
  std::string bytes;
  std::vector<Key> keys;
};

void RunTable(const std::vector<Case>& table) {
  for (const Case& c : table) {
    ScriptedByteSource src(c.bytes);
    EXPECT_EQ(Show(DecodeAll(src)), Show(c.keys)) << c.what;
  }
}

TEST(KeyDecode, PlainAndControlKeys) {
  RunTable({
      {"letters and digits", "aZ9 ~", {C('a'), C('Z'), C('9'), C(' '), C('~')}},
      {"CR is Enter", "\r", {C(13)}},
      {"LF is Ctrl+J, not Enter", "\n", {C(10)}},
      {"DEL is Backspace", "\x7f", {C(8)}},
      {"BS is Backspace", "\b", {C(8)}},
      {"Tab", "\t", {C(9)}},
      {"Ctrl+A and Ctrl+Z", "\x01\x1a", {C(1), C(26)}},
      {"Ctrl+C is a key, not a signal", "\x03", {C(3)}},
      {"Ctrl+Space is 0/3", std::string(1, '\0'), {X(3)}},
  });
}

TEST(KeyDecode, XtermCursorAndEditingKeys) {
  RunTable({
      {"CSI arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {X(72), X(80), X(77), X(75)}},
      {"SS3 arrows (application mode)", "\x1bOA\x1bOB\x1bOC\x1bOD", {X(72), X(80), X(77), X(75)}},
      {"CSI Home/End", "\x1b[H\x1b[F", {X(71), X(79)}},
      {"SS3 Home/End", "\x1bOH\x1bOF", {X(71), X(79)}},
      {"CSI n ~ editing keys",
       "\x1b[1~\x1b[2~\x1b[3~\x1b[4~\x1b[5~\x1b[6~",
       {X(71), X(82), X(83), X(79), X(73), X(81)}},
      {"Shift+Tab", "\x1b[Z", {X(15)}},
  });
}

TEST(KeyDecode, FunctionKeys) {
  RunTable({
      {"xterm F1-F4", "\x1bOP\x1bOQ\x1bOR\x1bOS", {X(59), X(60), X(61), X(62)}},
      {"xterm F5-F10", "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", {X(63), X(64), X(65), X(66), X(67), X(68)}},
      {"F11 F12", "\x1b[23~\x1b[24~", {X(133), X(134)}},
      {"rxvt/old xterm F1-F5", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~", {X(59), X(60), X(61), X(62), X(63)}},
      {"Linux console F1-F5", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", {X(59), X(60), X(61), X(62), X(63)}},
      {"Linux console Shift+F1, Shift+F8", "\x1b[25~\x1b[34~", {X(84), X(91)}},
  });
}

TEST(KeyDecode, Modifiers) {
  RunTable({
      {"xterm Ctrl+F5", "\x1b[15;5~", {X(98)}},
      {"rxvt Ctrl+F5", "\x1b[15^", {X(98)}},
      {"Shift+F1 as CSI 1;2P", "\x1b[1;2P", {X(84)}},
      {"Alt+F10", "\x1b[21;3~", {X(113)}},
      {"Ctrl+Up/Down/Left/Right", "\x1b[1;5A\x1b[1;5B\x1b[1;5D\x1b[1;5C", {X(141), X(145), X(115), X(116)}},
      {"Alt+Up", "\x1b[1;3A", {X(152)}},
      {"Shift+Up is Up, as on DOS", "\x1b[1;2A", {X(72)}},
      {"Ctrl+Home, Ctrl+PgDn", "\x1b[1;5H\x1b[6;5~", {X(119), X(118)}},
      {"Ctrl+Del", "\x1b[3;5~", {X(147)}},
      {"rxvt Shift+Ins", "\x1b[2$", {X(82)}},
      {"rxvt Ctrl+cursor keys", "\x1bOa\x1bOd", {X(141), X(115)}},
      {"rxvt Shift+cursor keys", "\x1b[a\x1b[c", {X(72), X(77)}},
      {"old xterm SS3 with modifier", "\x1bO5A", {X(141)}},
      {"modifyOtherKeys Ctrl+Enter", "\x1b[27;5;13~", {C(10)}},
      {"CSI u Alt+x", "\x1b[120;3u", {X(45)}},
      {"CSI u Ctrl+a", "\x1b[97;5u", {C(1)}},
  });
}

TEST(KeyDecode, RxvtScreenAndTmux) {
  RunTable({
      {"rxvt Home/End", "\x1b[7~\x1b[8~", {X(71), X(79)}},
      {"screen/tmux Home/End", "\x1b[1~\x1b[4~", {X(71), X(79)}},
      {"tmux modified arrow", "\x1b[1;5A", {X(141)}},
      {"keypad Enter and digits (application keypad)", "\x1bOM\x1bOp\x1bOy\x1bOk", {C(13), C('0'), C('9'), C('+')}},
  });
}

TEST(KeyDecode, AltKeys) {
  RunTable({
      {"Alt+Q .. Alt+P", "\x1bq\x1bp", {X(16), X(25)}},
      {"Alt+A .. Alt+L",
       "\x1b"
       "a\x1bl",
       {X(30), X(38)}},
      {"Alt+Z .. Alt+M", "\x1bz\x1bm", {X(44), X(50)}},
      {"Alt with Shift is the same key", "\x1bQ\x1bM", {X(16), X(50)}},
      {"Alt+1 .. Alt+0",
       "\x1b"
       "1\x1b"
       "9\x1b"
       "0",
       {X(120), X(128), X(129)}},
      {"Alt+- Alt+=", "\x1b-\x1b=", {X(130), X(131)}},
      {"Alt+Enter, Alt+Backspace", "\x1b\r\x1b\x7f", {X(28), X(14)}},
      {"Esc Esc is two Escs", "\x1b\x1b", {C(27), C(27)}},
      {"Esc then a key DOS has no Alt code for", "\x1b!", {C(27), C('!')}},
  });
}

TEST(KeyDecode, SwallowedSequences) {
  RunTable({
      {"X10 mouse report", "\x1b[M !!x", {C('x')}},
      {"X10 mouse report with high bytes", "\x1b[M\xff\xff\xffx", {C('x')}},
      {"SGR mouse press and release", "\x1b[<0;12;5M\x1b[<0;12;5mx", {C('x')}},
      {"urxvt mouse report", "\x1b[32;12;5Mx", {C('x')}},
      {"focus in and out", "\x1b[I\x1b[Ox", {C('x')}},
      {"unknown CSI final", "\x1b[12;34zx", {C('x')}},
      {"unknown CSI ~ number", "\x1b[99~x", {C('x')}},
      {"private reply", "\x1b[?1;2cx", {C('x')}},
      {"intermediate byte", "\x1b[1 qx", {C('x')}},
      {"unknown SS3 final", "\x1bOzx", {C('x')}},
      {"Linux-style ESC [ [ with an unknown letter", "\x1b[[Zx", {C('x')}},
      {"a long run of parameters",
       "\x1b[" + std::string(200, '1') + ";2;3;4;5;6;7;8;9;1;2;3;4;5;6;7;8;9;1Ax",
       {C('x')}},
  });
}

// SGR mouse reports: a left press is a click at (row y, column x), the wheel
// is Up and Down; releases, motion, other buttons and broken reports give
// nothing, and the key after them is read as it is.
TEST(KeyDecode, SgrMouseReports) {
  struct Report {
    const char* what;
    std::string bytes;
    DecodeStatus status;
    Pos at;
    Key key;
  } table[] = {
      {"left press", "\x1b[<0;12;5M", DecodeStatus::Click, {5, 12}, {}},
      {"left press with Shift and Ctrl", "\x1b[<20;1;25M", DecodeStatus::Click, {25, 1}, {}},
      {"left press far out", "\x1b[<0;300;90M", DecodeStatus::Click, {90, 300}, {}},
      {"left release", "\x1b[<0;12;5m", DecodeStatus::Nothing, {}, {}},
      {"wheel up", "\x1b[<64;12;5M", DecodeStatus::Key, {}, X(72)},
      {"wheel down", "\x1b[<65;12;5M", DecodeStatus::Key, {}, X(80)},
      {"wheel down with Ctrl", "\x1b[<81;12;5M", DecodeStatus::Key, {}, X(80)},
      {"middle press", "\x1b[<1;12;5M", DecodeStatus::Nothing, {}, {}},
      {"right press", "\x1b[<2;12;5M", DecodeStatus::Nothing, {}, {}},
      {"motion with the left button down", "\x1b[<32;12;5M", DecodeStatus::Nothing, {}, {}},
      {"motion without a button", "\x1b[<35;12;5M", DecodeStatus::Nothing, {}, {}},
      {"two numbers", "\x1b[<0;12M", DecodeStatus::Nothing, {}, {}},
      {"four numbers", "\x1b[<0;12;5;1M", DecodeStatus::Nothing, {}, {}},
      {"column 0", "\x1b[<0;0;5M", DecodeStatus::Nothing, {}, {}},
      {"a wrong final", "\x1b[<0;12;5A", DecodeStatus::Nothing, {}, {}},
      {"an overlong number", "\x1b[<0;12345678901;5M", DecodeStatus::Nothing, {}, {}},
  };
  for (const Report& r : table) {
    ScriptedByteSource src(r.bytes + "x");
    Decoded d = DecodeKey(src, -1, 25);
    EXPECT_EQ(d.status, r.status) << r.what;
    if (r.status == DecodeStatus::Click) {
      EXPECT_EQ(d.at, r.at) << r.what;
    }
    if (r.status == DecodeStatus::Key) {
      EXPECT_EQ(d.key, r.key) << r.what;
    }
    EXPECT_EQ(Show(DecodeAll(src)), "120") << r.what;
  }
  // A report cut off by a control byte is dropped; the byte counts itself.
  ScriptedByteSource cut("\x1b[<0;12\x0dx");
  EXPECT_EQ(Show(DecodeAll(cut)), "13 120");
}

TEST(KeyDecode, EscBracketAndGarbage) {
  RunTable({
      {"a control byte breaks the sequence and counts itself", "\x1b[12\x01x", {C(1), C('x')}},
      {"an Esc breaks the sequence and starts a key", "\x1b[1\x1b[A", {X(72)}},
      {"a non-ASCII byte breaks the sequence", "\x1b[\xc3\xa9", {C(0x82)}},
      {"garbage then a final byte is one unknown sequence", "\x1b[!!#zq", {C('q')}},
  });
}

TEST(KeyDecode, Utf8Letters) {
  RunTable({
      {"e acute is 0x82", "\xc3\xa9", {C(0x82)}},
      {"German letters", "\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f", {C(0x84), C(0x94), C(0x81), C(0xE1)}},
      {"box drawing from a three-byte sequence", "\xe2\x94\x80", {C(0xC4)}},
      {"a character CP437 lacks is dropped",
       "\xe2\x82\xac"
       "a",
       {C('a')}},
      {"a four-byte character is dropped",
       "\xf0\x9f\x98\x80"
       "a",
       {C('a')}},
      {"a picture of a control byte does not become a Ctrl key",
       "\xe2\x98\xba"
       "a",
       {C('a')}},
      {"a stray continuation byte is dropped",
       "\x80"
       "a",
       {C('a')}},
      {"an overlong encoding is dropped",
       "\xc0\xaf"
       "a",
       {C('a')}},
      {"a cut-off character keeps the byte after it",
       "\xc3"
       "a",
       {C('a')}},
  });
}

TEST(KeyDecode, LoneEscWaitsForTheDelay) {
  struct Timing {
    const char* what;
    int afterMs;  // when the byte after Esc arrives
    int escDelayMs;
    std::vector<Key> keys;
  };
  const std::vector<Timing> table = {
      {"a byte within the delay makes Alt+x", 10, 25, {X(45)}},
      {"a byte after the delay is a key of its own", 40, 25, {C(27), C('x')}},
      {"ESCDELAY lengthens the wait", 40, 100, {X(45)}},
      {"ESCDELAY 0 makes Esc act at once", 1, 0, {C(27), C('x')}},
  };
  for (const Timing& t : table) {
    ScriptedByteSource src;
    src.Add("\x1b");
    src.Add("x", t.afterMs);
    EXPECT_EQ(Show(DecodeAll(src, t.escDelayMs)), Show(t.keys)) << t.what;
  }
}

TEST(KeyDecode, LoneEscIsTakenAfterTheDelayWithoutMoreInput) {
  ScriptedByteSource src("\x1b");
  Decoded d = DecodeKey(src, 0, 25);
  EXPECT_EQ(d.status, DecodeStatus::Key);
  EXPECT_EQ(d.key, C(27));
  EXPECT_EQ(src.NowMs(), 25);
}

TEST(KeyDecode, CutOffIntroducersAreAltKeys) {
  RunTable({
      {"ESC [ alone is Alt+[", "\x1b[", {X(26)}},
      {"ESC O alone is Alt+O", "\x1bO", {X(24)}},
  });
}

// Delete in the keypad-transmit mode is CSI 3 ~ everywhere; an unmodified
// CSI P to S is read as the key the terminal's terminfo entry names with it
// (st sends CSI P for Delete outside that mode), and as no key where none.
TEST(KeyDecode, UnmodifiedCsiPToSAreTheKeysTerminfoNames) {
  TerminfoKeys xterm{{"\x1bOP", "\x1bOQ", "\x1bOR", "\x1bOS"}, "\x1b[3~"};
  TerminfoKeys csiF{{"\x1b[P", "\x1b[Q", "\x1b[R", "\x1b[S"}, "\x1b[3~"};
  TerminfoKeys stNormal{{"\x1bOP", "\x1bOQ", "\x1bOR", "\x1bOS"}, "\x1b[P"};
  struct NamedCase {
    const char* what;
    const TerminfoKeys& names;
    const char* bytes;
    DecodeStatus status;
    Key key;
  };
  const NamedCase cases[] = {
      {"Delete", xterm, "\x1b[3~", DecodeStatus::Key, X(83)},
      {"Delete where CSI P is F1", csiF, "\x1b[3~", DecodeStatus::Key, X(83)},
      {"CSI P, F1 as SS3 P", xterm, "\x1b[P", DecodeStatus::Nothing, Key{}},
      {"CSI S, F4 as SS3 S", xterm, "\x1b[S", DecodeStatus::Nothing, Key{}},
      {"CSI P as kf1", csiF, "\x1b[P", DecodeStatus::Key, X(59)},
      {"CSI R as kf3", csiF, "\x1b[R", DecodeStatus::Key, X(61)},
      {"CSI P as kdch1", stNormal, "\x1b[P", DecodeStatus::Key, X(83)},
      {"SS3 P is F1 whatever terminfo says", csiF, "\x1bOP", DecodeStatus::Key, X(59)},
      {"Shift+F1 keeps its parameters", xterm, "\x1b[1;2P", DecodeStatus::Key, X(84)},
  };
  for (const NamedCase& c : cases) {
    ScriptedByteSource src(c.bytes);
    Decoded d = DecodeKey(src, 0, 25, c.names);
    EXPECT_EQ(d.status, c.status) << c.what;
    if (c.status == DecodeStatus::Key) {
      EXPECT_EQ(d.key, c.key) << c.what;
    }
    EXPECT_TRUE(src.Empty()) << c.what;
  }
}

TEST(KeyDecode, NoInputWhenNothingCame) {
  ScriptedByteSource src;
  src.Add("a", 500);
  EXPECT_EQ(DecodeKey(src, 100, 25).status, DecodeStatus::NoInput);
  Decoded d = DecodeKey(src, 1000, 25);
  EXPECT_EQ(d.status, DecodeStatus::Key);
  EXPECT_EQ(d.key, C('a'));
}

TEST(KeyDecode, SwallowedInputReportsNothingRatherThanNoInput) {
  // The backend's key wait goes on after Nothing; it must not mistake a
  // mouse release for a wait that timed out.
  ScriptedByteSource src("\x1b[<0;1;1m");
  EXPECT_EQ(DecodeKey(src, 0, 25).status, DecodeStatus::Nothing);
  EXPECT_EQ(DecodeKey(src, 0, 25).status, DecodeStatus::NoInput);
}

TEST(KeyDecode, EscDelayFromTheEnvironmentValue) {
  struct Value {
    const char* value;
    int ms;
  };
  const std::vector<Value> table = {
      {nullptr, 25}, {"", 25}, {"100", 100}, {"0", 0}, {"abc", 25}, {"10x", 25}, {"-5", 25},
  };
  for (const Value& v : table) EXPECT_EQ(EscDelayFrom(v.value), v.ms) << (v.value ? v.value : "unset");
}

TEST(KeyDecode, AltScanCodesFollowThePcTable) {
  const std::string_view rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  const int starts[] = {16, 30, 44};
  for (int r = 0; r < 3; ++r)
    for (size_t i = 0; i < rows[r].size(); ++i)
      EXPECT_EQ(AltScanOf(static_cast<uint8_t>(rows[r][i])), starts[r] + static_cast<int>(i)) << rows[r][i];
  EXPECT_EQ(AltScanOf('!'), 0);
}

}  // namespace
}  // namespace screen
