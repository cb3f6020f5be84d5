// The section driver. An edited colour reaches the screen only through the
// attribute bytes of the element's cells (or, for the elements that store
// every key, through their painters); the mock-up is painted again only by
// the Enter action.
#include "editor/section.h"

#include <utility>
#include <vector>

#include "editor/element_editor.h"
#include "editor/undo.h"
#include "screen/dos_keys.h"
#include "state/state.h"

namespace tintmill {

using screen::keys::kEnter;
using screen::keys::kEsc;
using screen::keys::kSpace;

void SectionKeyStep(const Section* section) {
  KeyStep(section ? section->idle : nullptr);
  uint8_t key = Program().Edit.LastKey;
  if (key == kEnter && section) CycleSectionBorder(*section);
  if (key == kEsc) Program().LeaveSection = true;
}

void EditKeyStep() { SectionKeyStep(Program().CurrentSection); }

void CycleSectionBorder(const Section& section) {
  NextBorderType(section.borderType);
  RedrawUnderNotice(section.repaint);
}

bool RunElementPass(const SectionElement& row) {
  State& p = Program();
  EditState& e = p.Edit;
  auto paint = [&] {
    ColorRuns(row.runs, e.Attr);
    if (row.afterRuns) row.afterRuns();
  };
  if (!row.colorAfterKey) paint();
  ShowColorLine(row.label);
  EditKeyStep();
  FormAttr();
  if (row.storeEachKey) {
    StoreElement(row.element);
    LoadElement(row.element);
  }
  if (row.colorAfterKey) paint();
  return e.LastKey != kSpace && !(row.endsOnEnter && e.LastKey == kEnter) && !p.LeaveSection;
}

void RunElement(const SectionElement& row) {
  LoadElement(row.element);
  if (row.entry) row.entry();
  while (RunElementPass(row)) {
  }
  if (row.exit) row.exit();
  StoreElement(row.element);
}

namespace {

// What undo repaints when it takes a border type back: the running section's
// parts that show it, as after Enter.
void RepaintCurrentBorder() {
  if (const Section* section = Program().CurrentSection) RedrawUnderNotice(section->repaint);
}

}  // namespace

void RunSection(const Section& section) {
  State& p = Program();
  p.LeaveSection = false;
  p.CurrentSection = &section;
  std::vector<int> elements;
  for (const SectionElement& row : section.elements) elements.push_back(row.element);
  BeginSectionUndo(std::move(elements), RepaintCurrentBorder);
  if (section.paint) section.paint();
  do {
    for (const SectionElement& row : section.elements) {
      RunElement(row);
      if (p.LeaveSection) break;
    }
  } while (!p.LeaveSection);
}

}  // namespace tintmill
