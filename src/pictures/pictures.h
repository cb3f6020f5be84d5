// `tintmill --pictures OUTDIR [GOLDED-DIR] [--slot N]`: GoldED's screens as
// the colour editor paints them, and the second pages of its sections
// (GoldED+'s own screens), in the colours of the colour file (or of a
// stored set), written as PNG and ANSI art files without a full-screen
// session. Row 1 of each picture names the scheme instead of a COLOR line.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/colorset.h"
#include "os/files.h"
#include "sections/mockups.h"

namespace tintmill {

// A picture is a mock-up; its name is the file name without its extension.
using Picture = Mockup;

// The pictures, in the order they are written: the mock-ups' list, then
// the sections' second pages.
std::span<const Picture> PictureList();

// Paints one picture into video memory: the mock-up over a cleared screen
// with the frame characters the main menu leaves selected, the scheme's
// description on row 1 and the clock on row 25.
void PaintPicture(const Picture& picture);

// Reads Tintmill.Cfg of the data directory over set (following its
// includes, their notes on standard error) and gives its description when it
// has one. One that is there but is no regular file or cannot be opened
// counts as missing, and one line on standard error says so; the set is then
// untouched.
enum class ColorFileFound { Read, Missing, Unreadable };
ColorFileFound ReadDataDirColorFile(ColorSet& set, std::optional<std::string>& description);

// Opens OUTDIR (relative to the directory the program started in) for the
// outputs, made when it is missing; gives its path, ending in '/'. A
// failure ends the program with "OPERATION DIR: REASON".
std::string OpenOutputDir(os::OutputDir& out, const std::string& path, std::string_view operation);
// Ends the program before anything is written when one of the outputs'
// names cannot take a new file: "PATH is not a regular file" for a
// directory, a FIFO or a device there.
void CheckOutputs(const os::OutputDir& out, const std::vector<std::string>& names);
// Writes one output as a new entry of out; a failure ends the program.
void WriteOutput(const os::OutputDir& out, const std::string& name, std::string_view data);
// The PNG of the video memory written to out as name; a picture that
// cannot be rendered ends the program with the software-error code.
void WritePng(const os::OutputDir& out, const std::string& name);

// A count and its noun, as the reports say it: "1 picture", "3 pictures".
std::string Counted(size_t n, std::string_view one, std::string_view many);

// What the command line asks for.
struct PicturesRequest {
  std::string outDir;     // made when it is missing
  std::string goldedDir;  // GOLDED-DIR, or empty: GoldED is not looked for
  int slot = 0;           // 1..20, or 0 for the colour file
};
// Runs the command on the current backend, which must be the headless one;
// ends by screen::EndProgram. executableDir is the program's own directory.
[[noreturn]] void RunPictures(const PicturesRequest& request, const std::string& executableDir);

}  // namespace tintmill
