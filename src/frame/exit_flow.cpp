// The exit questions: store the set, update GoldED, end.
#include "frame/exit_flow.h"

#include "dialogs/config_dialogs.h"
#include "dialogs/question_box.h"
#include "files/colorfile_writer.h"
#include "files/file_names.h"
#include "program/state.h"

namespace tintmill {

void ExitSaveColors() {
  State& p = Program();
  if (AskYesNo("Save Setup In TINTMILL ?", "SAVE")) SaveConfigurationDialog();
  if (AskYesNo("Update GoldEd ?", "SAVE")) WriteColorFile(p.ProgramDir + kColorFileName);
  if (AskYesNo("End TINTMILL ?", "END")) p.EndRequested = true;
}

}  // namespace tintmill
