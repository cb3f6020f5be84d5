// The program-wide state: one working colour set, one editing state and the
// variables start-up sets, all living for the whole run and changed in place.
// Tests reset it with ResetProgramState().
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/colorset.h"
#include "model/edit_state.h"

namespace tintmill {

// A file the session wrote, as the lines after the exit banner name it.
struct WrittenFile {
  std::string path;        // as it is on disk
  std::vector<int> slots;  // the stored sets: the slots saved, in the order saved
  std::string backup;      // GoldED's configuration: the backup of the old one
};

struct State {
  // Start-up and directories.
  std::vector<std::string> Params;  // the command-line parameters after the program name
  std::string SavedDir;             // the directory the program was started from
  int StartVideoMode = 7;
  std::string ProgramDir;     // the data directory (Tintmill.Cfg, Tintmill.Res), with a trailing '/'
  std::string GoldedDir;      // GoldED's directory, with a trailing '/'
  std::string GoldedCfgName;  // GoldED's configuration file's name as it is on disk
  std::array<uint8_t, 4> BannerAttrs{LCYAN, LRED, LMAGENTA, YELLOW};  // the letters of the banner's name
  bool EndRequested = false;
  int MenuChoice = 1;
  std::vector<WrittenFile> Written;    // every file the session wrote, in the order first written
  std::vector<std::string> ExitNotes;  // for standard error after the exit banner

  // The colours.
  ColorSet Colors;
  std::string Description = "NONE";
  StoredConfigs Stored{};
  int CurrentSlot = 1;

  // The colour editor.
  EditState Edit;
  bool LeaveSection = false;
  BorderChars MockFrame;
  bool NoticeOpen = false;  // the global-colour notice is the top window
  int DeleteCounter = 1;
};

State& Program();

// The program name in the flex-write form that colours its letters.
extern const char kFlexName[];
void ResetProgramState();

// The screen attribute of element i of the working set.
uint8_t EntryAttr(int element);
// The attribute without the blink bit: Foreground + 16 x Background.
uint8_t EntryAttrNoBlink(int element);
// Fills the working set with the built-in defaults.
void SetDefaultColors();
// Replaces the Description, keeping its first 80 characters.
void SetDescription(std::string_view text);

// Records that the session wrote the file at path: slot k of the stored sets
// when k is not 0, a backup when one was made; each file once.
void NoteWritten(const std::string& path, int slot = 0, const std::string& backup = {});

// GoldED's configuration file: GoldedDir + its name on disk.
std::string GoldedCfgPath();

}  // namespace tintmill
