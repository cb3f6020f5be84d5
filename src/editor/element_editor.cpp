// The element editing core.
#include "editor/element_editor.h"

#include <string>

#include "editor/border_types.h"
#include "editor/undo.h"
#include "help/help_menu.h"
#include "model/colorset.h"
#include "program/clock.h"
#include "program/popup_style.h"
#include "program/state.h"
#include "screen/dos_keys.h"
#include "screen/kit.h"

namespace tintmill {

namespace {

namespace keys = screen::keys;

// The notice's window; false when it could not be made.
// Its shadow shows SHADOW's colour, so its cells are SHADOW's.
bool OpenNoticeWindow() {
  screen::WindowOptions& o = screen::Options();
  o.shadowOwner = SHADOW;
  const bool opened = screen::OpenWindow(PopupWindow(kNoticeArea, "OBS!"));
  o.shadowOwner = screen::kNoOwner;
  if (!opened) return false;
  screen::WriteChars({20, 22}, "Please note, that colorchange");
  screen::WriteChars({21, 22}, "on this item is global...");
  return true;
}

// After the COLOR line of an element 54..88 without a value of its own:
// whose colours it shows.
std::string NotSetSuffix(const EditState& e) {
  if (!IsPlusElement(e.Element) || e.Own) return {};
  const int parent = ParentOf(e.Element);
  if (parent == 0) return std::string(kGoldedOwnNote);
  return " (as " + std::string(ElementKeyword(parent)) + ")";
}

// Del: the element loaded goes back to having no value of its own and shows
// what GoldED+ gives it then. Nothing for an element 1..53 or one not set.
void UnsetLoadedElement(EditState& e) {
  if (!IsPlusElement(e.Element) || !e.Own) return;
  const ColorEntry shown = NotSetEntry(Program().Colors, e.Element);
  e.Own = false;
  e.Fore = shown.Foreground;
  e.Back = shown.Background;
  e.Blink = shown.Blink == 1;
}

}  // namespace

PaintAs::PaintAs(int element) : attr(EntryAttr(element)), owner_(element) {}

void LoadElement(int element) {
  EditState& e = Program().Edit;
  const ColorEntry entry = ShownEntry(Program().Colors, element);
  NoteCurrentElement(element);
  e.Element = element;
  e.Own = Program().Colors.IsSet(element);
  e.Fore = entry.Foreground;
  e.Back = entry.Background;
  e.Blink = entry.Blink == 1;
  FormAttr();
}

void StoreElement(int element) {
  EditState& e = Program().Edit;
  Program().Colors.Put(element, ColorEntry{e.Fore, e.Back, static_cast<uint8_t>(e.Blink ? 1 : 0)}, e.Own);
  e.Blink = false;
}

void FormAttr() {
  EditState& e = Program().Edit;
  e.Attr = PackEntry(ColorEntry{e.Fore, e.Back, static_cast<uint8_t>(e.Blink ? 1 : 0)});
}

void ShowColorLine(std::string_view label, std::string_view note) {
  const EditState& e = Program().Edit;
  screen::SetAttrs({kColorLine.top, kColorLine.left}, kColorLine.Width(), 15);
  screen::FillCells({kColorLine.top, 7}, 72, ' ', 15);
  std::string text = "COLOR ";
  text += label;
  if (e.Blink) text += "BLINKING ";
  text += ColorNames[e.Fore & 15];
  text += " ON ";
  text += ColorNames[e.Back & 15];
  if (e.Fore == e.Back) text += " :-(";
  text += NotSetSuffix(e);
  // The line stands in columns 2 to 78: 79 and 80 keep their characters.
  constexpr size_t kRoom = 77;
  if (text.size() + note.size() <= kRoom) text += note;
  screen::WriteChars({kColorLine.top, 2}, text);
}

void KeyStep(void (*whileWaiting)()) {
  EditState& e = Program().Edit;
  if (whileWaiting) {
    while (!screen::KeyPressed()) {
      ShowClock();
      whileWaiting();
    }
  }
  const EditState before = e;
  e.LastKey = ReadKeyWithClock();
  e.Extended = before.Prefix;
  e.Prefix = !e.Extended && e.LastKey == keys::kExtended;
  switch (e.LastKey) {
    case 'B':
    case 'b': e.Blink = !e.Blink; break;
    case keys::kUp: e.Fore = e.Fore + 1 > 15 ? 0 : static_cast<uint8_t>(e.Fore + 1); break;
    case keys::kDown: e.Fore = e.Fore == 0 ? 15 : static_cast<uint8_t>(e.Fore - 1); break;
    case keys::kRight: e.Back = e.Back + 1 > 7 ? 0 : static_cast<uint8_t>(e.Back + 1); break;
    case keys::kLeft: e.Back = e.Back == 0 ? 7 : static_cast<uint8_t>(e.Back - 1); break;
    case keys::kF1: HelpMenu(); break;
    case keys::kBackspace: UndoLastChange(); return;
    case keys::kDel:
      if (e.Extended) UnsetLoadedElement(e);
      break;
    default: break;
  }
  const bool recoloured = e.Fore != before.Fore || e.Back != before.Back || e.Blink != before.Blink;
  // A colour given to an element without one is its own from then on.
  if (recoloured && e.Own == before.Own) e.Own = true;
  if (recoloured || e.Own != before.Own) NoteColorChange(before);
}

void NextBorderType(int element) {
  uint8_t& type = Program().Colors[element].Foreground;
  NoteBorderChange(element, type);
  type = type >= 3 ? 0 : static_cast<uint8_t>(type + 1);
}

void SelectFrameChars(int element) {
  int type = Program().Colors[element].Foreground;
  if (IsKnownBorderType(type)) screen::SetFrameChars(BorderTypes[static_cast<size_t>(type)].frame);
}

void SetMockFrame(int type) {
  if (!IsKnownBorderType(type)) return;
  Program().MockFrame = BorderTypes[static_cast<size_t>(type)];
}

void ShowGlobalNotice() {
  screen::SetFrameChars(BorderTypes[0].frame);
  screen::WindowOptions& o = screen::Options();
  o.shadow = true;
  o.shadowAttr = EntryAttr(SHADOW);
  o.explode = true;
  o.explodeSound = false;
  Program().NoticeOpen = OpenNoticeWindow();
}

void OpenGlobalNotice() {
  ShowGlobalNotice();
  screen::PlayTones({{2000, 10}});
}

void CloseGlobalNotice() {
  // Only the notice is taken down: when it could not be opened, whatever
  // window lies on top stays.
  if (!Program().NoticeOpen) return;
  screen::EraseTopWindow();
  Program().NoticeOpen = false;
}

void RedrawUnderNotice(void (*redraw)()) {
  State& p = Program();
  if (!p.NoticeOpen) {
    redraw();
    return;
  }
  screen::EraseTopWindow();
  redraw();
  screen::FrameChars frame = screen::CurrentFrameChars();
  bool explode = screen::Options().explode;
  screen::SetFrameChars(BorderTypes[0].frame);
  screen::Options().explode = false;
  p.NoticeOpen = OpenNoticeWindow();
  screen::Options().explode = explode;
  screen::SetFrameChars(frame);
}

}  // namespace tintmill
