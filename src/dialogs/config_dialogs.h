// The load and save dialogs: a pop-up list of the 20 stored configurations,
// from which a set is loaded into the working set, or in which the working
// set is stored under a name (an erased name frees the slot).
#pragma once
#include "dialogs/load_preview.h"

namespace tintmill {

// Re-reads Tintmill.Res, lists it and loads the chosen slot.
void LoadConfigurationDialog();
// The same over the preview: the dialog opens over its first mock-up and
// the main menu in the colours of the slot under the bar, repainted as the
// bar moves; Tab and Shift+Tab change the mock-up, F2 shows it alone until
// the next key. What stands behind the dialog when it closes is a preview:
// the caller paints the screen anew.
void LoadConfigurationDialogWithPreview(const LoadPreview& preview);
// Re-reads Tintmill.Res, lists it and saves the working set to the chosen
// slot, replacing only that slot in the file as it is at the save. When
// another session holds the file for the whole wait, an ERROR box says so
// and the dialog stays open, the slot as it was and the name typed kept for
// the next Enter on it.
void SaveConfigurationDialog();

}  // namespace tintmill
