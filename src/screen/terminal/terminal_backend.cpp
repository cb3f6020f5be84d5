// The ncursesw terminal backend. ncurses sets the terminal up (terminfo,
// modes, the alternate screen, clearing, the cursor's shape, the bell); the
// cells are sent by the cell encoder with the control strings terminfo gives
// (terminfo.h), because ncurses' own update resets the attributes at the end
// of every update, sends both colours for every change of either and writes
// unchanged cells in other colours to save a cursor move, which made a
// keystroke cost a third more than it need. Keys are read as raw bytes from
// standard input with poll() and decoded by the key decoder, because
// ncurses' own keypad decoding knows only the one terminal TERM names and
// waits a full second after a lone Esc. The signal handlers (signals.h) only
// note what came; the backend acts on it in its main flow, where calling
// curses is safe.
#include "screen/terminal/terminal_backend.h"

// curses.h names a struct "screen", like this program's namespace; the tag is
// renamed while it is read. It is only ever used through pointers, so the
// library sees no difference.
#define screen curses_screen
#include <curses.h>
#undef screen
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <exception>
#include <string_view>
#include <utility>

#include "os/fatal_signals.h"
#include "screen/console_text.h"
#include "screen/cp437.h"
#include "screen/keydecode.h"
#include "screen/terminal/signals.h"
#include "screen/terminal/terminfo.h"

#if defined(__SANITIZE_ADDRESS__)
// ncurses' newterm does not free the screen it began when it fails (on a
// TERM without an entry); the start is refused and the program ends right
// after. The leak checker of a sanitizer build is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:new_prescr\n"; }
#endif

namespace screen {

// ---- the pure parts -----------------------------------------------------------

std::vector<std::string> TooSmallMessage(int cols, int rows) {
  std::vector<std::string> lines = {
      "TINTMILL needs a terminal of",
      "at least 80x25 characters;",
      "this one is " + std::to_string(std::max(0, cols)) + "x" + std::to_string(std::max(0, rows)) + ".",
      "Please make it larger;",
      "Ctrl+C ends TINTMILL.",
  };
  if (rows < static_cast<int>(lines.size())) lines.resize(static_cast<size_t>(std::max(0, rows)));
  for (auto& line : lines)
    if (static_cast<int>(line.size()) > cols) line.resize(static_cast<size_t>(std::max(0, cols)));
  return lines;
}

std::string WindowSizeRequest(int rows, int cols) {
  return "\x1b[8;" + std::to_string(rows) + ";" + std::to_string(cols) + "t";
}

std::string NoSessionMessage(NoSessionCause cause, std::string_view term) {
  std::string name = Quoted(term);
  switch (cause) {
    case NoSessionCause::InputNotTerminal: return "TINTMILL needs a terminal: standard input is not a terminal";
    case NoSessionCause::OutputNotTerminal: return "TINTMILL needs a terminal: standard output is not a terminal";
    case NoSessionCause::TermUnset:
      return "TINTMILL needs a terminal: TERM is not set, so the terminal's type is not known";
    case NoSessionCause::TermUnknown:
      return "TINTMILL needs a terminal: the terminal type '" + name +
             "' (TERM) has no terminfo entry; the ncurses-term package has more terminal types";
    case NoSessionCause::NoTerminfo:
      return "TINTMILL needs a terminal: no terminfo database is found for the terminal type '" + name + "' (TERM)";
    case NoSessionCause::NoCursorAddressing:
      return "TINTMILL needs a full-screen terminal: the terminal type '" + name + "' (TERM) cannot move the cursor";
  }
  return "TINTMILL needs a terminal";
}

long MemAvailableKiB(std::string_view meminfo) {
  constexpr std::string_view kKey = "MemAvailable:";
  size_t at = 0;
  while (at < meminfo.size()) {
    size_t end = meminfo.find('\n', at);
    if (end == std::string_view::npos) end = meminfo.size();
    std::string_view line = meminfo.substr(at, end - at);
    if (line.substr(0, kKey.size()) == kKey) {
      std::string rest(line.substr(kKey.size()));
      char* stop = nullptr;
      long kib = std::strtol(rest.c_str(), &stop, 10);
      if (stop == rest.c_str() || kib < 0) return -1;
      return kib;
    }
    at = end + 1;
  }
  return -1;
}

int FreeMemoryFigure(long availableKiB) {
  if (availableKiB < 0) return 999;  // unknown: the machine is no DOS box
  return static_cast<int>(std::min(999L, availableKiB));
}

// ---- the session ------------------------------------------------------------------

namespace {

// xterm's mouse reporting of presses and releases, in the SGR form: on for the
// session, off whenever it is left (a terminal left reporting the mouse
// types its reports into the shell).
constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1000l";

int64_t MonotonicMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// The text of a small file of /proc or /sys; empty when it cannot be read.
// Read with plain calls: a file stream would set up the C++ streams and
// their locale at the first status line, which cost more than the rest of
// its painting.
std::string ReadSmallFile(const char* path) {
  std::string text;
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char buf[4096];
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      text.clear();
      break;
    }
    text.append(buf, static_cast<size_t>(n));
  }
  close(fd);
  return text;
}

// What the program's cgroup still lets it have, in KiB, or -1 when unlimited.
// What is used is read only when there is a limit.
long CgroupRoomKiB() {
  std::string max = ReadSmallFile("/sys/fs/cgroup/memory.max");
  if (max.empty() || max.compare(0, 3, "max") == 0) return -1;
  long long limit = std::atoll(max.c_str());
  if (limit <= 0) return -1;
  std::string current = ReadSmallFile("/sys/fs/cgroup/memory.current");
  if (current.empty()) return -1;
  long long used = std::atoll(current.c_str());
  return static_cast<long>(std::max(0LL, limit - used) / 1024);
}

// Takes the user's locale. Without one (none set, C or POSIX, or one that
// is not installed) C.UTF-8 is taken, so the glyphs are drawn in UTF-8 as
// the console text is written. Gives the charset the glyphs are drawn in.
const ConsoleCharset& UseLocale() {
  const ConsoleCharset& charset = TheConsoleCharset();
  std::setlocale(LC_ALL, "");
  if (charset.IsUtf8()) {
    const char* codeset = nl_langinfo(CODESET);
    if (codeset == nullptr || std::strcmp(codeset, "UTF-8") != 0) std::setlocale(LC_ALL, "C.UTF-8");
  }
  return charset;
}

}  // namespace

// The terminal's size now, from standard output; false when it is not known.
bool TerminalSize(int& rows, int& cols) {
  winsize ws{};
  if (ioctl(1, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0) return false;
  rows = ws.ws_row;
  cols = ws.ws_col;
  return true;
}

// ---- the backend --------------------------------------------------------------------

struct TerminalBackend::Impl {
  curses_screen* screen = nullptr;
  bool inSession = false;
  bool hangup = false;
  int escDelayMs = 25;
  SessionSignals signals;

  std::deque<uint8_t> input;  // bytes read from the terminal, not yet decoded
  std::deque<Key> kept;       // keys that ended a delay, for the next key wait
  std::optional<Pos> click;   // a click read instead of a key, for TakeClick

  Video wanted;  // what the kit last asked to show
  bool haveWanted = false;
  Video shown;  // what was last sent to the terminal
  bool shownValid = false;
  std::unique_ptr<CellEncoder> encoder;
  std::string out;  // the bytes of one update
  // Bytes that go out with the next update, ahead of its cells (the clear of
  // a repaint, the mouse reporting turned on), so a frame is one write.
  std::string lead;
  bool encoderSent = false;  // the encoder wrote since ncurses last did
  bool cursesSetUp = false;  // ncurses has sent nothing since it set the terminal up
  bool tooSmall = false;
  bool tooSmallShown = false;
  int cursorVisible = -1;    // as last sent; -1: not known
  std::string cnorm, civis;  // what shows and hides the cursor
  // The modes the session turns on and off: the mouse reporting and the
  // keypad-transmit mode (smkx, rmkx), in which Delete, Insert and the
  // keypad's Enter send what terminfo names for them.
  std::string modesOn, modesOff;
  TerminfoKeys keyNames;  // the keys the decoder reads as terminfo names them
  std::string whyNot;     // why the last StartSession failed

  // The size asked for when the session began on a terminal smaller than
  // 80x25, and the size it had then.
  bool sizeAsked = false;
  int oldRows = 0, oldCols = 0, askedRows = 0, askedCols = 0;

  struct Input : ByteSource {
    Impl* impl = nullptr;
    int GetByte(int timeoutMs) override {
      if (!impl->Fill(timeoutMs, false)) return -1;
      uint8_t b = impl->input.front();
      impl->input.pop_front();
      return b;
    }
    void Unget(uint8_t byte) override { impl->input.push_front(byte); }
  } source;

  Impl() { source.impl = this; }

  bool Terminating() const { return TerminatingSignal() != 0 || hangup; }

  // Waits up to timeoutMs (negative: without end) until input bytes are
  // there. A terminating signal or a closed terminal ends the wait; with
  // anyEvent a resize, stop or continue ends it too.
  bool Fill(int timeoutMs, bool anyEvent) {
    if (!input.empty()) return true;
    int64_t deadline = timeoutMs < 0 ? -1 : MonotonicMs() + timeoutMs;
    while (true) {
      if (Terminating() || (anyEvent && SessionEventsPending())) return false;
      int wait = deadline < 0 ? -1 : static_cast<int>(std::max<int64_t>(0, deadline - MonotonicMs()));
      pollfd fds[2] = {{0, POLLIN, 0}, {WakeFd(), POLLIN, 0}};
      int n = poll(fds, WakeFd() >= 0 ? 2 : 1, wait);
      if (n < 0 && errno != EINTR && errno != EAGAIN) {
        hangup = true;  // nothing more will come from this terminal
        return false;
      }
      if (n > 0 && (fds[1].revents & POLLIN)) DrainWake();
      // A resize noted now must be served before the bytes typed after it.
      if (Terminating() || (anyEvent && SessionEventsPending())) return false;
      if (n > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL))) {
        uint8_t buf[256];
        ssize_t got = read(0, buf, sizeof buf);
        if (got > 0) {
          // Keys typed while the terminal is too small are dropped as they
          // come, so a resize served later cannot deliver them after all;
          // Ctrl+C, which the message offers, ends the program as SIGINT does.
          if (inSession && tooSmall) {
            if (std::find(buf, buf + got, 0x03) != buf + got) {
              NoteTerminatingSignal(SIGINT);
              return false;
            }
            continue;
          }
          input.insert(input.end(), buf, buf + got);
          return true;
        }
        if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
          // The terminal is gone (end of file, EIO): end as on a hang-up
          // rather than poll a dead descriptor for ever.
          hangup = true;
          return false;
        }
      }
      if (deadline >= 0 && MonotonicMs() >= deadline) return false;
    }
  }

  // ---- output ----

  // Sends the bytes of an update straight to the terminal; ncurses has
  // flushed all of its own output by then.
  static void Send(const std::string& bytes) {
    std::fflush(stdout);
    size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = write(1, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;  // a closed terminal: the key wait notices the hang-up
      done += static_cast<size_t>(n);
    }
  }

  // Before ncurses writes again (the size message, the end of the session):
  // what waits for the next update, then, when the encoder wrote since
  // ncurses did, the plain attribute and the cursor where ncurses believes
  // it is; with showCursor, the cursor shown after that.
  void HandBackToCurses(bool showCursor = false) {
    if (!encoder) return;
    out.assign(lead);
    lead.clear();
    if (encoderSent) {
      encoder->Plain(out);
      encoder->MoveTo(std::max(0, getcury(curscr)), std::max(0, getcurx(curscr)), out);
    }
    if (showCursor) SetCursor(1, out);
    Send(out);
    encoder->Forget();
    encoderSent = false;
  }

  void SendLead() {
    Send(lead);
    lead.clear();
  }

  // Appends what shows (1) or hides (0) the cursor, unless it is so. The
  // backend sends it with the cells rather than through curs_set, which
  // writes at once: one write for an update.
  void SetCursor(int visible, std::string& to) {
    if (visible == cursorVisible) return;
    to += visible ? cnorm : civis;
    cursorVisible = visible;
  }

  void ShowTooSmall() {
    if (tooSmallShown) return;
    SetCursor(0, lead);
    SendLead();
    auto lines = TooSmallMessage(COLS, LINES);
    for (size_t r = 0; r < lines.size(); ++r) mvwaddstr(stdscr, static_cast<int>(r), 0, lines[r].c_str());
    wnoutrefresh(stdscr);
    doupdate();
    tooSmallShown = true;
  }

  void Draw(const Video& video) {
    if (tooSmall) {
      SendLead();
      ShowTooSmall();
      return;
    }
    bool visible = video.cursorShape == CursorShape::Normal && Inside(video.cursor);
    // Hide before drawing and show after it, so the cursor is never seen
    // travelling over the screen while the cells are sent.
    out.assign(lead);
    lead.clear();
    if (!visible) SetCursor(0, out);
    encoder->Encode(shownValid ? &shown : nullptr, video, out);
    if (visible) {
      ZeroPos cursor = ZeroBased(video.cursor);
      encoder->MoveTo(cursor.row, cursor.col, out);
      SetCursor(1, out);
    }
    Send(out);
    encoderSent = true;
    shown = video;
    shownValid = true;
  }

  // Takes the terminal's size now, clears it and sends everything again.
  // The screen is cleared once: by the encoder when the terminal clears in
  // the colour in force (to the kit's blank screen, so only the cells that
  // are not blank are sent after it); not at all when the terminal is
  // 80x25, as the frame that follows covers every cell; else by ncurses
  // (for the small-terminal message, or the cells of a larger terminal
  // beyond the frame).
  void Repaint() {
    winsize ws{};
    if (ioctl(1, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0 && (ws.ws_row != LINES || ws.ws_col != COLS))
      resize_term(ws.ws_row, ws.ws_col);
    HandBackToCurses();
    tooSmall = LINES < kRows || COLS < kCols;
    bool encoderClears = !tooSmall && encoder->CanClear(Cell{}.attr);
    bool frameCovers = !tooSmall && LINES == kRows && COLS == kCols;
    bool cursesClears = !encoderClears && !frameCovers;
    if (cursesClears || !cursesSetUp) CursesUpdate(cursesClears);
    cursesSetUp = false;
    encoder->Forget();
    encoder->SetLastCellScrolls(LastCellScrolls());
    shownValid = false;
    if (encoderClears && encoder->Clear(Cell{}.attr, lead)) {
      encoderSent = true;
      shown = Video{};
      shownValid = true;
    }
    cursorVisible = -1;
    tooSmallShown = false;
    if (haveWanted || tooSmall) Draw(wanted);
  }

  // ncurses' own update of a blank screen, which sends what it must (its
  // modes; the alternate screen after a stop); with clear it clears the
  // whole screen too, else it clears nothing, not even for the first update
  // after newterm.
  static void CursesUpdate(bool clear) {
    werase(stdscr);
    clearok(curscr, clear ? TRUE : FALSE);
    if (!clear) {
      clearok(stdscr, FALSE);
      clearok(newscr, FALSE);
    }
    wnoutrefresh(stdscr);
    doupdate();
  }

  // Auto margins without the newline glitch scroll a screen of exactly 80x25
  // when its last cell is written.
  static bool LastCellScrolls() {
    return tigetflag("am") > 0 && tigetflag("xenl") <= 0 && LINES == kRows && COLS == kCols;
  }

  void Suspend() {
    if (inSession) {
      lead += modesOff;
      HandBackToCurses(true);
      DropLateInput(0);
      endwin();
      SetSessionShown(false);
    }
    std::fflush(stdout);
    StopUntilContinued();
    if (inSession) {
      reset_prog_mode();
      // ncurses enters the alternate screen again at its next update: let
      // that come first, so nothing is sent to the shell's screen (a cursor
      // move there would be saved with it and the exit banner would land
      // over the user's earlier lines).
      doupdate();
      SetSessionShown(true);
      Repaint();
      Send(modesOn);
    }
  }

  // Most terminals open at 80x24: the first session asks a smaller one to
  // grow to at least 80x25.
  void AskForRoom() {
    int rows = 0, cols = 0;
    if (sizeAsked || !TerminalSize(rows, cols) || (rows >= kRows && cols >= kCols)) return;
    sizeAsked = true;
    oldRows = rows;
    oldCols = cols;
    askedRows = std::max(rows, kRows);
    askedCols = std::max(cols, kCols);
    Send(WindowSizeRequest(askedRows, askedCols));
    PrepareSizeBack(WindowSizeRequest(oldRows, oldCols), askedRows, askedCols);
  }

  // At the end of the session the terminal is asked back to the size it
  // had, but only when it took the size asked for (and still has it).
  void GiveSizeBack() {
    std::string back = SizeBackRequest();
    if (!sizeAsked || back.empty()) return;
    int rows = 0, cols = 0;
    if (TerminalSize(rows, cols) && rows == askedRows && cols == askedCols && (rows != oldRows || cols != oldCols))
      Send(back);
    ForgetSizeBack();
  }

  // Acts on what the signal handlers noted.
  void ServiceEvents() {
    if (TakeStopRequest()) {
      if (signals.Installed()) Suspend();
    }
    if (TakeContinued()) {
      TakeResize();
      if (inSession) {
        // Whoever stopped us may have changed the terminal's modes.
        reset_prog_mode();
        Repaint();
        Send(modesOn);
      }
    }
    if (TakeResize()) {
      if (inSession) Repaint();
    }
  }

  bool Refuse(NoSessionCause cause) {
    const char* term = std::getenv("TERM");
    whyNot = NoSessionMessage(cause, term ? term : "");
    return false;
  }

  // Sets ncurses up for the first session. newterm reads terminfo, once;
  // only when it fails is terminfo asked why. False when the terminal
  // cannot carry the session (whyNot then names the cause when one is known).
  bool SetUpCurses() {
    const ConsoleCharset& charset = UseLocale();
    std::fflush(stdout);
    SaveShellModes();
    screen = newterm(nullptr, stdout, stdin);
    if (screen == nullptr) {
      if (auto cause = CheckTerminalType()) Refuse(*cause);
      return false;
    }
    if (!CursorAddressable()) {
      reset_shell_mode();  // newterm set its modes (cbreak, noecho) already
      delscreen(screen);
      screen = nullptr;
      return Refuse(NoSessionCause::NoCursorAddressing);
    }
    AskForRoom();
    set_term(screen);
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    meta(stdscr, TRUE);
    typeahead(-1);  // never hold back output because keys are waiting
    int colors = 0;
    if (has_colors() && start_color() == OK) colors = COLORS;
    // Last, as it sends at once all that ncurses has to send to set the
    // terminal up (the alternate screen, meta mode, the colours' reset),
    // so the first repaint needs no update of ncurses.
    keypad(stdscr, FALSE);
    cursesSetUp = true;
    encoder = std::make_unique<CellEncoder>(ReadTermStrings(colors, charset));
    cnorm = Cap("cnorm");
    civis = Cap("civis");
    out.reserve(8192);  // a whole frame, mostly
    keyNames = ReadTerminfoKeys();
    modesOn = std::string(kMouseOn) + Cap("smkx");
    modesOff = std::string(kMouseOff) + Cap("rmkx");
    PrepareLeaveBytes(modesOff + Cap("sgr0") + std::string(encoder->LineDrawingOff()) + Cap("cnorm") + Cap("rmcup"));
    leaveok(stdscr, TRUE);  // ncurses itself only ever clears the screen
    def_prog_mode();
    return true;
  }

  // The next key of what was read; a click is kept in `click` instead.
  std::optional<Key> NextKey() {
    Decoded d = DecodeKey(source, 0, escDelayMs, keyNames);
    if (inSession && tooSmall) return std::nullopt;
    if (d.status == DecodeStatus::Key) return d.key;
    if (d.status == DecodeStatus::Click) click = d.at;
    return std::nullopt;
  }
};

namespace {

TerminalBackend::Impl* g_active = nullptr;

void EndAtExit() { TerminalBackend::EndActiveSession(); }

std::terminate_handler g_previousTerminate = nullptr;
void EndOnTerminate() {
  TerminalBackend::EndActiveSession();
  if (g_previousTerminate) g_previousTerminate();
  std::abort();
}

// The session is left at exit and on std::terminate too.
void HookTheEnds() {
  static bool hooked = false;
  if (hooked) return;
  hooked = true;
  std::atexit(EndAtExit);
  g_previousTerminate = std::set_terminate(EndOnTerminate);
}

}  // namespace

TerminalBackend::TerminalBackend() : impl_(std::make_unique<Impl>()) {
  os::InstallFatalSignalHandling();
  TakeFatalSignalStep();
  impl_->escDelayMs = EscDelayFromEnv();
}

TerminalBackend::~TerminalBackend() {
  EndSession();
  if (impl_->screen) delscreen(impl_->screen);
  if (g_active == impl_.get()) g_active = nullptr;
}

bool TerminalBackend::InSession() const { return impl_->inSession; }

std::string TerminalBackend::WhyNoSession() const { return impl_->whyNot; }

bool TerminalBackend::StartSession() {
  Impl& s = *impl_;
  if (s.inSession) return true;
  if (!isatty(0)) return s.Refuse(NoSessionCause::InputNotTerminal);
  if (!isatty(1)) return s.Refuse(NoSessionCause::OutputNotTerminal);
  s.whyNot = "TINTMILL could not start its full-screen session";
  if (g_active != nullptr && g_active != &s) return false;  // one session at a time
  const char* term = std::getenv("TERM");
  if (s.screen == nullptr && (term == nullptr || *term == '\0')) return s.Refuse(NoSessionCause::TermUnset);
  if (!MakeWakePipe()) return false;
  s.signals.Install();
  if (s.screen == nullptr) {
    if (!s.SetUpCurses()) {
      s.signals.Restore();
      return false;
    }
    HookTheEnds();
  } else {
    // Back after an earlier session: the next update enters curses again.
    set_term(s.screen);
    reset_prog_mode();
  }
  g_active = &s;
  s.inSession = true;
  SetSessionShown(true);
  s.haveWanted = false;
  s.Repaint();
  s.lead += s.modesOn;  // with the first frame
  return true;
}

void TerminalBackend::EndSession() {
  Impl& s = *impl_;
  if (!s.inSession) return;
  s.inSession = false;
  s.lead += s.modesOff;
  s.HandBackToCurses(true);
  DropLateInput(0);  // raw still: a late report is read whole
  endwin();
  SetSessionShown(false);
  std::fflush(stdout);
  s.GiveSizeBack();
  s.signals.Restore();
  s.haveWanted = false;
  s.shownValid = false;
  if (g_active == &s) g_active = nullptr;
}

void TerminalBackend::EndActiveSession() {
  if (g_active == nullptr) return;
  Impl* s = g_active;
  if (!s->inSession) return;
  s->inSession = false;
  s->lead += s->modesOff;
  s->cursorVisible = -1;  // shown whatever it was
  s->HandBackToCurses(true);
  DropLateInput(0);
  endwin();
  SetSessionShown(false);
  std::fflush(stdout);
  s->GiveSizeBack();
  s->signals.Restore();
  g_active = nullptr;
}

void TerminalBackend::Present(const Video& video) {
  Impl& s = *impl_;
  s.wanted = video;
  s.haveWanted = true;
  if (!s.inSession) return;
  s.ServiceEvents();
  s.Draw(video);
}

std::optional<Key> TerminalBackend::WaitKey(int timeoutMs) {
  Impl& s = *impl_;
  if (!s.kept.empty()) {
    Key k = s.kept.front();
    s.kept.pop_front();
    return k;
  }
  if (!s.inSession) {
    // Outside the session the terminal is in its line mode and its input
    // is the shell's: do not take it; just wait.
    if (!s.Terminating()) SleepOnWake(std::max(0, timeoutMs));
    return std::nullopt;
  }
  int64_t deadline = MonotonicMs() + std::max(0, timeoutMs);
  while (true) {
    s.ServiceEvents();
    if (s.Terminating()) return std::nullopt;
    int wait = static_cast<int>(std::max<int64_t>(0, deadline - MonotonicMs()));
    if (!s.Fill(wait, true)) {
      if (s.Terminating()) return std::nullopt;
      if (SessionEventsPending()) continue;
      return std::nullopt;
    }
    if (auto key = s.NextKey()) return key;
    if (s.click) return std::nullopt;
  }
}

std::optional<Pos> TerminalBackend::TakeClick() { return std::exchange(impl_->click, std::nullopt); }

void TerminalBackend::Delay(int ms, bool keyEnds) {
  Impl& s = *impl_;
  int64_t deadline = MonotonicMs() + std::max(0, ms);
  while (true) {
    s.ServiceEvents();
    if (s.Terminating()) return;
    int wait = static_cast<int>(deadline - MonotonicMs());
    if (wait <= 0) return;
    if (keyEnds && s.inSession) {
      if (!s.kept.empty()) return;
      if (s.Fill(wait, true)) {
        if (auto key = s.NextKey()) {
          s.kept.push_back(*key);
          return;
        }
        if (s.click) return;
      }
    } else {
      SleepOnWake(wait);
    }
  }
}

int64_t TerminalBackend::NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  return ((local.tm_hour * 60LL + local.tm_min) * 60 + local.tm_sec) * 1000 + ts.tv_nsec / 1000000;
}

void TerminalBackend::PlayTones(std::span<const Tone> tones) {
  if (tones.empty()) return;
  if (impl_->inSession) {
    beep();
  } else {
    // Outside the session the bell goes to the controlling terminal, never
    // into standard output, which may be a file.
    int fd = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) {
      if (write(fd, "\a", 1) < 0) {
        // No bell then; nothing else depends on it.
      }
      close(fd);
    }
  }
  int total = 0;
  for (const Tone& t : tones) total += std::max(0, t.ms);
  Delay(total, false);
}

int TerminalBackend::FreeMemoryKiB() {
  long kib = MemAvailableKiB(ReadSmallFile("/proc/meminfo"));
  long room = CgroupRoomKiB();
  if (room >= 0 && (kib < 0 || room < kib)) kib = room;
  return FreeMemoryFigure(kib);
}

int TerminalBackend::PendingSignal() {
  if (TerminatingSignal() != 0) return TerminatingSignal();
  if (impl_->hangup) return SIGHUP;
  return 0;
}

}  // namespace screen
