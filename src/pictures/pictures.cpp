// The --pictures command: the colours it paints in, and
// the files it writes for each picture of the list.
#include "pictures/pictures.h"

#include <cerrno>
#include <cstdio>

#include "files/colorfile_reader.h"
#include "files/file_names.h"
#include "files/golded_dir.h"
#include "files/stored_configs.h"
#include "model/colorset.h"
#include "os/files.h"
#include "pictures/picture.h"
#include "screen/exit_codes.h"
#include "screen/kit.h"
#include "state/clock.h"
#include "state/popup_style.h"
#include "state/state.h"

namespace tintmill {
namespace {

constexpr uint8_t kRowOneAttr = 15;  // as the COLOR line it stands in for

// The colour file's colours and description; without the file the built-in
// colours stay, as in the editor (which says so in its ERROR box).
void UseColorFile() {
  std::optional<std::string> description;
  ColorFileFound found = ReadDataDirColorFile(Program().Colors, description);
  if (found == ColorFileFound::Missing) {
    std::string path = os::PathNoCase(Program().ProgramDir, kColorFileName);
    std::fprintf(stderr, "TINTMILL: %s not found; the pictures show the built-in colours\n", path.c_str());
  }
  if (description) SetDescription(*description);
}

// A stored set, loaded as the load dialog loads it. Tintmill.Res is only read.
void UseSlot(int k) {
  State& p = Program();
  ReadStoredConfigs(false);
  const StoredConfig& slot = p.Stored[static_cast<size_t>(k)];
  if (slot.IsFree()) {
    std::fprintf(stderr, "TINTMILL: slot %d of %s is empty\n", k, StoredConfigsPath().c_str());
    screen::EndProgram(screen::kExitNoStoredSet);
  }
  p.Colors.Clear();
  ApplySlot(k);
  SetDescription(SlotDescription(slot.Name(), k));
  p.CurrentSlot = k;
}

void WriteOrDie(const std::string& path, std::string_view data) {
  if (int err = os::ReplaceFile(path, data, 0644)) os::FatalIoError("write", path, err);
}

void WritePicture(const Picture& picture, const std::string& outDir) {
  PaintPicture(picture);
  std::string base = outDir + std::string(picture.name);
  WritePng(base + ".png");
  WriteOrDie(base + ".ans", screen::AnsiArtOf(screen::VideoMemory(), Program().Description));
}

}  // namespace

ColorFileFound ReadDataDirColorFile(ColorSet& set, std::optional<std::string>& description) {
  std::string path = os::PathNoCase(Program().ProgramDir, kColorFileName);
  if (int err = os::CheckReadable(path)) {
    if (err == ENOENT) return ColorFileFound::Missing;
    std::fprintf(stderr, "%s\n", ColorFileUnreadableLine(path, err).c_str());
    return ColorFileFound::Unreadable;
  }
  ColorFileReading reading = ReadColorFileAt(path, set);
  if (reading.error) os::FatalIoError("read", path, reading.error);
  PrintColorFileNotes(reading.notes);
  description = std::move(reading.description);
  return ColorFileFound::Read;
}

void WritePng(const std::string& path) {
  std::string png, error;
  if (!screen::RenderPng(screen::VideoMemory(), png, error)) {
    std::fprintf(stderr, "TINTMILL: %s could not be rendered: %s\n", path.c_str(), error.c_str());
    screen::EndProgram(screen::kExitSoftware);
  }
  WriteOrDie(path, png);
}

void PaintPicture(const Picture& picture) {
  screen::ClearScreen(0x07);
  SetPopupStyle();
  picture.paint();
  screen::FillCells({1, 1}, screen::kCols, ' ', kRowOneAttr);
  screen::WriteChars({1, 2}, Program().Description);
  ShowClock();
}

void RunPictures(const PicturesRequest& request, const std::string& executableDir) {
  // Start-up changes directory: a relative OUTDIR means where the program was started.
  std::string outDir = os::Absolute(request.outDir);
  while (outDir.size() > 1 && outDir.back() == '/') outDir.pop_back();
  if (int err = os::MakeDirs(outDir, 0755)) os::FatalIoError("write pictures to", outDir, err);
  if (outDir.back() != '/') outDir += '/';

  // GoldED's directory is looked for only when it is given: the pictures
  // are the program's own mock-ups.
  if (request.goldedDir.empty())
    FindDataDirOnly(executableDir);
  else
    FindDirectories({request.goldedDir}, executableDir);
  SetDefaultColors();
  if (request.slot)
    UseSlot(request.slot);
  else
    UseColorFile();
  for (const Picture& picture : PictureList()) WritePicture(picture, outDir);
  std::printf("TINTMILL: %zu pictures written to %s\n", PictureList().size(), outDir.c_str());
  screen::EndProgram(screen::kExitOk);
}

}  // namespace tintmill
