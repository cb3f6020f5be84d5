// The load and save dialogs share their window, their list and their key
// loop; only what Enter does differs, and the load dialog from the main menu
// has its preview behind it (load_preview.h), which its loop keeps up.
#include "dialogs/config_dialogs.h"

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "dialogs/error_box.h"
#include "files/file_names.h"
#include "files/stored_configs.h"
#include "help/help_menu.h"
#include "model/colorset.h"
#include "program/clock.h"
#include "program/popup_style.h"
#include "program/state.h"
#include "screen/dos_keys.h"
#include "screen/kit.h"
#include "screen/lineedit.h"

namespace tintmill {
namespace {

// The window: frame on columns 15 and 65, rows 3 and 24; slot k on row k + 3.
constexpr int kLeft = 15, kTop = 3, kRight = 65, kBottom = 24;
constexpr int kFirstRow = kTop + 1, kLastRow = kBottom - 1;
constexpr int kNumberCol = 17, kNameCol = 20;
constexpr int kBarCol = kLeft + 1, kBarWidth = kRight - kLeft - 1;
constexpr size_t kEditLength = 44;

std::string ListEntry(const StoredConfig& slot) { return slot.IsFree() ? "*EMPTY*" : slot.Name(); }

StoredConfig& Slot(int k) { return Program().Stored[static_cast<size_t>(k)]; }

// Slot k's list entry on its row, over whatever the line editor left there.
void ShowEntry(int row, const StoredConfig& slot) {
  std::string entry = ListEntry(slot);
  if (entry.size() < kEditLength) entry.resize(kEditLength, ' ');
  screen::WriteChars({row, kNameCol}, entry);
}

bool OpenDialog(const char* header) {
  SetPopupStyle();
  if (!screen::OpenWindow(PopupWindow({kTop, kLeft, kBottom, kRight}, header))) return false;
  for (int k = 1; k <= kSlotCount; ++k) {
    screen::WriteChars({k + 3, kNumberCol}, std::to_string(k));
    screen::WriteChars({k + 3, kNameCol}, ListEntry(Slot(k)));
  }
  return true;
}

// What Enter does on slot k; true leaves the dialog.
using EnterAction = std::function<bool(int k, int row)>;

// The bar over the list, in the colours the dialog opened with.
struct Bar {
  uint8_t window = EntryAttr(MENU_WINDOW);
  uint8_t selector = EntryAttr(MENU_SELECTOR);
  int row = Program().CurrentSlot + 3;

  void Paint(uint8_t attr) const { screen::SetAttrs({row, kBarCol}, kBarWidth, attr); }
  // Down (+1) or Up (-1), round from the last slot to the first and back.
  void Move(int step) {
    Paint(window);
    row = row + step > kLastRow ? kFirstRow : row + step < kFirstRow ? kLastRow : row + step;
    Paint(selector);
  }
};

// A click on a slot's row moves the bar there and takes it, as the cursor
// keys and Enter do.
void AddRowClicks(const int& row) {
  namespace keys = screen::keys;
  for (int target = kFirstRow; target <= kLastRow; ++target) {
    screen::AddClickTarget({target, kBarCol, target, kBarCol + kBarWidth - 1}, [&row, target] {
      screen::ClickKeys keys(static_cast<size_t>(std::abs(target - row)),
                             screen::Key{keys::kExtended, target > row ? keys::kDown : keys::kUp});
      keys.push_back(screen::Key{keys::kEnter, 0});
      return keys;
    });
  }
}

// A key as the dialog reads it: a plain key's character, or an extended
// key's scan code, which the design's keys test like a character (P acts as
// Down); extended tells the two apart for the preview's keys.
struct DialogKey {
  uint8_t code;
  bool extended;
};

DialogKey ReadDialogKey() {
  uint8_t ch = ReadKeyWithClock();
  if (ch != screen::keys::kExtended) return {ch, false};
  return {screen::ReadKey(), true};
}

// The preview's keys act only as those keys: Tab, Shift+Tab and F2, never
// their codes typed as characters (Ctrl+O, '<').
bool PreviewKey(PreviewBackdrop& preview, DialogKey key) {
  namespace keys = screen::keys;
  if (!key.extended && key.code == keys::kTab)
    preview.Step(1);
  else if (key.extended && key.code == keys::kShiftTab)
    preview.Step(-1);
  else if (key.extended && key.code == keys::kF2)
    preview.Lift();
  else
    return false;
  return true;
}

void RunDialog(const char* header, const EnterAction& enter, const LoadPreview* painters = nullptr) {
  namespace keys = screen::keys;
  std::optional<PreviewBackdrop> preview;
  if (painters) {
    preview.emplace(*painters);
    preview->PaintFirst(Program().CurrentSlot);
  }
  if (!OpenDialog(header)) return;
  Bar bar;
  bar.Paint(bar.selector);
  AddRowClicks(bar.row);
  for (;;) {
    DialogKey key = ReadDialogKey();
    if (preview && PreviewKey(*preview, key)) continue;
    switch (key.code) {
      case keys::kDown:  // or P
      case keys::kUp:    // or H
        bar.Move(key.code == keys::kDown ? 1 : -1);
        if (preview) preview->ShowSlot(bar.row - 3);
        break;
      case keys::kEnter:
        if (enter(bar.row - 3, bar.row)) {
          screen::EraseTopWindow();
          return;
        }
        break;
      case keys::kEsc: screen::EraseTopWindow(); return;
      case keys::kF1:  // or ;
        HelpMenu();
        if (preview) preview->Repaint();
        break;
      default: break;
    }
  }
}

bool LoadSlot(int k, int) {
  State& p = Program();
  if (Slot(k).IsFree()) {
    screen::PlayTones({screen::Tone{2000, 50}, screen::Tone{1000, 50}, screen::Tone{500, 50}});
    return false;
  }
  p.Colors.Clear();
  ApplySlot(k);
  SetDescription(SlotDescription(Slot(k).Name(), k));
  p.CurrentSlot = k;
  return true;
}

// The clock while the save waits for another session: shown at once, as no
// key wait presents the screen then.
void ShowClockNow() {
  ShowClock();
  screen::Flush();
}

// The name typed for the slot whose save found Tintmill.Res in use: the
// next Enter on that slot edits it again, so nothing typed is lost.
struct TypedName {
  int slot = 0;
  std::string text;
};

bool SaveSlot(int k, int row, TypedName& typed) {
  const StoredConfig& slot = Slot(k);
  const std::string stored = slot.Name();
  std::string text = stored;
  if (text == "*EMPTY*" || text == "NONE") text.clear();
  if (typed.slot == k) text = typed.text;
  screen::LineEditLayout layout;
  layout.at = {row, kNameCol};
  layout.maxLength = static_cast<int>(kEditLength);
  layout.promptAttr = 1;
  layout.textAttr = EntryAttrNoBlink(MENU_SELECTOR);
  layout.controlAttr = 3;
  layout.onIdle = ShowClock;
  if (!screen::EditLine(layout, text)) {
    ShowEntry(row, slot);
    return false;
  }
  // The field is 44 wide, a stored name may have 45 characters: Enter on
  // the name as it was keeps the whole name.
  if (text.size() == kEditLength && stored.size() > text.size() && stored.starts_with(text)) text = stored;
  StoredConfig saved = slot;
  PackSlot(Program().Colors, saved);
  saved.SetName(text);
  // Only this slot is replaced, in the file as it is now: another session's
  // saves of other slots stay. While another session holds the file, the
  // clock runs; when it held it for the whole wait, the slot stays as it was
  // and the dialog open.
  auto store = [&](StoredConfigs& slots) { slots[static_cast<size_t>(k)] = saved; };
  if (!TryUpdateStoredConfigs(store, ShowClockNow)) {
    typed = {k, text};
    ShowEntry(row, slot);
    screen::FlushKeyboard();  // what was typed during the wait
    ShowErrorLine(std::string(kStoredFileName) + " is in use by another TINTMILL");
    return false;
  }
  typed = {};
  NoteWritten(StoredConfigsPath(), k);
  if (!text.empty()) SetDescription(text);
  return true;
}

}  // namespace

void LoadConfigurationDialog() {
  TryReadStoredConfigs(ShowClockNow);
  RunDialog("LOAD CONFIGURATION", LoadSlot);
}

void LoadConfigurationDialogWithPreview(const LoadPreview& preview) {
  TryReadStoredConfigs(ShowClockNow);
  RunDialog("LOAD CONFIGURATION", LoadSlot, &preview);
}

void SaveConfigurationDialog() {
  // Read anew, so the list shows what other sessions saved meanwhile. A
  // missing file held by another session is made by the save itself.
  TryReadStoredConfigs(ShowClockNow);
  TypedName typed;
  RunDialog("SAVE CONFIGURATION", [&typed](int k, int row) { return SaveSlot(k, row, typed); });
}

}  // namespace tintmill
