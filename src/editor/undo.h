// The undo history of a colour section: every change of ink, paper, blink,
// border type or own value made since the section was entered, taken back
// one per Backspace, last first.
//
// A change is taken back on the element that was current when it was made,
// with the page shown then: from elsewhere the Backspace jumps there (that element's entry
// action, nothing for the elements between) and comes again on arrival.
// Taken back, the screen is the one the change was made on, cell for cell
// (but the clock's field and the cells the section keeps moving), with the
// cursor.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/edit_state.h"
#include "screen/pos.h"

namespace tintmill {

// What the section being entered gives its history.
struct UndoHooks {
  void (*repaintBorder)() = nullptr;  // paints the parts of the page shown that show its border type
  // Makes the row's element current next, with the section's page `page`
  // shown (0: its first); false: no section runs.
  bool (*jumpTo)(size_t row, int page) = nullptr;
  int (*page)() = nullptr;               // the page shown now; nullptr: always the first
  std::span<const screen::Rect> live{};  // cells its idle work keeps changing, left as they are
};

// Starts an empty history for the section being entered: its elements in the
// order of its walk, over its pages (the rows jumpTo takes). A change is taken
// back on the page it was made on.
void BeginSectionUndo(std::vector<int> elements, UndoHooks hooks);
// The element whose colours are edited now.
void NoteCurrentElement(int element);
// The current element's colours (and for an element 54..88 whether it had
// a value of its own) before a key changed them.
void NoteColorChange(const EditState& before);
// A BTYPE element's border type before Enter moved it on.
void NoteBorderChange(int btype, uint8_t oldType);
// Backspace: takes the last change back; nothing when there is none.
void UndoLastChange();
// How many changes can be taken back.
size_t UndoDepth();

}  // namespace tintmill
