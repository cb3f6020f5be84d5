// The gallery page and the contrast check.
#include "pictures/gallery.h"

#include <cstdio>
#include <iterator>
#include <utility>
#include <vector>

#include "files/colorfile_writer.h"
#include "files/file_names.h"
#include "files/golded_dir.h"
#include "files/stored_configs.h"
#include "model/contrast.h"
#include "model/words.h"
#include "os/files.h"
#include "pictures/pictures.h"
#include "program/exit_codes.h"
#include "program/state.h"
#include "screen/console_text.h"
#include "screen/cp437.h"
#include "screen/kit.h"
#include "screen/standard_output.h"

namespace tintmill {
namespace {

// The two screens of a set shown on the page; the second pages are linked under them.
constexpr std::string_view kGalleryPictures[] = {"arealist", "reader"};

// Every picture of a set the gallery writes: the two, then the second pages.
std::vector<std::string_view> GalleryPictureNames() {
  // OutputNames and WritePictures both take their names from here, so the list checked beforehand
  // and the files written stay the same. A page added to SecondPageList joins both.
  std::vector<std::string_view> names(std::begin(kGalleryPictures), std::end(kGalleryPictures));
  for (const Mockup& page : SecondPageList()) names.push_back(page.name);
  return names;
}

// Zero-padded to two digits: slot 7 gives "slot-07". The result is both the prefix of the set's
// PNG names and the anchor of its card, so it must stay fit for a file name and a link.
std::string SlotId(int k) {
  char id[16];
  std::snprintf(id, sizeof id, "slot-%02d", k);
  return id;
}

// Text for HTML: UTF-8 from code page 437, the markup characters escaped.
std::string Html(std::string_view cp437) {
  // The conversion comes first and the escaping then goes byte by byte: the bytes of a multi-byte
  // UTF-8 character are all 0x80 or above, so none is mistaken for markup. Both quotes are escaped
  // because the result also stands inside title and alt attributes.
  std::string out;
  for (char ch : screen::Utf8(cp437)) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += ch;
    }
  }
  return out;
}

// Two decimals, for display alone: 4.5 becomes "4.50:1" and 2.996 becomes "3.00:1". The verdict
// travels beside it from the finding and is not worked out from this rounded text.
std::string RatioText(double ratio) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f:1", ratio);
  return text;
}

const Picture& PictureNamed(std::string_view name) {
  for (const Picture& picture : PictureList())
    if (picture.name == name) return picture;
  // An unknown name falls back to the first picture, so PictureList must not be empty.
  return PictureList().front();
}

// The colours start-up would load: the built-in ones, then Tintmill.Cfg.
GallerySet WorkingSet() {
  // The last field, slot 0, marks the working set; UseLines, ListEntry and WritePictures branch on
  // it.
  GallerySet set{"tintmill-cfg", kColorFileName, "NONE", {}, 0};
  SetDefaultColors(set.colors);
  std::optional<std::string> description;
  // The name has three outcomes: the built-in text when no file was read, the file's description
  // when it has one, and "NONE" as set above when the file was read without one.
  if (ReadDataDirColorFile(set.colors, description) != ColorFileFound::Read)
    set.name = std::string("the built-in colours (no ") + kColorFileName + ")";
  else if (description)
    set.name = std::move(*description);
  return set;
}

// Stored set k into a set of its own, as the load dialog loads it.
GallerySet StoredSet(int k) {
  // Stored is indexed by the slot number itself, not by k - 1, and must have been filled by
  // ReadStoredConfigs before this runs.
  const StoredConfig& slot = Program().Stored[static_cast<size_t>(k)];
  GallerySet set{SlotId(k), "Slot " + std::to_string(k), slot.Name(), {}, k};
  set.colors.Clear();
  ApplySlot(slot, set.colors);
  return set;
}

// Anything standing at the path counts, not just a regular file. Callers ask this before
// ReadStoredConfigs, so a missing file simply means no stored sets.
bool HaveStoredConfigs() { return os::KindOf(StoredConfigsPath()) != os::PathKind::Missing; }

// Slot 7 with "reader" gives "slot-07-reader.png". The page's links and the written files both get
// their names here, which keeps them matching.
std::string PngName(const GallerySet& set, std::string_view picture) {
  return set.id + "-" + std::string(picture) + ".png";
}

constexpr const char* kIndexName = "index.html";

// Every file the gallery of sets writes.
std::vector<std::string> OutputNames(const std::vector<GallerySet>& sets) {
  // One name for each picture of each set, plus the page: three sets with two second pages make 3
  // * (2 + 2) + 1 = 13 names. Another output of RunGallery has to be added here to be checked too.
  std::vector<std::string> names;
  for (const GallerySet& set : sets)
    for (std::string_view picture : GalleryPictureNames()) names.push_back(PngName(set, picture));
  names.push_back(kIndexName);
  return names;
}

void WritePictures(const GallerySet& set, const os::OutputDir& out) {
  // PaintPicture is given no colours, so the set reaches it through the program's state. The
  // working colours and description are overwritten and not put back; the last set's stay in
  // place.
  State& p = Program();
  p.Colors = set.colors;
  SetDescription(set.slot ? SlotDescription(set.name, set.slot) : set.name);
  for (std::string_view name : GalleryPictureNames()) {
    // WritePng is told only the folder and the name, so each picture has to be painted just before
    // its own file is written.
    PaintPicture(PictureNamed(name));
    WritePng(out, PngName(set, name));
  }
}

// The page's head and its style: cards of 380 pixels, the pictures at half
// size (360x200), as many cards in a row as the window holds (three at
// 1,400 pixels), the list of the sets in one or two lines above them.
constexpr std::string_view kPageHead =
    "<!DOCTYPE html>\n"
    "<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
    "<title>TINTMILL colour sets</title>\n"
    "<style>\n"
    "body { background: #202020; color: #e0e0e0; font-family: sans-serif; margin: 12px; }\n"
    "h1 { font-size: 1.3em; margin: 0 0 6px 0; }\n"
    "nav { display: flex; flex-wrap: wrap; gap: 2px 8px; margin: 0 0 12px 0; font-size: 0.85em; }\n"
    "nav a { max-width: 8em; overflow: hidden; text-overflow: ellipsis; white-space: nowrap; }\n"
    "a { color: #9ecbff; text-decoration: none; }\n"
    "main { display: grid; grid-template-columns: repeat(auto-fill, 380px); gap: 14px; }\n"
    "section { background: #303030; padding: 10px; box-sizing: border-box; width: 380px; }\n"
    "h2 { margin: 0; font-size: 1em; }\n"
    ".name { font-family: monospace; margin: 2px 0 6px 0; }\n"
    "a.picture { display: block; width: 360px; margin-bottom: 6px; }\n"
    "a.picture img { display: block; width: 360px; height: 200px; }\n"
    ".pages { font-size: 0.85em; margin: 0 0 4px 0; }\n"
    ".pages a { margin-right: 8px; }\n"
    ".use { font-size: 0.8em; margin: 4px 0; padding-left: 1.2em; }\n"
    ".warnings { font-size: 0.8em; border-collapse: collapse; }\n"
    ".warnings td { padding: 0 6px 0 0; white-space: nowrap; }\n"
    ".low { color: #ffcc66; }\n"
    ".unreadable { color: #ff7070; font-weight: bold; }\n"
    ".fine { color: #88dd88; margin: 0; font-size: 0.8em; }\n"
    "</style>\n</head>\n<body>\n<header>\n"
    "<h1>TINTMILL colour sets</h1>\n";

// The set's entry in the list at the top: its slot number and name, or
// Tintmill.Cfg; the whole name in its title when it is cut short.
std::string ListEntry(const GallerySet& set) {
  // Heading and name are escaped before they enter the title attribute and the label. The id goes
  // in as it is, being either "tintmill-cfg" or a SlotId.
  std::string title = Html(set.heading) + ": " + Html(set.name);
  std::string label = set.slot ? "<b>" + std::to_string(set.slot) + "</b> " + Html(set.name) : Html(set.heading);
  return "<a href=\"#" + set.id + "\" title=\"" + title + "\">" + label + "</a>\n";
}

// Where the set is used: the colours TINTMILL starts with, or a stored set
// to load, check, or let CHOOSE pick.
std::string UseLines(const GallerySet& set, size_t storedCount) {
  if (set.slot == 0)
    return "<li>The working colours: TINTMILL starts with them, GoldED reads them through its INCLUDE of " +
           std::string(kColorFileName) + "</li>\n<li><code>tintmill --check</code></li>\n";
  std::string k = std::to_string(set.slot);
  // storedCount leaves out the working set. It is at least 1 here, since a set with a slot number
  // is itself one of those counted.
  std::string choose = storedCount == 1 ? "picks it, the only stored set"
                                        : "picks one of all " + std::to_string(storedCount) + " stored sets at random";
  return "<li>In TINTMILL: Load Configurations (L), row " + k + "</li>\n<li><code>tintmill --check --slot " + k +
         "</code></li>\n<li><code>tintmill DIR CHOOSE</code> " + choose + "</li>\n";
}

// The words after the keyword of a COLOR line: "DGREY ON BLACK".
std::string ColorsOf(const ContrastWarning& warning) {
  // Skips six characters and the element's keyword, so colorLine must be at least that long:
  // substr throws when the start lies past the end. The remaining words are rejoined with single
  // spaces.
  std::string_view rest = std::string_view(warning.colorLine).substr(6 + ElementKeyword(warning.element).size());
  std::string colors;
  for (std::string_view word : SplitWords(rest)) colors += (colors.empty() ? "" : " ") + std::string(word);
  return colors;
}

std::string WarningsBlock(const ColorSet& colors) {
  std::vector<ContrastWarning> warnings = ContrastWarnings(colors);
  // No floor is passed, so the default one applies. The 3:1 in this sentence is plain text and has
  // to be changed along with that default.
  if (warnings.empty()) return "<p class=\"fine\">Every element judged reads at 3:1 or better.</p>\n";
  std::string block = "<table class=\"warnings\">\n";
  for (const ContrastWarning& w : warnings) {
    // These are class names from the style in kPageHead. Every verdict other than CannotBeRead is
    // shown as "low".
    const char* kind = w.verdict == Legibility::CannotBeRead ? "unreadable" : "low";
    block += "<tr class=\"" + std::string(kind) + "\"><td>" + Html(ElementKeyword(w.element)) + "</td><td>" +
             Html(ColorsOf(w)) + std::string(w.goldedOwn ? kGoldedOwnNote : "") + "</td><td>" + w.ratio + "</td><td>" +
             std::string(LegibilityText(w.verdict)) + "</td></tr>\n";
  }
  return block + "</table>\n";
}

// The links to the set's second pages, under its two pictures.
std::string PageLinks(const GallerySet& set) {
  std::string links = "<p class=\"pages\">GoldED+ pages:\n";
  for (const Mockup& page : SecondPageList())
    links += "<a class=\"page\" href=\"" + PngName(set, page.name) + "\">" + std::string(page.name) + "</a>\n";
  return links + "</p>\n";
}

std::string Card(const GallerySet& set, size_t storedCount) {
  // The id is the target of the "#" link that ListEntry makes for the same set.
  std::string card = "<section id=\"" + set.id + "\">\n";
  card += "<h2>" + Html(set.heading) + "</h2>\n";
  card += "<p class=\"name\">" + Html(set.name) + "</p>\n";
  for (std::string_view picture : kGalleryPictures) {
    std::string file = PngName(set, picture);
    // The image is shown at 360x200 and links to its own PNG, so a click opens the picture at full
    // size.
    card += "<a class=\"picture\" href=\"" + file + "\"><img src=\"" + file + "\" width=\"360\" height=\"200\" alt=\"" +
            Html(set.heading) + ": " + std::string(picture) + "\"></a>\n";
  }
  card += PageLinks(set);
  card += "<ul class=\"use\">\n" + UseLines(set, storedCount) + "</ul>\n";
  return card + WarningsBlock(set.colors) + "</section>\n";
}

}  // namespace

std::vector<GallerySet> GallerySets() {
  // The working set comes first and is present even without stored sets, so the result is never
  // empty; GalleryPage relies on this when it subtracts one.
  std::vector<GallerySet> sets{WorkingSet()};
  if (!HaveStoredConfigs()) return sets;
  ReadStoredConfigs(false);
  // Slots count from 1, as 0 stands for the working set. Free slots are left out, and the others
  // keep their numbers: with only 2 and 5 in use, the ids are slot-02 and slot-05.
  for (int k = 1; k <= kSlotCount; ++k)
    if (!Program().Stored[static_cast<size_t>(k)].IsFree()) sets.push_back(StoredSet(k));
  return sets;
}

std::string ContrastWarning::Line() const {
  return colorLine + std::string(goldedOwn ? kGoldedOwnNote : "") + "  " + ratio + "  " +
         std::string(LegibilityText(verdict));
}

std::vector<ContrastWarning> ContrastWarnings(const ColorSet& set, double floor) {
  std::vector<ContrastWarning> warnings;
  // The warnings keep the order of JudgeContrast's findings. Each colour line is built from the
  // entry ShownEntry gives for the element, not from a direct look into the set.
  for (const ContrastFinding& f : JudgeContrast(set, floor))
    warnings.push_back(
        {f.element, ColorLine(f.element, ShownEntry(set, f.element)), RatioText(f.ratio), f.verdict, f.goldedOwn});
  return warnings;
}

std::string GalleryPage(const std::vector<GallerySet>& sets) {
  std::string page(kPageHead);
  page += "<nav>\n";
  for (const GallerySet& set : sets) page += ListEntry(set);
  page += "</nav>\n</header>\n<main>\n";
  // The working set is not a stored one, so five sets give a count of four. With an empty list the
  // loop body, and with it the subtraction, does not run.
  for (const GallerySet& set : sets) page += Card(set, sets.size() - 1);
  page += "</main>\n</body>\n</html>\n";
  return page;
}

void RunGallery(const std::string& outDir, const std::string& executableDir) {
  os::OutputDir out;
  std::string dir = OpenOutputDir(out, outDir, "write the gallery to");
  FindDataDirOnly(executableDir);
  // Each set holds its own copy of its colours, so the page can still be built from them after
  // WritePictures has overwritten the program's.
  std::vector<GallerySet> sets = GallerySets();
  // Every name goes through the check before the first picture is written. The page comes last,
  // after the pictures it links to.
  CheckOutputs(out, OutputNames(sets));
  for (const GallerySet& set : sets) WritePictures(set, out);
  WriteOutput(out, kIndexName, GalleryPage(sets));
  std::string index = dir + kIndexName;
  std::printf("TINTMILL: %s pictured in %s\n", Counted(sets.size(), "colour set", "colour sets").c_str(),
              screen::Quoted(index).c_str());
  screen::EndProgram(kExitOk);
}

void RunCheck(int slot, double floor, const std::string& executableDir) {
  FindDataDirOnly(executableDir);
  GallerySet set;
  if (slot == 0) {
    set = WorkingSet();
  } else {
    if (HaveStoredConfigs()) ReadStoredConfigs(false);
    // The file test comes first, so Stored is looked at only after it has been read. A missing
    // file and a free slot end with the same message and exit code.
    if (!HaveStoredConfigs() || Program().Stored[static_cast<size_t>(slot)].IsFree()) {
      std::fprintf(stderr, "TINTMILL: slot %d of %s is empty\n", slot, screen::Quoted(StoredConfigsPath()).c_str());
      screen::EndProgram(kExitNoStoredSet);
    }
    set = StoredSet(slot);
  }
  bool unreadable = false;
  for (const ContrastWarning& warning : ContrastWarnings(set.colors, floor)) {
    screen::WriteStandardOutput(screen::ConsoleText(screen::Utf8(warning.Line())) + "\n");
    // Every warning is printed, but only one that cannot be read changes the exit code; a run with
    // merely low contrast still ends with kExitOk.
    unreadable = unreadable || warning.verdict == Legibility::CannotBeRead;
  }
  screen::EndProgram(unreadable ? kExitLowContrast : kExitOk);
}

}  // namespace tintmill
