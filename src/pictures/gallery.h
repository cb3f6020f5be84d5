// `tintmill --gallery OUTDIR` and `tintmill --check [--slot N] [--min-ratio
// R]`: every colour set at a glance. The gallery pictures the working
// colours of Tintmill.Cfg and every stored set (the area list and the
// reader, as --pictures paints them, and the sections' second pages) and
// lays them out on one plain HTML page to choose from, each card with its
// two pictures, links to its second pages, how to use the set and its
// contrast warnings; the check lists those warnings on the console.
#pragma once
#include <string>
#include <vector>

#include "model/colorset.h"
#include "model/contrast.h"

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

// One element the check reports.
struct ContrastWarning {
  int element;
  std::string colorLine;   // as the colour file pads it: "COLOR AREA BORDER ... LBLUE     ON BLUE"
  std::string ratio;       // rounded to two places: "2.61:1"
  Legibility verdict;      // judged on the unrounded ratio
  bool goldedOwn = false;  // not set, in the colours GoldED+ itself gives it
  // The check's line: the COLOR line, " (GoldED+'s own)" for an element in
  // GoldED+'s own colours, two blanks, the ratio, two blanks and the
  // verdict ("COLOR ... ON BLUE  2.61:1  low contrast").
  std::string Line() const;
};
// The contrast warnings of a set by the check's rules, with the floor below
// which an element cannot be read, in element order (elements 1..88, as
// JudgeContrast takes them, each line in the colours it judges).
std::vector<ContrastWarning> ContrastWarnings(const ColorSet& set, double floor = kCannotBeReadBelow);

// The page: a list of the sets linking to their cards, then one card per
// set with its heading, its name, its two pictures (ID-arealist.png,
// ID-reader.png, 720x400) at half size, each a link to the picture itself,
// under them a link to each second page (ID-arealist-2.png, ...), how to
// use the set and its warnings. No script and nothing from elsewhere; every
// text from a set is escaped.
std::string GalleryPage(const std::vector<GallerySet>& sets);

// Writes the pictures (the two and the second pages of each set) and index.html into outDir (made when missing) for
// the sets of the data directory. Ends by screen::EndProgram.
[[noreturn]] void RunGallery(const std::string& outDir, const std::string& executableDir);

// Lists the warnings of the working colours, or of stored set slot (1..20),
// on standard output, one line each; ends with 1 when an element cannot be
// read (below floor) and with 0 otherwise, low contrast or not.
[[noreturn]] void RunCheck(int slot, double floor, const std::string& executableDir);

}  // namespace tintmill
