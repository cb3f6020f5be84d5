// The screen kit's painting, frame and window operations, keys, sound and
// time. All state lives here, in one place that UseBackend() resets.
#include "screen/kit.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <utility>

#include "screen/console.h"
#include "screen/dos_keys.h"
#include "screen/flex.h"

namespace screen {
namespace {

// Painting changes only video memory; Flush later hands it to the backend, entering the
// full-screen session first if something was painted. Open windows form a stack whose entries hold
// the cells and owners they covered, so windows come off from the top down. Keys and clicks share
// one queue: PumpKeys fills it, turning a click into the keys it stands for, and ReadKey drains
// it. UseBackend must run before anything that reaches the backend, because the pointer starts out
// null. Waits also check for signals and can leave by throwing ProgramEnd.
struct SavedWindow {
  Rect area;    // the window and its shadow, clipped to the screen
  Rect window;  // the window alone
  bool shadow = false;
  uint8_t shadowAttr = 0;
  std::vector<Cell> beneath;
  std::vector<int16_t> owners;  // of the cells beneath
};

// A key in the keyboard buffer and the request it carries.
struct QueuedKey {
  Key key;
  int request = kNoRequest;
};

struct ClickTarget {
  Rect area;
  int window;  // the window count when it was added
  std::function<ClickKeys()> keys;
};

struct KitState {
  Backend* backend = nullptr;
  Video video;
  bool painted = false;  // something was painted: the next flush needs the session
  FrameChars frame = kInitialFrame;
  WindowOptions options;
  std::vector<SavedWindow> windows;
  int windowBudget = -1;
  int16_t owner = kNoOwner;         // the cells painted now are its
  std::deque<QueuedKey> keyBuffer;  // the keyboard buffer
  int keptScan = -1;                // the scan code that follows a returned 0
  int lastRequest = kNoRequest;     // the request of the key read last
  std::vector<ClickTarget> clickTargets;
  std::function<ClickAnswer(Pos)> clickResolver;
  int clicksPaused = 0;
};

KitState& S() {
  static KitState state;
  return state;
}

void Touch() { S().painted = true; }

// A cell given an attribute: it becomes the current owner's.
void Paint(Pos at, Cell cell) {
  S().video.at(at) = cell;
  S().video.owner(at) = S().owner;
}

void Save(SavedWindow& w) {
  w.beneath.clear();
  w.owners.clear();
  for (int r = w.area.top; r <= w.area.bottom; ++r)
    for (int c = w.area.left; c <= w.area.right; ++c) {
      w.beneath.push_back(S().video.at({r, c}));
      w.owners.push_back(S().video.owner({r, c}));
    }
}

// Walks the area in the same row-major order as Save, which is what makes the running index match
// the right cell.
void Restore(const SavedWindow& w) {
  size_t i = 0;
  for (int r = w.area.top; r <= w.area.bottom; ++r)
    for (int c = w.area.left; c <= w.area.right; ++c, ++i) {
      S().video.at({r, c}) = w.beneath[i];
      S().video.owner({r, c}) = w.owners[i];
    }
  Touch();
}

// All or nothing: a window whose right edge is column 78 has its shadow in 79 and 80, while one
// ending at 79, or on row 25, gets none.
bool HasShadow(const Rect& r) { return r.right + 2 <= kCols && r.bottom < kRows; }

void PaintWindowBody(const Rect& r, const WindowLayout& layout, bool withHeader) {
  if (layout.cleared) {
    int inset = layout.framed ? 1 : 0;
    for (int row = r.top + inset; row <= r.bottom - inset; ++row)
      FillCells({row, r.left + inset}, r.Width() - 2 * inset, ' ', layout.windowAttr);
  }
  if (layout.framed)
    DrawFrame(r, layout.frameAttr, layout.headerAttr,
              withHeader ? std::string_view(layout.header) : std::string_view());
}

void PumpKeys(int timeoutMs) {
  // A key goes before a click, and one call takes at most one of them. A click is turned into keys
  // here, against the targets and windows of this moment, not when the keys are read.
  if (auto key = S().backend->WaitKey(timeoutMs)) {
    S().keyBuffer.push_back(QueuedKey{*key});
  } else if (auto at = S().backend->TakeClick()) {
    ClickAnswer answer = AnswerForClick(*at);
    for (const Key& k : answer.keys) S().keyBuffer.push_back(QueuedKey{k});
    // The request rides on the click's last key, so it is reported only after the earlier ones are
    // read. Without the check for an empty answer it would land on an unrelated key already
    // waiting.
    if (!answer.keys.empty()) S().keyBuffer.back().request = answer.request;
  }
  CheckSignals();
}

}  // namespace

void UseBackend(Backend* backend) {
  // Windows, queued keys, click targets and options all go at once. No PaintOwner or ClicksPaused
  // may live across this call, since their destructors would write old values into the new state.
  S() = KitState{};
  S().backend = backend;
  ResetConsole();
}

Backend& CurrentBackend() { return *S().backend; }
Video& VideoMemory() { return S().video; }

void WriteText(Pos at, std::string_view text, uint8_t attr) {
  if (at.row < 1 || at.row > kRows) return;
  for (char ch : text) {
    if (at.col > kCols) break;
    // Characters left of the screen are skipped but still take up a column: "ABCD" written at
    // column -1 shows C in column 1 and D in column 2.
    if (at.col >= 1) Paint(at, Cell{static_cast<uint8_t>(ch), attr});
    ++at.col;
  }
  Touch();
}

void WriteChars(Pos at, std::string_view text) {
  if (at.row < 1 || at.row > kRows) return;
  for (char ch : text) {
    if (at.col > kCols) break;
    if (at.col >= 1) S().video.at(at).ch = static_cast<uint8_t>(ch);
    ++at.col;
  }
  Touch();
}

void SetAttrs(Pos at, int n, uint8_t attr) {
  if (at.row < 1 || at.row > kRows) return;
  for (int i = 0; i < n; ++i, ++at.col)
    if (at.col >= 1 && at.col <= kCols) Paint(at, Cell{S().video.at(at).ch, attr});
  Touch();
}

void FillCells(Pos at, int n, uint8_t ch, uint8_t attr) {
  if (at.row < 1 || at.row > kRows) return;
  for (int i = 0; i < n; ++i, ++at.col)
    if (at.col >= 1 && at.col <= kCols) Paint(at, Cell{ch, attr});
  Touch();
}

// Leaves the painted flag alone, so clearing by itself does not make the next flush start a
// session. The cursor goes home but keeps its shape.
void ClearScreen(uint8_t attr) {
  for (auto& cell : S().video.cells) cell = Cell{' ', attr};
  S().video.owners.fill(S().owner);
  S().video.cursor = Pos{1, 1};
}

// The previous owner is kept in the object, so nested owners unwind correctly as long as they end
// in reverse order.
PaintOwner::PaintOwner(int owner) : saved_(std::exchange(S().owner, static_cast<int16_t>(owner))) {}
PaintOwner::~PaintOwner() { S().owner = saved_; }

int OwnerAt(Pos at) { return Inside(at) ? S().video.owner(at) : kNoOwner; }

void GotoXY(Pos at) { S().video.cursor = at; }
void HideCursor() { S().video.cursorShape = CursorShape::Hidden; }
void NormalCursor() { S().video.cursorShape = CursorShape::Normal; }

int GetVideoMode() { return S().backend->InSession() ? 3 : 7; }

void SetVideoMode(int mode) {
  if (mode == 3) {
    if (!S().backend->InSession() && !S().backend->StartSession()) {
      std::fputs((S().backend->WhyNoSession() + "\n").c_str(), stderr);
      EndProgram(kExitNoTerminal);
    }
    // The next flush shows the screen, painted by then: the terminal gets
    // its first frame once, not a blank one before it.
    S().painted = true;
  } else {
    S().backend->EndSession();
    // Without this, the next flush would enter the session again although nothing new was painted.
    S().painted = false;
  }
}

void SetFrameChars(const FrameChars& chars) { S().frame = chars; }
FrameChars CurrentFrameChars() { return S().frame; }

void DrawFrame(const Rect& r, uint8_t frameAttr, uint8_t headerAttr, std::string_view header) {
  const FrameChars& f = S().frame;
  FillCells({r.top, r.left}, 1, f.tl, frameAttr);
  FillCells({r.top, r.right}, 1, f.tr, frameAttr);
  FillCells({r.bottom, r.left}, 1, f.bl, frameAttr);
  FillCells({r.bottom, r.right}, 1, f.br, frameAttr);
  FillCells({r.top, r.left + 1}, r.Width() - 2, f.h, frameAttr);
  FillCells({r.bottom, r.left + 1}, r.Width() - 2, f.h, frameAttr);
  for (int row = r.top + 1; row < r.bottom; ++row) {
    FillCells({row, r.left}, 1, f.v, frameAttr);
    FillCells({row, r.right}, 1, f.v, frameAttr);
  }
  DrawFrameHeader(r, headerAttr, header);
}

void DrawFrameHeader(const Rect& r, uint8_t attr, std::string_view header) {
  if (header.empty()) return;
  int width = r.Width();
  std::string_view cut = header.substr(0, static_cast<size_t>(std::max(0, width - 2)));
  // Centres by the full header length, then clamps past the corner. In a frame 10 wide at column
  // 5, a header of 5 starts at column 7; one of 12 computes to 4, moves to 6 and shows its first 8
  // characters.
  int start = r.left + (width - static_cast<int>(header.size())) / 2;
  if (start <= r.left) start = r.left + 1;
  WriteText({r.top, start}, cut, attr);
}

void DrawShadow(const Rect& window, uint8_t attr) {
  SetAttrs({window.bottom + 1, window.left + 2}, window.Width(), attr);
  for (int row = window.top + 1; row <= window.bottom; ++row) SetAttrs({row, window.right + 1}, 2, attr);
}

WindowOptions& Options() { return S().options; }

std::vector<Rect> ExplodeStages(const Rect& w) {
  // The window grows from its middle: each stage adds a row above and below
  // and widens in proportion, until it has its full size.
  int height = w.Height();
  int width = w.Width();
  // A window 10 high and 40 wide gets 5 stages; the first is 2 by 8, placed 4 rows down and 16
  // columns in. The minimum of 2 leaves room for a frame.
  int stages = std::max(1, (std::min(height, width) + 1) / 2);
  std::vector<Rect> out;
  for (int i = 1; i <= stages; ++i) {
    int h = std::max(2, height * i / stages);
    int wd = std::max(2, width * i / stages);
    int top = w.top + (height - h) / 2;
    int left = w.left + (width - wd) / 2;
    out.push_back(Rect{top, left, top + h - 1, left + wd - 1});
  }
  // Needed for a window one row or column in size, which the minimum of 2 would otherwise make too
  // large.
  out.back() = w;
  return out;
}

bool OpenWindow(const WindowLayout& layout) {
  // Zero refuses before anything is saved or painted; a positive budget counts down, and a
  // negative one sets no limit.
  if (S().windowBudget == 0) return false;
  if (S().windowBudget > 0) --S().windowBudget;
  const Rect& r = layout.area;
  bool shadow = S().options.shadow && HasShadow(r);
  SavedWindow saved;
  // Clipped because Save visits every cell of the area without checking it against the screen.
  saved.area = Rect{std::max(1, r.top), std::max(1, r.left), std::min(kRows, shadow ? r.bottom + 1 : r.bottom),
                    std::min(kCols, shadow ? r.right + 2 : r.right)};
  saved.window = r;
  saved.shadow = shadow;
  saved.shadowAttr = S().options.shadowAttr;
  // Must come before the first stage is painted, or erasing the window would bring back part of
  // the animation.
  Save(saved);
  S().windows.push_back(std::move(saved));
  if (S().options.explode) {
    auto stages = ExplodeStages(r);
    // The full-size stage is left to PaintWindow, which also adds the header and the shadow.
    stages.pop_back();
    for (const Rect& stage : stages) {
      PaintWindowBody(stage, layout, false);
      if (S().options.explodeSound) PlayTones({Tone{200 + 10 * (stage.right - stage.left), 5}});
      Delay(S().options.explodeDelayMs);
    }
  }
  PaintWindow(layout);
  return true;
}

void PaintWindow(const WindowLayout& layout) {
  const Rect& r = layout.area;
  PaintWindowBody(r, layout, true);
  if (S().options.shadow && HasShadow(r)) {
    // Covers the shadow only; the window's own cells stay with the owner that was current on
    // entry.
    PaintOwner owner(S().options.shadowOwner);
    DrawShadow(r, S().options.shadowAttr);
  }
}

void PaintBeneathTopWindow(const std::function<void()>& paint) {
  if (S().windows.empty()) {
    paint();
    return;
  }
  // This refers to the top element of the stack, so paint must not open or erase windows.
  SavedWindow& w = S().windows.back();
  SavedWindow shown = w;  // what the window shows, and whose its cells are
  Save(shown);
  paint();
  Save(w);
  // Counts every cell of the area, including the shadow cells that are not put back, to stay in
  // step with the saved order.
  size_t i = 0;
  for (int r = w.area.top; r <= w.area.bottom; ++r)
    for (int c = w.area.left; c <= w.area.right; ++c, ++i)
      if (w.window.Contains({r, c})) {
        S().video.at({r, c}) = shown.beneath[i];
        S().video.owner({r, c}) = shown.owners[i];
      }
  if (w.shadow) DrawShadow(w.window, w.shadowAttr);
  Touch();
}

void EraseTopWindow() {
  if (S().windows.empty()) return;
  Restore(S().windows.back());
  S().windows.pop_back();
  // Runs after the pop: when the third of three windows goes, the count is 2 and the targets
  // marked 3 are dropped.
  std::erase_if(S().clickTargets, [](const ClickTarget& t) { return t.window > OpenWindowCount(); });
}

int OpenWindowCount() { return static_cast<int>(S().windows.size()); }
void SetWindowBudget(int windows) { S().windowBudget = windows; }

bool KeyPressed() {
  if (S().keptScan >= 0 || !S().keyBuffer.empty()) return true;
  PumpKeys(0);
  return !S().keyBuffer.empty();
}

bool IdleForKey() {
  if (KeyPressed()) return true;
  Flush();
  int64_t now = S().backend->NowMs();
  // Between 1 and 1000: a clock at 12345 ms waits 655 ms. A click that stands for nothing can end
  // the wait sooner, so callers must loop.
  int untilNextSecond = static_cast<int>(1000 - now % 1000);
  PumpKeys(untilNextSecond);
  return S().keptScan >= 0 || !S().keyBuffer.empty();
}

uint8_t ReadKey() {
  if (S().keptScan >= 0) {
    auto scan = static_cast<uint8_t>(S().keptScan);
    S().keptScan = -1;
    return scan;
  }
  while (S().keyBuffer.empty()) {
    Flush();
    PumpKeys(1000);
  }
  Key key = S().keyBuffer.front().key;
  S().lastRequest = S().keyBuffer.front().request;
  S().keyBuffer.pop_front();
  // The scan code is held back for the next call, which returns it before anything queued and
  // leaves the last request as it is.
  if (key.ch == keys::kExtended) S().keptScan = key.scan;
  return key.ch;
}

void FlushKeyboard() {
  S().keyBuffer.clear();
  // Clicks made before the wait go with the keys typed ahead.
  while (S().backend->WaitKey(0) || S().backend->TakeClick()) {
  }
  CheckSignals();
}

void PushKeysFront(std::span<const Key> keys) {
  // Pushed from last to first, so that they are read in the order given.
  for (auto k = keys.rbegin(); k != keys.rend(); ++k) S().keyBuffer.push_front(QueuedKey{*k});
}

int LastKeyRequest() { return S().lastRequest; }

void AddClickTarget(const Rect& area, ClickKeys keys) {
  AddClickTarget(area, std::function<ClickKeys()>([keys = std::move(keys)] { return keys; }));
}

void AddClickTarget(const Rect& area, std::function<ClickKeys()> keys) {
  S().clickTargets.push_back(ClickTarget{area, OpenWindowCount(), std::move(keys)});
}

void SetClickResolver(std::function<ClickAnswer(Pos)> resolver) { S().clickResolver = std::move(resolver); }

ClickAnswer AnswerForClick(Pos at) {
  if (!Inside(at) || S().clicksPaused > 0) return {};
  bool topHasTargets = false;
  // Newest first, so where targets overlap the one added last wins. A miss on a window that has
  // targets ends here; the resolver is not asked.
  for (auto t = S().clickTargets.rbegin(); t != S().clickTargets.rend(); ++t) {
    if (t->window != OpenWindowCount()) continue;
    topHasTargets = true;
    if (t->area.Contains(at)) return t->keys();
  }
  if (topHasTargets || !S().clickResolver) return {};
  return S().clickResolver(at);
}

ClickKeys KeysForClick(Pos at) { return AnswerForClick(at).keys; }

ClicksPaused::ClicksPaused() { ++S().clicksPaused; }
ClicksPaused::~ClicksPaused() { --S().clicksPaused; }

// The text a tone belongs to is on the screen before it rings.
void PlayTones(std::span<const Tone> tones) {
  Flush();
  S().backend->PlayTones(tones);
}
void PlayTones(std::initializer_list<Tone> tones) { PlayTones(std::span<const Tone>(tones.begin(), tones.size())); }

void Delay(int ms, bool keyEnds) {
  Flush();
  S().backend->Delay(ms, keyEnds);
  CheckSignals();
}

void Flush() {
  Backend& b = *S().backend;
  if (!b.InSession()) {
    // A run that paints nothing never enters the full screen through a flush.
    if (!S().painted) return;
    SetVideoMode(3);
  }
  b.Present(S().video);
}

TimeOfDay GetTime() {
  int64_t ms = S().backend->NowMs();
  int64_t s = ms / 1000;
  // For example, 45296789 ms gives 12:34:56 and 78 hundredths.
  return TimeOfDay{static_cast<int>(s / 3600 % 24), static_cast<int>(s / 60 % 60), static_cast<int>(s % 60),
                   static_cast<int>(ms % 1000 / 10)};
}

int FreeMemoryKiB() { return S().backend->FreeMemoryKiB(); }

void EndProgram(int code) { throw ProgramEnd{code}; }

void CheckSignals() {
  if (!S().backend) return;
  // Zero means no signal; signal 15 ends the program with code 143.
  if (int sig = S().backend->PendingSignal()) EndProgram(kExitSignalBase + sig);
}

}  // namespace screen
