// The --pictures command: its command line, the colours it paints in, and
// the files it writes for each picture of the list.
#include "pictures/pictures.h"

#include <cerrno>
#include <charconv>
#include <cstdio>

#include "files/colorfile_reader.h"
#include "model/colorset.h"
#include "files/file_names.h"
#include "files/stored_configs.h"
#include "state/clock.h"
#include "state/popup_style.h"
#include "files/golded_dir.h"
#include "state/state.h"
#include "os/files.h"
#include "screen/exit_codes.h"
#include "screen/kit.h"
#include "pictures/picture.h"

namespace tintmill {
namespace {

constexpr uint8_t kRowOneAttr = 15;  // as the COLOR line it stands in for

[[noreturn]] void UsageError(const std::string& reason) {
  std::fprintf(stderr, "TINTMILL: %s\nUsage: tintmill --pictures OUTDIR [GOLDED-DIR] [--slot N]\n",
               reason.c_str());
  screen::EndProgram(screen::kExitUsage);
}

// The colour file's colours and description; without the file the built-in
// colours stay, as in the editor (which says so in its ERROR box).
void UseColorFile() {
  State& p = Program();
  std::string path = os::PathNoCase(p.ProgramDir, kColorFileName);
  if (!os::CanOpenForReading(path)) {
    std::fprintf(stderr, "TINTMILL: %s not found; the pictures show the built-in colours\n", path.c_str());
    return;
  }
  std::string bytes;
  if (int err = os::ReadFileBytes(path, bytes)) os::FatalIoError("read", path, err);
  ApplyColorText(bytes, p.Colors);
  if (auto description = ColorFileDescription(bytes)) SetDescription(*description);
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
  const screen::Video& video = screen::VideoMemory();
  std::string base = outDir + std::string(picture.name);
  std::string png, error;
  if (!screen::RenderPng(video, png, error)) {
    std::fprintf(stderr, "TINTMILL: %s.png could not be rendered: %s\n", base.c_str(), error.c_str());
    screen::EndProgram(screen::kExitSoftware);
  }
  WriteOrDie(base + ".png", png);
  WriteOrDie(base + ".ans", screen::AnsiArtOf(video, Program().Description));
}

}  // namespace

void PaintPicture(const Picture& picture) {
  screen::ClearScreen(0x07);
  SetPopupStyle();
  picture.paint();
  screen::FillCells(1, 1, screen::kCols, ' ', kRowOneAttr);
  screen::WriteChars(1, 2, Program().Description);
  ShowClock();
}

bool IsPicturesCommand(const std::vector<std::string>& params) {
  return !params.empty() && params[0] == "--pictures";
}

bool ParsePicturesRequest(const std::vector<std::string>& args, PicturesRequest& request, std::string& error) {
  request = PicturesRequest{};
  std::vector<std::string> words;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--slot") {
      words.push_back(args[i]);
      continue;
    }
    const std::string n = i + 1 < args.size() ? args[++i] : "";
    int k = 0;
    auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), k);
    if (ec != std::errc() || end != n.data() + n.size() || k < 1 || k > kSlotCount || request.slot) {
      error = "--slot takes one number from 1 to 20";
      return false;
    }
    request.slot = k;
  }
  if (words.empty() || words.size() > 2) {
    error = words.empty() ? "--pictures needs an output directory" : "too many parameters for --pictures";
    return false;
  }
  request.outDir = words[0];
  if (words.size() == 2) request.goldedParams.push_back(words[1]);
  return true;
}

void RunPictures(const std::vector<std::string>& params, const std::string& programDir) {
  PicturesRequest request;
  std::string error;
  if (!ParsePicturesRequest({params.begin() + 1, params.end()}, request, error)) UsageError(error);
  // Start-up changes directory: a relative OUTDIR means where the program was started.
  std::string outDir = os::Absolute(request.outDir);
  while (outDir.size() > 1 && outDir.back() == '/') outDir.pop_back();
  os::PathKind kind = os::KindOf(outDir);
  if (kind != os::PathKind::Directory)
    os::FatalIoError("write pictures to", outDir, kind == os::PathKind::Missing ? ENOENT : ENOTDIR);
  if (outDir.back() != '/') outDir += '/';

  FindDirectories(request.goldedParams, programDir);
  SetDefaultColors();
  if (request.slot) UseSlot(request.slot);
  else UseColorFile();
  for (const Picture& picture : PictureList()) WritePicture(picture, outDir);
  std::printf("TINTMILL: %zu pictures written to %s\n", PictureList().size(), outDir.c_str());
  screen::EndProgram(screen::kExitOk);
}

}  // namespace tintmill
