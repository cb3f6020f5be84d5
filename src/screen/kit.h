// The screen and window kit: the one interface through which the program
// paints, opens pop-up windows, reads keys, beeps, waits and tells the time.
// It owns the video memory; the backend in use presents it.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "screen/backend.h"
#include "screen/glyphs.h"
#include "screen/video.h"

namespace screen {

// ---- the backend and the kit's own state ----------------------------------

// Installs the backend and resets the kit to its start-up state.
void UseBackend(Backend* backend);
Backend& CurrentBackend();
Video& VideoMemory();

// ---- painting (positions are 1-based; see pos.h) -----------------------------

// Writes text at `at` in attr; the text is cut at the right edge.
void WriteText(Pos at, std::string_view text, uint8_t attr);
// Writes only the characters; the cells keep their attributes.
void WriteChars(Pos at, std::string_view text);
// Gives n cells from `at` the attribute; characters stay.
void SetAttrs(Pos at, int n, uint8_t attr);
// Fills n cells from `at` with ch in attr; n = 0 writes nothing.
void FillCells(Pos at, int n, uint8_t ch, uint8_t attr);
// Clears the whole screen to blanks in attr.
void ClearScreen(uint8_t attr = 0x07);

// ---- who painted a cell -------------------------------------------------------
// Every write that gives cells an attribute (text, attributes, fills, frames,
// shadows, windows, clearing) also makes them the current paint owner's;
// writes of characters only leave the owner as it is. So a cell's owner is
// the one whose colour it shows.

// While one lives, the cells painted are owner's; the owner before it comes back after it.
class PaintOwner {
 public:
  explicit PaintOwner(int owner);
  ~PaintOwner();
  PaintOwner(const PaintOwner&) = delete;
  PaintOwner& operator=(const PaintOwner&) = delete;

 private:
  int16_t saved_;
};
// The owner the cell at `at` was last painted for; kNoOwner off the screen.
int OwnerAt(Pos at);

// ---- cursor and video mode --------------------------------------------------

void GotoXY(Pos at);  // the hardware cursor
void HideCursor();
void NormalCursor();
// 3 while the full-screen session runs, 7 before it starts.
int GetVideoMode();
// Mode 3 enters the session; any other mode leaves it.
void SetVideoMode(int mode);

// ---- frames -------------------------------------------------------------

// Top-left, top-right, bottom-left, bottom-right, horizontal, vertical.
struct FrameChars {
  uint8_t tl, tr, bl, br, h, v;
  friend bool operator==(const FrameChars&, const FrameChars&) = default;
};
constexpr FrameChars kSingleFrame{glyphs::kCornerTL, glyphs::kCornerTR, glyphs::kCornerBL,
                                  glyphs::kCornerBR, glyphs::kLineH,    glyphs::kLineV};
// The kit's initial set: single vertical, double horizontal lines.
constexpr FrameChars kInitialFrame{glyphs::kSingleVDoubleHTL, glyphs::kSingleVDoubleHTR, glyphs::kSingleVDoubleHBL,
                                   glyphs::kSingleVDoubleHBR, glyphs::kDoubleH,          glyphs::kLineV};

void SetFrameChars(const FrameChars& chars);
FrameChars CurrentFrameChars();
// Draws the border cells of the rectangle only; a non-empty header is
// centred on the top edge and cut to width - 2.
void DrawFrame(const Rect& r, uint8_t frameAttr, uint8_t headerAttr, std::string_view header);
// Only the header, where DrawFrame puts it.
void DrawFrameHeader(const Rect& r, uint8_t attr, std::string_view header);
// Gives the cells of the window's shadow the attribute; characters stay. The
// shadow is the row under the window from two columns right of its left edge
// to two columns past its right edge, and the two columns right of it from
// its second row down; cells off the screen are left out.
void DrawShadow(const Rect& window, uint8_t attr);

// ---- pop-up windows ---------------------------------------------------------

struct WindowOptions {
  bool shadow = false;
  uint8_t shadowAttr = 0x08;
  int shadowOwner = kNoOwner;  // who the shadow's cells are painted for
  bool explode = false;
  int explodeDelayMs = 15;
  bool explodeSound = false;
};
WindowOptions& Options();

struct WindowLayout {
  Rect area{1, 1, kRows, kCols};
  bool framed = true;
  bool cleared = true;
  uint8_t windowAttr = 0x07;
  uint8_t frameAttr = 0x07;
  uint8_t headerAttr = 0x07;
  std::string header;
};

// The rectangles an exploding window is drawn in, smallest first; the last is the window.
std::vector<Rect> ExplodeStages(const Rect& window);

// Makes and displays a window: saves what lies beneath it and its shadow,
// draws it (exploding when the option is on) and pushes it on the window
// stack. False when it cannot be made.
bool OpenWindow(const WindowLayout& layout);
// Draws a window where it stands, as OpenWindow leaves it (its shadow as the
// options say), without making one: nothing is saved and nothing explodes.
void PaintWindow(const WindowLayout& layout);
// Paints the screen beneath the top window anew: paint draws the whole
// screen as it is to lie beneath, which becomes what the window's erasing
// brings back, and the window stands over it as before, its cells kept and
// its shadow falling on the new cells. Only video memory changes, so the
// next flush sends only the cells that differ. With no window open, paint
// just paints.
void PaintBeneathTopWindow(const std::function<void()>& paint);
// Erases the top window, restoring what lay beneath it and its shadow, and
// releases it. Does nothing when no window is open.
void EraseTopWindow();
int OpenWindowCount();
// Limits how many more windows can be made (tests of the out-of-memory paths);
// -1 removes the limit.
void SetWindowBudget(int windows);

// ---- keys -------------------------------------------------------------------

// True when a key is waiting (in the keyboard buffer or the kept-back scan code).
bool KeyPressed();
// Flushes the screen, then sleeps until a key is waiting or the next second of
// the clock begins; returns KeyPressed(). One pass of a key-wait loop.
bool IdleForKey();
// Reads one character of the key stream; an extended key gives 0, then its scan code.
uint8_t ReadKey();
// Discards the keys in the keyboard buffer (not a kept-back scan code).
void FlushKeyboard();
// Puts keys in front of the keyboard buffer, to be read before any typed key
// (after a kept-back scan code): what an undo step stands for.
void PushKeysFront(std::span<const Key> keys);
// A key may carry a request, a number for the key loop that reads it (a
// click's "make this current"); a loop that does not ask sees the key alone.
// The request of the key ReadKey gave last; kNoRequest for a typed key.
inline constexpr int kNoRequest = -1;
int LastKeyRequest();

// ---- clicks ----------------------------------------------------------------
// A mouse click becomes the keys that do the same on the screen it lands on.
// What a place stands for is told by whoever paints it: a target is a
// rectangle and its keys, and belongs to the window that is on top when it is
// added; it goes when that window is erased. A click counts only on the top
// window's targets; when that window has none, the resolver is asked.

using ClickKeys = std::vector<Key>;
// What a click stands for: keys, and a request that comes with the last of
// them (see LastKeyRequest).
struct ClickAnswer {
  ClickAnswer(ClickKeys k = {}, int r = kNoRequest) : keys(std::move(k)), request(r) {}
  ClickKeys keys;
  int request;
};
void AddClickTarget(const Rect& area, ClickKeys keys);
// Keys worked out when the click comes (say, moves from where a bar is now).
void AddClickTarget(const Rect& area, std::function<ClickKeys()> keys);
// Asked about a click that no target takes; an empty function removes it.
void SetClickResolver(std::function<ClickAnswer(Pos)> resolver);
// What a click at `at` stands for; no keys when it means nothing there.
ClickAnswer AnswerForClick(Pos at);
// Its keys alone.
ClickKeys KeysForClick(Pos at);
// While one lives, clicks mean nothing (a line is being edited in place).
class ClicksPaused {
 public:
  ClicksPaused();
  ~ClicksPaused();
  ClicksPaused(const ClicksPaused&) = delete;
  ClicksPaused& operator=(const ClicksPaused&) = delete;
};

// ---- sound, time, memory ------------------------------------------------------

void PlayTones(std::span<const Tone> tones);
void PlayTones(std::initializer_list<Tone> tones);
// Flushes the screen and waits; keyEnds lets a key end the wait early.
void Delay(int ms, bool keyEnds = false);
// Presents the video memory now.
void Flush();
struct TimeOfDay {
  int hour, minute, second, hundredths;
};
TimeOfDay GetTime();
int FreeMemoryKiB();

// ---- the end of the program ------------------------------------------------

// The two exit codes the kit gives itself: no terminal for the session (the
// DOS invalid handle), and a terminating signal N (128 + N).
constexpr int kExitNoTerminal = 6;
constexpr int kExitSignalBase = 128;
// Thrown by EndProgram and caught by main (or by a test): the run is over.
struct ProgramEnd {
  int code;
};
// Ends the program with the exit code: the session is left first.
[[noreturn]] void EndProgram(int code);
// Checks for a terminating signal and ends the program when one came.
void CheckSignals();

}  // namespace screen
