// The undo history of a colour section: every change of ink, paper, blink or
// border type made since the section was entered, taken back one per
// Backspace, last first.
//
// A change is taken back on the element that was current when it was made:
// from another element the Backspace jumps there (that element's entry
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
  void (*repaintBorder)() = nullptr;     // paints the parts that show its border type
  bool (*jumpTo)(size_t row) = nullptr;  // makes the row's element current next; false: no section runs
  std::span<const screen::Rect> live{};  // cells its idle work keeps changing, left as they are
};

// Starts an empty history for the section being entered: its elements in the
// order of its table (the rows jumpTo takes).
void BeginSectionUndo(std::vector<int> elements, UndoHooks hooks);
// The element whose colours are edited now.
void NoteCurrentElement(int element);
// The current element's colours before a key changed them.
void NoteColorChange(const EditState& before);
// A BTYPE element's border type before Enter moved it on.
void NoteBorderChange(int btype, uint8_t oldType);
// Backspace: takes the last change back; nothing when there is none.
void UndoLastChange();
// How many changes can be taken back.
size_t UndoDepth();

}  // namespace tintmill
