// What each main menu item runs. A colour section, the load dialog or the
// start screen joins the menu by its one line here.
#include "dialogs/config_dialogs.h"

#include "dialogs/question_box.h"
#include "frame/exit_flow.h"
#include "frame/main_menu.h"
#include "help/help_menu.h"
#include "sections/area_section.h"
#include "sections/browser_section.h"
#include "sections/editor_section.h"
#include "sections/help_section.h"
#include "sections/info_section.h"
#include "sections/menu_section.h"
#include "sections/startscreen_section.h"
#include "state/state.h"

namespace tintmill {

void RunMenuItem(int choice) {
  switch (choice) {
    case 1: HelpMenu(); break;
    case 2: EditStartscreenColors(); break;
    case 3: EditAreaColors(); break;
    case 4: EditEditorColors(); break;
    case 5: EditMenuColors(); break;
    case 6: EditHelpColors(); break;
    case 7: EditInfoColors(); break;
    case 8: EditBrowserColors(); break;
    case 9:
      LoadConfigurationDialog();
      PaintGoldedStartScreen();
      break;
    case 10: ExitSaveColors(); break;
    case 11:
      if (AskYesNo("End TINTMILL ?", "END")) Program().EndRequested = true;
      break;
    default: break;
  }
}

}  // namespace tintmill
