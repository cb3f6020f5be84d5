// Tests of the terminal backend. The small-terminal message, the causes
// of no session and the memory figure are checked as plain functions. The
// rest runs the backend for real in a child process on a pseudo-terminal:
// what it sends, what it reads, and that the terminal's modes are back as
// they were when it ends, is stopped or the terminal goes away. The child
// marks points in its output with an APC string no terminal output of
// ncurses contains, so the parent can cut the byte stream into the parts
// each step sent.
#include "screen/terminal/terminal_backend.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "support/pty_child.h"

namespace screen {
namespace {

using tintmill::testing::PtyChild;

// ---- small pure helpers ---------------------------------------------------------

TEST(TerminalSize, TooSmallMessageFitsTheTerminal) {
  struct Case {
    int cols, rows;
  };
  for (Case c : std::vector<Case>{{79, 25}, {80, 24}, {20, 10}, {10, 2}, {0, 0}}) {
    auto lines = TooSmallMessage(c.cols, c.rows);
    EXPECT_LE(static_cast<int>(lines.size()), c.rows) << c.cols << "x" << c.rows;
    for (const auto& line : lines) EXPECT_LE(static_cast<int>(line.size()), c.cols) << line;
  }
  auto lines = TooSmallMessage(60, 20);
  std::string all;
  for (const auto& line : lines) all += line + "\n";
  EXPECT_NE(all.find("80x25"), std::string::npos) << all;
  EXPECT_NE(all.find("60x20"), std::string::npos) << all;
  EXPECT_NE(all.find("Ctrl+C ends TINTMILL."), std::string::npos) << all;
}

TEST(TerminalSize, TheRequestToGrowIsXtermsWindowSizeRequest) {
  EXPECT_EQ(WindowSizeRequest(25, 80), "\x1b[8;25;80t");
  EXPECT_EQ(WindowSizeRequest(25, 132), "\x1b[8;25;132t");
}

TEST(TerminalType, EachCauseHasItsOwnMessage) {
  struct Case {
    NoSessionCause cause;
    const char* says;
  } cases[] = {
      {NoSessionCause::InputNotTerminal, "standard input is not a terminal"},
      {NoSessionCause::OutputNotTerminal, "standard output is not a terminal"},
      {NoSessionCause::TermUnset, "TERM is not set"},
      {NoSessionCause::TermUnknown, "the terminal type 'vt999' (TERM) has no terminfo entry; the ncurses-term package"},
      {NoSessionCause::NoTerminfo, "no terminfo database"},
      {NoSessionCause::NoCursorAddressing, "the terminal type 'vt999' (TERM) cannot move the cursor"},
  };
  for (const Case& c : cases) {
    std::string line = NoSessionMessage(c.cause, "vt999");
    EXPECT_NE(line.find(c.says), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << "one line";
  }
  // TERM is the user's own string: its escape bytes show in caret form.
  EXPECT_NE(NoSessionMessage(NoSessionCause::TermUnknown, "vt\x1b[2J\n").find("type 'vt^[[2J^J' (TERM)"),
            std::string::npos);
}

TEST(TerminalMemory, FigureIsMemAvailableCappedAtThreeDigits) {
  struct Case {
    const char* meminfo;
    long kib;
    int figure;
  };
  const std::vector<Case> table = {
      {"MemTotal:       16307444 kB\nMemFree:          123 kB\nMemAvailable:   8204880 kB\n", 8204880, 999},
      {"MemAvailable:        512 kB\n", 512, 512},
      {"MemAvailable:          0 kB\n", 0, 0},
      {"MemTotal: 1 kB\nMemFree: 2 kB\n", -1, 999},
      {"", -1, 999},
  };
  for (const Case& c : table) {
    EXPECT_EQ(MemAvailableKiB(c.meminfo), c.kib) << c.meminfo;
    EXPECT_EQ(FreeMemoryFigure(MemAvailableKiB(c.meminfo)), c.figure) << c.meminfo;
  }
}

// ---- the backend on a pseudo-terminal --------------------------------------------

void Mark(int n) {
  std::string m = "\x1b_M" + std::to_string(n) + "\x1b\\";
  if (write(1, m.data(), m.size()) < 0) _exit(90);
}
std::string MarkText(int n) { return "\x1b_M" + std::to_string(n) + "\x1b\\"; }

bool SameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag && a.c_cflag == b.c_cflag;
}

// The bold flag and the colours in force at a position of the output, by
// the SGR sequences before it (-1: the terminal's default colour).
struct Sgr {
  bool bold = false;
  int fg = -1, bg = -1;
  friend bool operator==(const Sgr&, const Sgr&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Sgr& s) {
    return os << (s.bold ? "bold " : "") << s.fg << " on " << s.bg;
  }
};

Sgr SgrBefore(const std::string& out, size_t end) {
  Sgr s;
  size_t at = 0;
  while ((at = out.find("\x1b[", at)) != std::string::npos && at < end) {
    size_t p = at + 2;
    while (p < end && (std::isdigit(static_cast<unsigned char>(out[p])) || out[p] == ';')) ++p;
    if (p < end && out[p] == 'm') {
      std::vector<int> params;
      std::string body = out.substr(at + 2, p - at - 2);
      if (body.empty()) params.push_back(0);
      size_t q = 0;
      while (q <= body.size() && !body.empty()) {
        size_t semi = body.find(';', q);
        if (semi == std::string::npos) semi = body.size();
        params.push_back(semi > q ? std::stoi(body.substr(q, semi - q)) : 0);
        q = semi + 1;
      }
      for (int v : params) {
        if (v == 0)
          s = Sgr{};
        else if (v == 1)
          s.bold = true;
        else if (v == 22)
          s.bold = false;
        else if (v >= 30 && v <= 37)
          s.fg = v - 30;
        else if (v >= 90 && v <= 97)
          s.fg = v - 90 + 8;
        else if (v == 39)
          s.fg = -1;
        else if (v >= 40 && v <= 47)
          s.bg = v - 40;
        else if (v >= 100 && v <= 107)
          s.bg = v - 100 + 8;
        else if (v == 49)
          s.bg = -1;
      }
    }
    at = p;
  }
  return s;
}

Video TestScreen() {
  Video v;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) v.at({r, c}) = Cell{static_cast<uint8_t>('a' + (r * 7 + c) % 26), 0x17};
  const std::string hello = "HELLO";
  for (size_t i = 0; i < hello.size(); ++i)
    v.at({1, static_cast<int>(i) + 1}) = Cell{static_cast<uint8_t>(hello[i]), 0x1E};
  v.at({25, 80}) = Cell{0xDB, 0x4F};
  v.cursorShape = CursorShape::Hidden;
  return v;
}

std::string Between(const std::string& out, int a, int b) {
  size_t from = out.find(MarkText(a));
  size_t to = out.find(MarkText(b));
  if (from == std::string::npos || to == std::string::npos || to < from) return "<marks missing>";
  from += MarkText(a).size();
  return out.substr(from, to - from);
}

TEST(TerminalSession, SendsOnlyWhatChangedReadsKeysAndRestoresTheTerminal) {
  PtyChild child("xterm-256color", 80, 25, [] {
    termios before{};
    tcgetattr(0, &before);
    TerminalBackend backend;
    if (!backend.StartSession()) return 10;
    Video v = TestScreen();
    backend.Present(v);
    Mark(1);
    v.at({12, 40}) = Cell{'B', 0x1E};
    backend.Present(v);
    Mark(2);
    backend.Present(v);
    Mark(3);
    auto up = backend.WaitKey(10000);
    auto x = backend.WaitKey(10000);
    auto ctrlC = backend.WaitKey(10000);
    auto e = backend.WaitKey(10000);
    backend.EndSession();
    backend.EndSession();
    Mark(4);
    termios after{};
    tcgetattr(0, &after);
    if (!up || *up != Key{0, 72}) return 11;
    if (!x || *x != Key{'x', 0}) return 12;
    if (!ctrlC || *ctrlC != Key{3, 0}) return 13;
    if (!e || *e != Key{0x82, 0}) return 14;
    if (!SameModes(before, after)) return 15;
    return 0;
  });
  ASSERT_TRUE(child.Started());
  ASSERT_NE(child.ReadUntil(MarkText(3)), std::string::npos) << child.Output();
  ASSERT_TRUE(child.Send("\x1b[Ax\x03\xc3\xa9"));
  child.ReadToEnd();
  EXPECT_EQ(child.Wait(), 0) << child.Output();
  const std::string& out = child.Output();

  std::string first = out.substr(0, out.find(MarkText(1)));
  EXPECT_NE(first.find("\x1b[?1049h"), std::string::npos) << "the alternate screen";
  EXPECT_NE(first.find("HELLO"), std::string::npos);
  EXPECT_NE(first.find("\xe2\x96\x88"), std::string::npos) << "0xDB is drawn as its glyph";

  std::string one = Between(out, 1, 2);
  size_t b = one.find('B');
  ASSERT_NE(b, std::string::npos) << one;
  EXPECT_EQ(SgrBefore(one, b), (Sgr{false, 11, 4})) << "PC yellow on blue is curses 11 on 4";
  // One move, the colours and the character: a fraction of what the whole
  // screen cost.
  EXPECT_LT(one.size(), 50u) << one;
  EXPECT_LT(one.size() * 20, first.size()) << one;
  EXPECT_EQ(Between(out, 2, 3), "") << "nothing changed, nothing is sent";

  std::string leaving = Between(out, 3, 4);
  EXPECT_NE(leaving.find("\x1b[?1049l"), std::string::npos) << "the alternate screen is left";
  EXPECT_NE(leaving.find("\x1b[?25h"), std::string::npos) << "the cursor is shown again";
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

TEST(TerminalSession, TheScreenIsClearedOnceAndOnlyWhereTheFrameDoesNotReach) {
  struct Case {
    const char* term;
    int cols, rows;
    size_t clears;                       // "clear" sent (the terminal clears in the colour in force: bce)
    size_t blanksAtLeast, blanksAtMost;  // blank cells written (the test screen has none)
  };
  const std::vector<Case> table = {
      {"xterm-256color", 80, 25, 1, 0, 0},
      {"tmux-256color", 80, 25, 0, 0, 0},  // no bce: the frame alone covers the screen
      {"xterm-256color", 100, 30, 1, 0, 0},
      // ncurses clears with blanks, for the cells beyond the frame.
      {"tmux-256color", 100, 30, 0, 100 * 30 - 80 * 25, 100 * 30 + 80},
  };
  for (const Case& c : table) {
    PtyChild child(c.term, c.cols, c.rows, [] {
      TerminalBackend backend;
      if (!backend.StartSession()) return 10;
      backend.Present(TestScreen());
      Mark(1);
      backend.EndSession();
      return 0;
    });
    ASSERT_TRUE(child.Started());
    child.ReadToEnd();
    EXPECT_EQ(child.Wait(), 0) << c.term;
    std::string first = child.Output().substr(0, child.Output().find(MarkText(1)));
    std::string where = std::string(c.term) + " " + std::to_string(c.cols) + "x" + std::to_string(c.rows);
    EXPECT_EQ(Count(first, "\x1b[2J"), c.clears) << where;
    EXPECT_GE(Count(first, " "), c.blanksAtLeast) << where;
    EXPECT_LE(Count(first, " "), c.blanksAtMost) << where;
    EXPECT_NE(first.find("HELLO"), std::string::npos) << where;
  }
}

TEST(TerminalSession, EightColourTerminalShowsBrightAsBoldNeverBlackOnBlack) {
  PtyChild child("screen", 80, 25, [] {
    TerminalBackend backend;
    if (!backend.StartSession()) return 10;
    Video v;
    for (Cell& c : v.cells) c = Cell{' ', 0x00};
    const uint8_t attrs[] = {0x0E, 0x0F, 0x09, 0x1F, 0x4E, 0x08};
    for (int i = 0; i < 6; ++i) v.at({1, 1 + 2 * i}) = Cell{static_cast<uint8_t>('a' + i), attrs[i]};
    backend.Present(v);
    Mark(1);
    backend.EndSession();
    return 0;
  });
  ASSERT_TRUE(child.Started());
  child.ReadToEnd();
  EXPECT_EQ(child.Wait(), 0);
  std::string shown = child.Output().substr(0, child.Output().find(MarkText(1)));
  struct Want {
    char ch;
    Sgr sgr;
  };
  // ANSI colour numbers: 3 is brown/yellow, 7 white, 4 blue, 1 red.
  const std::vector<Want> table = {
      {'a', {true, 3, 0}}, {'b', {true, 7, 0}}, {'c', {true, 4, 0}},
      {'d', {true, 7, 4}}, {'e', {true, 3, 1}}, {'f', {true, 0, 0}},
  };
  for (const Want& w : table) {
    size_t at = shown.find(w.ch);
    ASSERT_NE(at, std::string::npos) << w.ch;
    EXPECT_EQ(SgrBefore(shown, at), w.sgr) << w.ch;
  }
}

TEST(TerminalSession, ASmallTerminalHoldsUntilItIsLargeEnough) {
  PtyChild child("xterm-256color", 60, 20, [] {
    TerminalBackend backend;
    if (!backend.StartSession()) return 10;
    backend.Present(TestScreen());
    Mark(1);
    // Keys typed while the terminal is too small are not delivered.
    std::optional<Key> key;
    // Each empty pass is marked, so the test knows when a typed key has
    // certainly been seen (and dropped).
    while (!(key = backend.WaitKey(20)) && backend.PendingSignal() == 0) Mark(3);
    Mark(2);
    backend.EndSession();
    return key && *key == Key{'y', 0} ? 0 : 11;
  });
  ASSERT_TRUE(child.Started());
  size_t at = child.ReadUntil(MarkText(1));
  ASSERT_NE(at, std::string::npos) << child.Output();
  std::string small = child.Output().substr(0, at);
  EXPECT_NE(small.find("80x25"), std::string::npos) << small;
  EXPECT_EQ(small.find("HELLO"), std::string::npos) << "nothing of the screen is drawn";
  ASSERT_TRUE(child.Send("x"));
  // Let the child pass its wait twice with the x there, then enlarge it.
  ASSERT_TRUE(child.InputTaken());
  size_t pass = child.ReadUntil(MarkText(3), child.Output().size());
  ASSERT_NE(pass, std::string::npos);
  ASSERT_NE(child.ReadUntil(MarkText(3), pass), std::string::npos);
  winsize ws{};
  ws.ws_col = 80;
  ws.ws_row = 25;
  ioctl(child.Master(), TIOCSWINSZ, &ws);
  ASSERT_TRUE(child.Send("y"));
  child.ReadToEnd();
  EXPECT_EQ(child.Wait(), 0) << child.Output();
  EXPECT_NE(Between(child.Output(), 1, 2).find("HELLO"), std::string::npos) << "repainted when large enough";
}

TEST(TerminalSession, TerminatingSignalEndsTheKeyWait) {
  PtyChild child("xterm-256color", 80, 25, [] {
    termios before{};
    tcgetattr(0, &before);
    TerminalBackend backend;
    if (!backend.StartSession()) return 10;
    backend.Present(TestScreen());
    Mark(1);
    auto key = backend.WaitKey(30000);
    int sig = backend.PendingSignal();
    backend.EndSession();
    termios after{};
    tcgetattr(0, &after);
    if (key) return 11;
    if (sig != SIGTERM) return 12;
    if (!SameModes(before, after)) return 13;
    return 0;
  });
  ASSERT_TRUE(child.Started());
  ASSERT_NE(child.ReadUntil(MarkText(1)), std::string::npos);
  kill(child.Pid(), SIGTERM);
  child.ReadToEnd();
  EXPECT_EQ(child.Wait(), 0) << child.Output();
}

// Whether the terminal holds input nobody read, as the shell would find
// it: in raw mode, so a report without a line end counts too.
bool InputLeft() {
  termios modes{};
  if (tcgetattr(0, &modes) != 0) return true;
  termios raw = modes;
  cfmakeraw(&raw);
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  tcsetattr(0, TCSANOW, &raw);
  pollfd p{0, POLLIN, 0};
  bool left = poll(&p, 1, 0) > 0 && (p.revents & POLLIN) != 0;
  tcsetattr(0, TCSANOW, &modes);
  return left;
}

// A click's release report comes a few milliseconds after its press, when
// the program may be ending on that press already: whichever way it ends,
// the report is read and dropped with the mouse reporting off, and nothing
// is left for the shell.
TEST(TerminalSession, AClicksLateReleaseIsNotLeftForTheShell) {
  for (bool byExit : {false, true}) {
    SCOPED_TRACE(byExit ? "left at exit" : "ended by the program");
    PtyChild child("xterm-256color", 80, 25, [byExit] {
      std::atexit([] {
        usleep(20000);
        if (InputLeft()) _exit(20);
      });
      TerminalBackend backend;
      if (!backend.StartSession()) return 10;
      backend.Present(TestScreen());
      Mark(1);
      auto key = backend.WaitKey(10000);
      auto click = backend.TakeClick();
      if (key || !click || *click != Pos{14, 36}) return 11;
      if (byExit) std::exit(0);
      backend.EndSession();
      return 0;
    });
    ASSERT_TRUE(child.Started());
    ASSERT_NE(child.ReadUntil(MarkText(1)), std::string::npos);
    ASSERT_TRUE(child.Send("\x1b[<0;36;14M"));
    ASSERT_TRUE(child.InputTaken());
    usleep(5000);
    ASSERT_TRUE(child.Send("\x1b[<0;36;14m"));
    child.ReadToEnd();
    EXPECT_EQ(child.Wait(), 0) << "20: the release was left for the shell";
  }
}

TEST(TerminalSession, AClosedTerminalCountsAsHangUp) {
  PtyChild child("xterm-256color", 80, 25, [] {
    TerminalBackend backend;
    if (!backend.StartSession()) return 10;
    // Not the kernel's hang-up signal: the dead terminal itself must end the wait.
    signal(SIGHUP, SIG_IGN);
    backend.Present(TestScreen());
    Mark(1);
    auto key = backend.WaitKey(30000);
    int sig = backend.PendingSignal();
    backend.EndSession();
    if (key) return 11;
    return sig == SIGHUP ? 0 : 12;
  });
  ASSERT_TRUE(child.Started());
  ASSERT_NE(child.ReadUntil(MarkText(1)), std::string::npos);
  child.CloseMaster();
  EXPECT_EQ(child.Wait(), 0);
}

// The keypad-transmit mode (xterm-256color's smkx and rmkx) goes with the
// session, as the mouse reporting does: on with its first frame, off at
// every way out of it, after the last frame.
TEST(TerminalSession, KeypadTransmitModeIsOnWithTheSessionAndOffAtEveryWayOut) {
  const std::string smkx = "\x1b[?1h\x1b=", rmkx = "\x1b[?1l\x1b>";
  enum class Way { End, Exit, FatalSignal };
  struct Case {
    Way way;
    const char* name;
  };
  for (const Case& c :
       {Case{Way::End, "ended"}, Case{Way::Exit, "left at exit"}, Case{Way::FatalSignal, "a fatal signal"}}) {
    SCOPED_TRACE(c.name);
    PtyChild child("xterm-256color", 80, 25, [&c] {
      TerminalBackend backend;
      if (!backend.StartSession()) return 10;
      backend.Present(TestScreen());
      Mark(1);
      if (c.way == Way::Exit) std::exit(0);
      if (c.way == Way::FatalSignal) raise(SIGUSR1);
      backend.EndSession();
      return 0;
    });
    ASSERT_TRUE(child.Started());
    child.ReadToEnd();
    int code = child.Wait();
    EXPECT_EQ(code, c.way == Way::FatalSignal ? -1 : 0);
    const std::string& out = child.Output();
    size_t mark = out.find(MarkText(1));
    ASSERT_NE(mark, std::string::npos) << out;
    size_t on = out.find(smkx);
    EXPECT_LT(on, out.find("HELLO")) << "on with the first frame";
    EXPECT_NE(out.find(rmkx, mark), std::string::npos) << "off at the end";
    EXPECT_EQ(out.find(smkx, mark), std::string::npos);
  }
}

TEST(TerminalSession, StopLeavesTheSessionAndContinueRepaints) {
  // The child leads its own session, so the kernel discards the stop itself
  // (an orphaned process group); what is seen is the session left before
  // stopping and entered again after it, as when a shell continues the job.
  PtyChild child("xterm-256color", 80, 25, [] {
    TerminalBackend backend;
    if (!backend.StartSession()) return 10;
    backend.Present(TestScreen());
    Mark(1);
    auto key = backend.WaitKey(30000);
    Mark(2);
    backend.EndSession();
    return key && *key == Key{'q', 0} ? 0 : 11;
  });
  ASSERT_TRUE(child.Started());
  size_t at = child.ReadUntil(MarkText(1));
  ASSERT_NE(at, std::string::npos);
  termios modes{};
  tcgetattr(child.Master(), &modes);
  EXPECT_EQ(modes.c_lflag & (ICANON | ECHO), 0u) << "raw while the session runs";
  kill(child.Pid(), SIGTSTP);
  size_t left = child.ReadUntil("\x1b[?1049l", at);
  ASSERT_NE(left, std::string::npos) << "the session is left before stopping";
  EXPECT_NE(child.Output().substr(at, left - at).find("\x1b[?1l\x1b>"), std::string::npos) << "keypad mode off";
  size_t back = child.ReadUntil("HELLO", left);
  ASSERT_NE(back, std::string::npos) << "repainted after continuing";
  EXPECT_NE(child.Output().substr(left, back - left).find("\x1b[?1049h"), std::string::npos);
  ASSERT_NE(child.ReadUntil("\x1b[?1h\x1b=", back), std::string::npos) << "keypad mode on again";
  kill(child.Pid(), SIGCONT);
  EXPECT_NE(child.ReadUntil("HELLO", back), std::string::npos) << "SIGCONT alone repaints too";
  ASSERT_TRUE(child.Send("q"));
  child.ReadToEnd();
  EXPECT_EQ(child.Wait(), 0) << child.Output();
}

}  // namespace
}  // namespace screen
