// The element editing core that every colour section shares: loading and
// storing an element, the key step, the COLOR line on row 1, the Enter action
// that cycles a section's border type, the notice for global colours, and
// one element editor and one section driver walked over a section's table.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "editor/cell_runs.h"

namespace tintmill {

// One element of a section and how it is edited. The generic editor colours
// `runs` with the edited attribute on every pass; the hooks and flags cover
// the elements that differ from that shape.
struct ElementEditor {
  int element = 0;
  std::string_view label;  // the element keyword followed by ": "
  std::span<const CellRun> runs{};
  void (*entry)() = nullptr;      // before the first pass (show the cursor, open the notice)
  void (*exit)() = nullptr;       // after the last pass, before the element is stored
  void (*afterRuns)() = nullptr;  // more painting in every pass, right after the runs
  bool colorAfterKey = false;     // colour the runs after the key step instead of before it
  bool endsOnEnter = false;       // Enter ends the element too, after the section's Enter action
  bool storeEachKey = false;      // store the colours after every key, before the painting after it
  void (*run)() = nullptr;        // an editor of its own, run instead of the generic one
};

// EditState from the element's entry, and back.
void LoadElement(int element);
void StoreElement(int element);
// Attr from Fore, Back and Blink by the attribute rule.
void FormAttr();

// Row 1: "COLOR " + label + the colour words of the edited state.
void ShowColorLine(std::string_view label);
// Waits for one character of the key stream, running the clock and, when
// given, whileWaiting on every poll (it must itself wait, or the poll
// spins); reads it into LastKey and acts on the keys every key step shares:
// the colour keys, blink, F1 for the help menu, and Enter through onEnter.
void KeyStep(void (*onEnter)(), void (*whileWaiting)() = nullptr);
// The key step of the table-driven sections: Enter is CycleSectionBorder.
void EditKeyStep();
// A BTYPE element's border type goes to the next, 0 to 3 and round; a
// value above 3 becomes 0.
void NextBorderType(int element);
// The Enter action: the current section's border type moves on and its
// mock-up is redrawn.
void CycleSectionBorder();

// The kit's frame characters from a BTYPE element's border type (0..3; other values change nothing).
void SelectFrameChars(int element);
// MockFrame from a border type (0..3; other values change nothing).
void SetMockFrame(int type);

// Opens the "OBS!" notice of an element whose colour is global and leaves it open.
void ShowGlobalNotice();
// The entry and exit actions of such an element: the notice with its beep, and closing it.
void OpenGlobalNotice();
void CloseGlobalNotice();

void RunElementEditor(const ElementEditor& editor);
// One pass of the generic editor: colour, COLOR line, key step; true while
// the element goes on.
bool RunEditorPass(const ElementEditor& editor);
// Runs the editors in turn, from the first again after the last, until one
// of them is left with Esc.
void RunSection(std::string_view name, std::span<const ElementEditor> editors);

}  // namespace tintmill
