// The working set from GoldED's configuration, read in the one open that
// start-up made of it.
#include "files/golded_colors.h"

#include "files/colorfile_reader.h"
#include "files/fatal_io.h"
#include "files/file_names.h"
#include "program/state.h"

namespace tintmill {

bool StartFromGoldedColors(const os::ReadOnlyFile& cfg) {
  State& p = Program();
  ColorSet set = p.Colors;
  ColorFileReader reader(set);
  // The colour file this session found missing may be what GoldED includes.
  reader.PassOverMissing(p.ProgramDir, kColorFileName);
  std::string path = GoldedCfgPath();
  if (int err = reader.ApplyOpenFile(cfg, path)) FatalIoError("read", path, err);
  p.ExitNotes = reader.Notes();
  if (reader.ElementsSet() == 0) return false;
  p.Colors = set;
  SetDescription(kGoldedColorsDescription);
  return true;
}

}  // namespace tintmill
