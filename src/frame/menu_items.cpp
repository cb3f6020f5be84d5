// What the main menu's items run: each row of the menu's table carries its
// action (main_menu_rows.h); here are the two that are no other room's entry
// point, and the call of an item by its number.
#include <vector>

#include "dialogs/config_dialogs.h"
#include "dialogs/question_box.h"
#include "frame/main_menu.h"
#include "frame/main_menu_rows.h"
#include "program/state.h"
#include "sections/mockups.h"
#include "sections/startscreen_section.h"

namespace tintmill {
namespace {

// The mock-ups Tab walks behind the load dialog: each section's second page
// after its first.
const std::vector<Mockup>& PreviewList() {
  static const std::vector<Mockup> list = PreviewMockups(SecondPageList());
  return list;
}

void PaintPreviewMockup(int index) { PaintMockup(PreviewList()[static_cast<size_t>(index)]); }

}  // namespace

// The load dialog's preview shows the sections' mock-ups under the main
// menu; whatever it showed, the start screen in the colours now in force
// follows, as after every load dialog.
void LoadConfigurations() {
  const LoadPreview preview{static_cast<int>(PreviewList().size()), PaintPreviewMockup, PaintMainMenu};
  LoadConfigurationDialogWithPreview(preview);
  PaintGoldedStartScreen();
}

void AskEndWithoutSaving() {
  if (AskYesNo("End TINTMILL ?", "END")) Program().EndRequested = true;
}

void RunMenuItem(int choice) {
  if (choice >= 1 && choice <= static_cast<int>(kMainMenuRows.size()))
    kMainMenuRows[static_cast<size_t>(choice - 1)].action();
}

}  // namespace tintmill
