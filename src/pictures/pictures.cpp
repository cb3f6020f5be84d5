// The --pictures command: the colours it paints in, and
// the files it writes for each picture of the list.
#include "pictures/pictures.h"

#include <cerrno>
#include <cstdio>

#include "files/colorfile_reader.h"
#include "files/fatal_io.h"
#include "files/file_names.h"
#include "files/golded_dir.h"
#include "files/stored_configs.h"
#include "model/colorset.h"
#include "os/files.h"
#include "pictures/picture.h"
#include "program/clock.h"
#include "program/exit_codes.h"
#include "program/state.h"
#include "screen/console_text.h"
#include "screen/kit.h"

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
    std::fprintf(stderr, "TINTMILL: %s not found; the pictures show the built-in colours\n",
                 screen::Quoted(path).c_str());
  }
  if (description) SetDescription(*description);
}

// A stored set, loaded as the load dialog loads it. Tintmill.Res is only
// read; without one, every slot is empty.
void UseSlot(int k) {
  State& p = Program();
  bool stored = ReadStoredConfigsIfAny();
  const StoredConfig& slot = p.Stored[static_cast<size_t>(k)];
  if (!stored || slot.IsFree()) {
    std::fprintf(stderr, "TINTMILL: slot %d of %s is empty\n", k, screen::Quoted(StoredConfigsPath()).c_str());
    screen::EndProgram(kExitNoStoredSet);
  }
  p.Colors.Clear();
  ApplySlot(k);
  SetDescription(SlotDescription(slot.Name(), k));
  p.CurrentSlot = k;
}

void WritePicture(const Picture& picture, const os::OutputDir& out) {
  PaintPicture(picture);
  std::string base(picture.name);
  WritePng(out, base + ".png");
  WriteOutput(out, base + ".ans", screen::AnsiArtOf(screen::VideoMemory(), Program().Description));
}

std::vector<std::string> OutputNames() {
  std::vector<std::string> names;
  for (const Picture& picture : PictureList())
    for (const char* ext : {".png", ".ans"}) names.push_back(std::string(picture.name) + ext);
  return names;
}

}  // namespace

std::span<const Picture> PictureList() {
  static const std::vector<Picture> pictures = [] {
    std::vector<Picture> all(MockupList().begin(), MockupList().end());
    all.insert(all.end(), SecondPageList().begin(), SecondPageList().end());
    return all;
  }();
  return pictures;
}

ColorFileFound ReadDataDirColorFile(ColorSet& set, std::optional<std::string>& description) {
  std::string path = os::PathNoCase(Program().ProgramDir, kColorFileName);
  if (int err = os::CheckReadable(path)) {
    if (err == ENOENT) return ColorFileFound::Missing;
    std::fprintf(stderr, "%s\n", ColorFileUnreadableLine(path, err).c_str());
    return ColorFileFound::Unreadable;
  }
  ColorFileReading reading = ReadColorFileAt(path, set);
  if (reading.error) FatalIoError("read", path, reading.error);
  PrintColorFileNotes(reading.notes);
  description = std::move(reading.description);
  return ColorFileFound::Read;
}

std::string OpenOutputDir(os::OutputDir& out, const std::string& path, std::string_view operation) {
  // Start-up changes directory: a relative OUTDIR means where the program was started.
  std::string dir = os::Absolute(path);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  if (int err = out.Open(dir)) FatalIoError(operation, dir, err);
  return out.Path();
}

void CheckOutputs(const os::OutputDir& out, const std::vector<std::string>& names) {
  for (const std::string& name : names)
    if (out.Check(name) == os::kNotRegular) FatalNotRegular(out.Path() + name);
}

void WriteOutput(const os::OutputDir& out, const std::string& name, std::string_view data) {
  if (int err = out.Write(name, data)) {
    if (err == os::kNotRegular) FatalNotRegular(out.Path() + name);
    FatalIoError("write", out.Path() + name, err);
  }
}

void WritePng(const os::OutputDir& out, const std::string& name) {
  std::string png, error;
  if (!screen::RenderPng(screen::VideoMemory(), png, error)) {
    std::fprintf(stderr, "TINTMILL: %s could not be rendered: %s\n", screen::Quoted(out.Path() + name).c_str(),
                 screen::Quoted(error).c_str());
    screen::EndProgram(kExitSoftware);
  }
  WriteOutput(out, name, png);
}

void PaintPicture(const Picture& picture) {
  PaintMockup(picture);
  screen::FillCells({1, 1}, screen::kCols, ' ', kRowOneAttr);
  screen::WriteChars({1, 2}, Program().Description);
  ShowClock();
}

std::string Counted(size_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

void RunPictures(const PicturesRequest& request, const std::string& executableDir) {
  os::OutputDir out;
  std::string outDir = OpenOutputDir(out, request.outDir, "write pictures to");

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
  CheckOutputs(out, OutputNames());
  for (const Picture& picture : PictureList()) WritePicture(picture, out);
  std::printf("TINTMILL: %s written to %s\n", Counted(PictureList().size(), "picture", "pictures").c_str(),
              screen::Quoted(outDir).c_str());
  screen::EndProgram(kExitOk);
}

}  // namespace tintmill
