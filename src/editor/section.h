// A colour section as data: which section it is, the border type its Enter
// action cycles, what it repaints then, its work while it waits for a key,
// the mock-up it paints on entry, and the table of its elements, with a
// second page where it has one; and the one driver that walks any of them.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "editor/cell_runs.h"

namespace tintmill {

enum class SectionId : uint8_t { Start, Area, Editor, Menu, Help, Info, Browse };

// One row of a section's table: an element and how its cells take the
// edited colour. Each pass colours `runs` with the edited attribute, then
// calls afterRuns; the flags move or add steps of the pass.
struct SectionElement {
  int element = 0;
  std::string_view label;   // what the COLOR line names the element by
  std::string_view note{};  // said after the COLOR line's colours, where it has room
  std::span<const screen::Rect> runs{};
  void (*entry)() = nullptr;      // before the first pass (show the cursor, open the notice)
  void (*exit)() = nullptr;       // after the last pass, before the element is stored
  void (*afterRuns)() = nullptr;  // more painting in every pass, right after the runs
  bool colorAfterKey = false;     // colour after the key step instead of before it
  bool endsOnEnter = false;       // Enter ends the element too, after the section's Enter action
  bool storeEachKey = false;      // store the colours after every key, so painters that read
                                  // the stored set show the edit at once
};

// A section's second page: a mock-up of its own and the elements edited on it.
struct SectionPage {
  void (*paint)() = nullptr;    // the whole page, painted when the walk or a jump brings it up
  void (*repaint)() = nullptr;  // after Enter while it shows: the parts that show the border type;
                                // nullptr: paint
  std::span<const SectionElement> elements;
};

struct Section {
  SectionId id;
  std::string_view name;      // the section's name in the design: "AREA", "EDITOR", ...
  int borderType;             // the BTYPE element that Enter moves on
  void (*repaint)();          // after Enter: paints the parts that show that border type
  void (*idle)() = nullptr;   // runs on every poll while a key is awaited; it must wait itself
  void (*paint)() = nullptr;  // the section's mock-up, painted once on entry
  std::span<const SectionElement> elements;
  std::span<const screen::Rect> live{};  // cells its idle work keeps changing, as the clock's
  const SectionPage* second = nullptr;   // the second page, or none
};

// The rows Space walks: the first page's elements, then the second page's.
size_t WalkLength(const Section& section);
// Row i of the walk (i below WalkLength).
const SectionElement& WalkRow(const Section& section, size_t i);
// The page row i of the walk belongs to: 0 the first, 1 the second.
int PageOfRow(const Section& section, size_t i);
// The page the running section shows (0 when none runs).
int ShownPage();

// One key step of a section: the keys every step shares, Enter cycling the
// section's border type, Esc leaving the section. Without a section Enter
// does nothing and nothing runs while waiting. PgDn and PgUp (only as the
// extended keys) are read by the running section's pass.
void SectionKeyStep(const Section* section);
// The key step of the section being run (CurrentSection()).
void EditKeyStep();
// The section being edited, or the last one edited; none before the first.
const Section* CurrentSection();
// Makes section the current one without running it (a key step run on its
// own, as the benchmarks' edit session runs one; nullptr: none).
void SetCurrentSection(const Section* section);
// The Enter action: the section's border type moves on and the page it
// shows is redrawn.
void CycleSectionBorder(const Section& section);

void RunElement(const SectionElement& element);
// One pass over an element: colour, COLOR line, key step; true while the
// element goes on (not after Space, Esc, PgDn or PgUp to another element, or
// a click or undo that names another element of the running section). An
// element of the page not shown (reached by a click on the page shown) is
// stored at every key and the page shown painted again.
bool RunElementPass(const SectionElement& element);
// Paints the section's mock-up, then runs its elements in turn, those of its
// second page after those of its first (the page painted as the walk
// crosses), from the first again after the last, until one is left with
// Esc; a click on a cell of the page shown (or an undo) goes straight to the
// element it names, PgDn to the second page's first, PgUp to the first's.
void RunSection(const Section& section);

}  // namespace tintmill
