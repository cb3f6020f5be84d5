// `tintmill --gallery OUTDIR` and `tintmill --check [--slot N]`: every colour
// set at a glance. The gallery pictures the working colours of Tintmill.Cfg
// and every stored set (the area list and the reader, as --pictures paints
// them) and lays them out on one plain HTML page with each set's contrast
// warnings; the check lists those warnings on the console.
#pragma once
#include <string>
#include <vector>

#include "model/colorset.h"

namespace tintmill {

// One set of the gallery.
struct GallerySet {
  std::string id;       // the stem of its picture files: "tintmill-cfg", "slot-07"
  std::string heading;  // "Tintmill.Cfg" or "Slot 7", UTF-8
  std::string name;     // the description or stored name, code page 437
  ColorSet colors;
  int slot = 0;  // its slot in Tintmill.Res, or 0 for Tintmill.Cfg
};

// The working colours of Tintmill.Cfg (the built-in ones without it), then
// every named slot of Tintmill.Res in slot order.
std::vector<GallerySet> GallerySets();

// The contrast warnings of a set: each element below 3:1 as its COLOR line
// and its ratio ("COLOR AREA BORDER ... LBLUE ON BLUE  2.61:1").
std::vector<std::string> ContrastWarnings(const ColorSet& set);

// The page: one card per set with its heading, its name, its two pictures
// (ID-arealist.png, ID-reader.png, 720x400) and its warnings. No script and
// nothing from elsewhere; every text from a set is escaped.
std::string GalleryPage(const std::vector<GallerySet>& sets);

// Writes the pictures and index.html into outDir (made when missing) for
// the sets of the data directory. Ends by screen::EndProgram.
[[noreturn]] void RunGallery(const std::string& outDir, const std::string& executableDir);

// Lists the warnings of the working colours, or of stored set slot (1..20),
// on standard output; ends with 0 when there are none and 1 when there are.
[[noreturn]] void RunCheck(int slot, const std::string& executableDir);

}  // namespace tintmill
