// The section driver. An edited colour reaches the screen only through the
// attribute bytes of the element's cells (or, for the elements that store
// every key, through their painters); the mock-up is painted again only by
// the Enter action and where the walk moves from one page to the other.
// Space walks to the next element; a click, an undo, PgDn or PgUp jumps to
// any: the current element's exit action, then the other's entry action,
// and nothing for the elements between.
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
using screen::keys::kPgDn;
using screen::keys::kPgUp;
using screen::keys::kSpace;

size_t WalkLength(const Section& section) {
  return section.elements.size() + (section.second ? section.second->elements.size() : 0);
}

const SectionElement& WalkRow(const Section& section, size_t i) {
  const size_t first = section.elements.size();
  return i < first ? section.elements[i] : section.second->elements[i - first];
}

int PageOfRow(const Section& section, size_t i) { return i < section.elements.size() ? 0 : 1; }

void SectionKeyStep(const Section* section) {
  KeyStep(section ? section->idle : nullptr);
  uint8_t key = Program().Edit.LastKey;
  if (key == kEnter && section) CycleSectionBorder(*section);
  if (key == kEsc) Program().LeaveSection = true;
}

namespace {

const Section* g_current = nullptr;  // the section being edited, or the last one

// A row of the walk with the page shown while it is edited.
struct Place {
  size_t row = 0;
  int page = 0;
  friend bool operator==(const Place&, const Place&) = default;
};

// The section being run, the row of its walk being edited and the page
// shown, how many windows were open over the screen when its mock-up stood,
// and the place a click, an undo, PgDn or PgUp makes current next (with
// PgDn and PgUp the page is painted whole, as the walk by Space arrives at
// a page's first element only from the other page).
struct Running {
  const Section* section = nullptr;
  Place at;
  int windows = 0;
  std::optional<Place> jumpTo;
  bool pageKey = false;
};
Running g_running;

// Makes `to` current next; nothing when it is where the section is already.
// True when the element ends.
bool JumpUnlessHere(Place to) {
  if (to == g_running.at) return false;
  g_running.jumpTo = to;
  return true;
}

// After a key step that read a Space: true when it ends the element. A
// click's Space names the row to make current, the page shown staying:
// another row is jumped to, the current one stays (the click changes nothing).
bool SpaceEndsElement() {
  const int request = screen::LastKeyRequest();
  if (request == screen::kNoRequest || g_running.section == nullptr) return true;
  return JumpUnlessHere({static_cast<size_t>(request), g_running.at.page});
}

// After a key step: PgDn makes the second page's first element current,
// PgUp the first page's; only the extended keys, and only in a section with
// a second page.
void ReadPageKey() {
  const Section* section = g_running.section;
  const EditState& e = Program().Edit;
  if (section == nullptr || WalkLength(*section) == section->elements.size() || !e.Extended) return;
  if (e.LastKey == kPgDn) g_running.pageKey = JumpUnlessHere({section->elements.size(), 1});
  if (e.LastKey == kPgUp && !section->elements.empty()) g_running.pageKey = JumpUnlessHere({0, 0});
}

// The painters of a section's pages: the whole page, and its parts that
// show the border type.
void (*PagePainter(const Section& section, int page))() {
  if (page == 0) return section.paint ? section.paint : section.repaint;
  return section.second->paint;
}
void (*PageRepainter(const Section& section, int page))() {
  if (page == 0) return section.repaint;
  return section.second->repaint ? section.second->repaint : section.second->paint;
}

// The page shown by section: the running one's, else its first.
int PageShownBy(const Section& section) { return g_running.section == &section ? g_running.at.page : 0; }

// The row being edited belongs to the page not shown.
bool EditedOffPage() {
  const Section* section = g_running.section;
  return section != nullptr && PageOfRow(*section, g_running.at.row) != g_running.at.page;
}

}  // namespace

const Section* CurrentSection() { return g_current; }

void SetCurrentSection(const Section* section) { g_current = section; }

void EditKeyStep() { SectionKeyStep(g_current); }

int ShownPage() { return g_running.section ? g_running.at.page : 0; }

void CycleSectionBorder(const Section& section) {
  NextBorderType(section.borderType);
  if (auto repaint = PageRepainter(section, PageShownBy(section))) RedrawUnderNotice(repaint);
}

bool RunElementPass(const SectionElement& row) {
  State& p = Program();
  EditState& e = p.Edit;
  // Off its page the element's runs are not on the screen: the page shown
  // is painted again from the stored colours instead.
  const bool offPage = EditedOffPage();
  auto paint = [&] {
    const screen::PaintOwner owner(row.element);
    ColorRuns(row.runs, e.Attr);
    if (row.afterRuns) row.afterRuns();
  };
  if (!row.colorAfterKey && !offPage) paint();
  ShowColorLine(row.label, row.note);
  EditKeyStep();
  const bool space = e.LastKey == kSpace && SpaceEndsElement();
  ReadPageKey();
  FormAttr();
  if (row.storeEachKey || offPage) {
    StoreElement(row.element);
    LoadElement(row.element);
  }
  if (offPage) {
    if (auto page = PagePainter(*g_running.section, g_running.at.page)) RedrawUnderNotice(page);
  } else if (row.colorAfterKey) {
    paint();
  }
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
  // The page shown's own elements first, then those of the other page that paint on it.
  const size_t rows = WalkLength(*section);
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < rows; ++i)
      if ((PageOfRow(*section, i) == g_running.at.page) == (pass == 0) && WalkRow(*section, i).element == owner)
        return {{screen::Key{kSpace, 0}}, static_cast<int>(i)};
  return {};
}

// What undo asks for: the row made current next with its page shown, when a section runs.
bool JumpToRow(size_t row, int page) {
  if (g_running.section == nullptr || row >= WalkLength(*g_running.section)) return false;
  g_running.jumpTo = Place{row, page};
  return true;
}

// Clicks on the mock-up count while the section runs, however it is left.
struct MockupClicks {
  Running saved = g_running;
  explicit MockupClicks(const Section& section) {
    g_running = Running{&section, {}, screen::OpenWindowCount(), std::nullopt};
    screen::SetClickResolver(ClickOnMockup);
  }
  ~MockupClicks() {
    screen::SetClickResolver(nullptr);
    g_running = saved;
  }
  MockupClicks(const MockupClicks&) = delete;
  MockupClicks& operator=(const MockupClicks&) = delete;
};

// What undo repaints when it takes a border type back: the parts of the
// page shown that show it, as after Enter.
void RepaintCurrentBorder() {
  if (const Section* section = g_current)
    if (auto repaint = PageRepainter(*section, PageShownBy(*section))) RedrawUnderNotice(repaint);
}

void PaintPage(const Section& section, int page) {
  if (auto paint = PagePainter(section, page)) paint();
}

// Where the walk goes after the element at `from` ended: where a jump
// asked, else the next row with its page. The page is painted when it is
// not the one shown, after PgDn and PgUp, and when Space crosses from one
// page to the other.
Place NextPlace(const Section& section, Place from) {
  if (g_running.jumpTo) {
    if (g_running.jumpTo->page != from.page || g_running.pageKey) PaintPage(section, g_running.jumpTo->page);
    return *g_running.jumpTo;
  }
  const size_t row = (from.row + 1) % WalkLength(section);
  const Place to{row, PageOfRow(section, row)};
  if (to.page != from.page || PageOfRow(section, from.row) != to.page) PaintPage(section, to.page);
  return to;
}

}  // namespace

void RunSection(const Section& section) {
  State& p = Program();
  p.LeaveSection = false;
  g_current = &section;
  const size_t rows = WalkLength(section);
  std::vector<int> elements;
  for (size_t i = 0; i < rows; ++i) elements.push_back(WalkRow(section, i).element);
  BeginSectionUndo(std::move(elements), UndoHooks{RepaintCurrentBorder, JumpToRow, ShownPage, section.live});
  if (section.paint) section.paint();
  MockupClicks clicks(section);
  for (Place at; rows > 0 && !p.LeaveSection;) {
    g_running.at = at;
    g_running.jumpTo.reset();
    g_running.pageKey = false;
    RunElement(WalkRow(section, at.row));
    if (!p.LeaveSection) at = NextPlace(section, at);
  }
}

}  // namespace tintmill
