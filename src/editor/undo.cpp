// The undo history of a colour section.
#include "editor/undo.h"

#include <algorithm>
#include <utility>

#include "model/colorset.h"
#include "screen/dos_keys.h"
#include "screen/kit.h"
#include "state/state.h"

namespace tintmill {

namespace {

struct Change {
  int element = 0;
  bool border = false;  // a border type (in fore) instead of colours
  uint8_t fore = 0, back = 0;
  bool blink = false;
};

struct History {
  std::vector<int> elements;
  void (*repaintBorder)() = nullptr;
  int current = -1;
  bool walking = false;  // the keys that walk to a change's element are on their way
  std::vector<Change> changes;
};

History& H() {
  static History history;
  return history;
}

}  // namespace

void BeginSectionUndo(std::vector<int> elements, void (*repaintBorder)()) {
  H() = History{std::move(elements), repaintBorder, -1, false, {}};
}

void NoteCurrentElement(int element) { H().current = element; }

void NoteColorChange(const EditState& before) {
  if (H().current < 0) return;
  H().changes.push_back(Change{H().current, false, before.Fore, before.Back, before.Blink});
}

void NoteBorderChange(int btype, uint8_t oldType) { H().changes.push_back(Change{btype, true, oldType, 0, false}); }

void UndoLastChange() {
  History& h = H();
  if (h.changes.empty()) return;
  const Change c = h.changes.back();
  State& p = Program();
  const bool walked = std::exchange(h.walking, false);
  if (c.border) {
    h.changes.pop_back();
    p.Colors[c.element].Foreground = c.fore;
    if (h.repaintBorder) h.repaintBorder();
    return;
  }
  if (c.element == h.current) {
    h.changes.pop_back();
    p.Edit.Fore = c.fore;
    p.Edit.Back = c.back;
    p.Edit.Blink = c.blink;
    return;
  }
  auto from = std::find(h.elements.begin(), h.elements.end(), h.current);
  auto to = std::find(h.elements.begin(), h.elements.end(), c.element);
  if (walked || from == h.elements.end() || to == h.elements.end()) {
    // Not an element Space reaches from here (or the walk did not arrive):
    // its colours come back without it being made current.
    h.changes.pop_back();
    p.Colors[c.element] = ColorEntry{c.fore, c.back, static_cast<uint8_t>(c.blink ? 1 : 0)};
    return;
  }
  auto n = static_cast<long>(h.elements.size());
  long presses = ((to - from) % n + n) % n;
  std::vector<screen::Key> keys(static_cast<size_t>(presses), screen::Key{screen::keys::kSpace, 0});
  keys.push_back(screen::Key{screen::keys::kBackspace, 0});
  screen::PushKeysFront(keys);
  h.walking = true;
}

size_t UndoDepth() { return H().changes.size(); }

}  // namespace tintmill
