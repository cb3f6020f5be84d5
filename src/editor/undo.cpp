// The undo history of a colour section. Beside each change it keeps the
// screen the change was made on: the last one whole, each earlier one as the
// stretches of cells in which it differs from the one after it, so a long
// history of changes stays small.
#include "editor/undo.h"

#include <algorithm>
#include <utility>

#include "model/colorset.h"
#include "program/clock.h"
#include "program/state.h"
#include "screen/dos_keys.h"
#include "screen/kit.h"
#include "screen/video.h"

namespace tintmill {

namespace {

// How an earlier screen differs from a later one: stretches of cells in
// each of which it has one attribute and one owner (with its characters,
// where those differ too), and its cursor. A recoloured element is a few
// stretches.
struct ScreenDelta {
  struct Stretch {
    uint16_t start = 0, count = 0;
    uint8_t attr = 0;
    int16_t owner = screen::kNoOwner;
    int32_t chars = -1;  // where its characters begin in `chars`; -1: the later screen's
  };
  std::vector<Stretch> stretches;
  std::vector<uint8_t> chars;
  screen::Pos cursor;
  screen::CursorShape cursorShape = screen::CursorShape::Hidden;
};

struct Change {
  int element = 0;      // the element whose colours changed, or the BTYPE element
  int at = 0;           // the element that was current
  int page = 0;         // the section's page shown then
  bool border = false;  // a border type (in fore) instead of colours
  uint8_t fore = 0, back = 0;
  bool blink = false;
  bool own = true;    // an element 54..88 had a value of its own
  ScreenDelta older;  // the screen of the change before this one, from this one's
};

struct History {
  std::vector<int> elements;
  UndoHooks hooks;
  int current = -1;
  bool reaching = false;  // a jump to the last change's element is on its way
  std::vector<Change> changes;
  screen::Video screen;  // the screen the last change was made on
};

History& H() {
  static History history;
  return history;
}

// What turns the later screen `to` into the earlier `from`.
ScreenDelta DeltaBack(const screen::Video& from, const screen::Video& to) {
  ScreenDelta d{{}, {}, from.cursor, from.cursorShape};
  auto differs = [&](size_t i) { return from.cells[i] != to.cells[i] || from.owners[i] != to.owners[i]; };
  const size_t n = from.cells.size();
  for (size_t i = 0; i < n;) {
    if (!differs(i)) {
      ++i;
      continue;
    }
    const size_t first = i;
    const uint8_t attr = from.cells[i].attr;
    const int16_t owner = from.owners[i];
    bool sameChars = true;
    for (; i < n && differs(i) && from.cells[i].attr == attr && from.owners[i] == owner; ++i)
      sameChars = sameChars && from.cells[i].ch == to.cells[i].ch;
    ScreenDelta::Stretch stretch{static_cast<uint16_t>(first), static_cast<uint16_t>(i - first), attr, owner, -1};
    if (!sameChars) {
      stretch.chars = static_cast<int32_t>(d.chars.size());
      for (size_t j = first; j < i; ++j) d.chars.push_back(from.cells[j].ch);
    }
    d.stretches.push_back(stretch);
  }
  return d;
}

void Apply(const ScreenDelta& d, screen::Video& v) {
  for (const ScreenDelta::Stretch& s : d.stretches)
    for (size_t k = 0; k < s.count; ++k) {
      const size_t i = s.start + k;
      v.cells[i].attr = s.attr;
      v.owners[i] = s.owner;
      if (s.chars >= 0) v.cells[i].ch = d.chars[static_cast<size_t>(s.chars) + k];
    }
  v.cursor = d.cursor;
  v.cursorShape = d.cursorShape;
}

// The section's page shown now.
int PageNow() {
  const History& h = H();
  return h.hooks.page ? h.hooks.page() : 0;
}

void Record(Change c) {
  History& h = H();
  c.page = PageNow();
  const screen::Video& now = screen::VideoMemory();
  if (!h.changes.empty()) h.changes.back().older = DeltaBack(h.screen, now);
  h.screen = now;
  h.changes.push_back(std::move(c));
}

// The last change goes; the screen kept is then the one of the change before it.
void Drop() {
  History& h = H();
  h.changes.pop_back();
  if (h.changes.empty()) return;
  Apply(h.changes.back().older, h.screen);
  h.changes.back().older = {};
}

// The screen the last change was made on, but the clock's characters and the live cells.
void ShowScreenOfLastChange() {
  const History& h = H();
  screen::Video& v = screen::VideoMemory();
  for (int row = 1; row <= screen::kRows; ++row)
    for (int col = 1; col <= screen::kCols; ++col) {
      const screen::Pos at{row, col};
      if (std::ranges::any_of(h.hooks.live, [at](const screen::Rect& r) { return r.Contains(at); })) continue;
      const uint8_t ch = v.at(at).ch;
      v.at(at) = h.screen.at(at);
      v.owner(at) = h.screen.owner(at);
      if (kClockField.Contains(at)) v.at(at).ch = ch;
    }
  v.cursor = h.screen.cursor;
  v.cursorShape = h.screen.cursorShape;
}

// Asks the section to make `element` current with `page` shown; the
// Backspace comes again there.
bool Reach(int element, int page) {
  History& h = H();
  auto to = std::find(h.elements.begin(), h.elements.end(), element);
  if (to == h.elements.end() || h.hooks.jumpTo == nullptr) return false;
  if (!h.hooks.jumpTo(static_cast<size_t>(to - h.elements.begin()), page)) return false;
  const screen::Key again[] = {screen::Key{screen::keys::kBackspace, 0}};
  screen::PushKeysFront(again);
  h.reaching = true;
  return true;
}

void TakeBack(const Change& c) {
  History& h = H();
  State& p = Program();
  if (c.border) {
    p.Colors[c.element].Foreground = c.fore;
    if (h.hooks.repaintBorder) h.hooks.repaintBorder();
  } else if (c.element == h.current) {
    p.Edit.Fore = c.fore;
    p.Edit.Back = c.back;
    p.Edit.Blink = c.blink;
    p.Edit.Own = c.own;
  } else {
    // Not an element the section can make current: its colours come back
    // without it.
    p.Colors.Put(c.element, ColorEntry{c.fore, c.back, static_cast<uint8_t>(c.blink ? 1 : 0)}, c.own);
  }
}

}  // namespace

void BeginSectionUndo(std::vector<int> elements, UndoHooks hooks) {
  History& h = H();
  h = History{};
  h.elements = std::move(elements);
  h.hooks = hooks;
}

void NoteCurrentElement(int element) { H().current = element; }

void NoteColorChange(const EditState& before) {
  History& h = H();
  if (h.current < 0) return;
  Record(Change{h.current, h.current, 0, false, before.Fore, before.Back, before.Blink, before.Own, {}});
}

void NoteBorderChange(int btype, uint8_t oldType) {
  Record(Change{btype, H().current, 0, true, oldType, 0, false, true, {}});
}

void UndoLastChange() {
  History& h = H();
  if (h.changes.empty()) return;
  const bool reached = std::exchange(h.reaching, false);
  const Change c = h.changes.back();
  const bool there = c.at == h.current && c.page == PageNow();
  if (!there && !reached && Reach(c.at, c.page)) return;
  TakeBack(c);
  if (c.at == h.current) ShowScreenOfLastChange();
  Drop();
}

size_t UndoDepth() { return H().changes.size(); }

}  // namespace tintmill
