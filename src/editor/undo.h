// The undo history of a colour section: every change of ink, paper, blink or
// border type made since the section was entered, taken back one per
// Backspace, last first.
//
// A change made on another element than the current one is taken back on
// that element: the Backspace becomes the Space presses that make it current
// (as the user would walk there), then the Backspace again. A border type is
// section-wide and is taken back where it is, its mock-up repainted.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/edit_state.h"

namespace tintmill {

// Starts an empty history for the section being entered: its elements in the
// order Space walks them, and what paints the parts that show its border type.
void BeginSectionUndo(std::vector<int> elements, void (*repaintBorder)());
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
