// The section driver. An edited colour reaches the screen only through the
// attribute bytes of the element's cells (or, for the elements that store
// every key, through their painters); the mock-up is painted again only by
// the Enter action. Space walks to the next element; a click or an undo
// jumps to any: the current element's exit action, then the other's entry
// action, and nothing for the elements between.
#include "editor/section.h"

#include <optional>
#include <utility>
#include <vector>

#include "editor/element_editor.h"
#include "editor/undo.h"
#include "program/state.h"
#include "screen/dos_keys.h"
#include "screen/kit.h"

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

namespace {

const Section* g_current = nullptr;  // the section being edited, or the last one

// The section being run, the row of its table being edited, how many
// windows were open over the screen when its mock-up stood, and the row a
// click or an undo makes current next.
struct Running {
  const Section* section = nullptr;
  size_t row = 0;
  int windows = 0;
  std::optional<size_t> jumpTo;
};
Running g_running;

// After a key step that read a Space: true when it ends the element. A
// click's Space names the row to make current: another row is jumped to,
// the current one stays (the click changes nothing).
bool SpaceEndsElement() {
  const int request = screen::LastKeyRequest();
  if (request == screen::kNoRequest || g_running.section == nullptr) return true;
  const auto row = static_cast<size_t>(request);
  if (row == g_running.row) return false;
  g_running.jumpTo = row;
  return true;
}

}  // namespace

const Section* CurrentSection() { return g_current; }

void SetCurrentSection(const Section* section) { g_current = section; }

void EditKeyStep() { SectionKeyStep(g_current); }

void CycleSectionBorder(const Section& section) {
  NextBorderType(section.borderType);
  RedrawUnderNotice(section.repaint);
}

bool RunElementPass(const SectionElement& row) {
  State& p = Program();
  EditState& e = p.Edit;
  auto paint = [&] {
    const screen::PaintOwner owner(row.element);
    ColorRuns(row.runs, e.Attr);
    if (row.afterRuns) row.afterRuns();
  };
  if (!row.colorAfterKey) paint();
  ShowColorLine(row.label);
  EditKeyStep();
  const bool space = e.LastKey == kSpace && SpaceEndsElement();
  FormAttr();
  if (row.storeEachKey) {
    StoreElement(row.element);
    LoadElement(row.element);
  }
  if (row.colorAfterKey) paint();
  return !space && !g_running.jumpTo && !(row.endsOnEnter && e.LastKey == kEnter) && !p.LeaveSection;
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

// A click on a cell of the mock-up: a Space that asks for the row of the
// element that painted the cell last (the one whose colour it shows).
// Nothing over a window the section did not open, on the notice, or on a
// cell that shows none of the section's elements.
screen::ClickAnswer ClickOnMockup(screen::Pos at) {
  const Section* section = g_running.section;
  if (section == nullptr) return {};
  const bool notice = Program().NoticeOpen;
  if (screen::OpenWindowCount() != g_running.windows + (notice ? 1 : 0)) return {};
  if (notice && kNoticeArea.Contains(at)) return {};
  const int owner = screen::OwnerAt(at);
  for (size_t i = 0; i < section->elements.size(); ++i)
    if (section->elements[i].element == owner) return {{screen::Key{kSpace, 0}}, static_cast<int>(i)};
  return {};
}

// What undo asks for: the row made current next, when a section runs.
bool JumpToRow(size_t row) {
  if (g_running.section == nullptr || row >= g_running.section->elements.size()) return false;
  g_running.jumpTo = row;
  return true;
}

// Clicks on the mock-up count while the section runs, however it is left.
struct MockupClicks {
  Running saved = g_running;
  explicit MockupClicks(const Section& section) {
    g_running = Running{&section, 0, screen::OpenWindowCount(), std::nullopt};
    screen::SetClickResolver(ClickOnMockup);
  }
  ~MockupClicks() {
    screen::SetClickResolver(nullptr);
    g_running = saved;
  }
  MockupClicks(const MockupClicks&) = delete;
  MockupClicks& operator=(const MockupClicks&) = delete;
};

// What undo repaints when it takes a border type back: the running section's
// parts that show it, as after Enter.
void RepaintCurrentBorder() {
  if (const Section* section = g_current) RedrawUnderNotice(section->repaint);
}

}  // namespace

void RunSection(const Section& section) {
  State& p = Program();
  p.LeaveSection = false;
  g_current = &section;
  std::vector<int> elements;
  for (const SectionElement& row : section.elements) elements.push_back(row.element);
  BeginSectionUndo(std::move(elements), UndoHooks{RepaintCurrentBorder, JumpToRow, section.live});
  if (section.paint) section.paint();
  MockupClicks clicks(section);
  const size_t rows = section.elements.size();
  for (size_t row = 0; rows > 0 && !p.LeaveSection;) {
    g_running.row = row;
    g_running.jumpTo.reset();
    RunElement(section.elements[row]);
    row = g_running.jumpTo.value_or((row + 1) % rows);
  }
}

}  // namespace tintmill
