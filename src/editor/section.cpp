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
#include "screen/kit.h"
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

namespace {

const Section* g_current = nullptr;  // the section being edited, or the last one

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

// The section being run, the row of its table being edited and how many
// windows were open over the screen when its mock-up stood.
struct Running {
  const Section* section = nullptr;
  size_t row = 0;
  int windows = 0;
};
Running g_running;

// A click on a cell of the mock-up: the Space presses that walk from the
// element being edited to the one that paints the cell. Nothing over a
// window the section did not open, on the notice, or off the mock-up.
screen::ClickKeys ClickOnMockup(screen::Pos at) {
  const Section* section = g_running.section;
  if (section == nullptr) return {};
  const bool notice = Program().NoticeOpen;
  if (screen::OpenWindowCount() != g_running.windows + (notice ? 1 : 0)) return {};
  if (notice && kNoticeArea.Contains(at)) return {};
  // Where runs of two elements share a cell (the area list's marks lie in the
  // window's rows), the smaller run is the one painted over the other.
  const size_t n = section->elements.size();
  size_t found = n;
  long foundCells = 0;
  for (size_t i = 0; i < n; ++i) {
    for (const screen::Rect& run : section->elements[i].runs) {
      if (!run.Contains(at)) continue;
      long cells = static_cast<long>(run.Height()) * run.Width();
      if (found == n || cells < foundCells) {
        found = i;
        foundCells = cells;
      }
    }
  }
  if (found < n) return screen::ClickKeys((found + n - g_running.row) % n, screen::Key{kSpace, 0});
  return {};
}

// Clicks on the mock-up count while the section runs, however it is left.
struct MockupClicks {
  Running saved = g_running;
  explicit MockupClicks(const Section& section) {
    g_running = Running{&section, 0, screen::OpenWindowCount()};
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
  BeginSectionUndo(std::move(elements), RepaintCurrentBorder);
  if (section.paint) section.paint();
  MockupClicks clicks(section);
  do {
    for (size_t i = 0; i < section.elements.size(); ++i) {
      g_running.row = i;
      RunElement(section.elements[i]);
      if (p.LeaveSection) break;
    }
  } while (!p.LeaveSection);
}

}  // namespace tintmill
