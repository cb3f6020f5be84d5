// The load and save dialogs: a pop-up list of the 20 stored configurations,
// from which a set is loaded into the working set, or in which the working
// set is stored under a name (an erased name frees the slot).
#pragma once

namespace tintmill {

// Re-reads Tintmill.Res, lists it and loads the chosen slot.
void LoadConfigurationDialog();
// Re-reads Tintmill.Res, lists it and saves the working set to the chosen
// slot, replacing only that slot in the file as it is at the save. When
// another session holds the file for the whole wait, an ERROR box says so
// and the dialog stays open, the slot as it was and the name typed kept for
// the next Enter on it.
void SaveConfigurationDialog();

}  // namespace tintmill
