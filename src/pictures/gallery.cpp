// The gallery page and the contrast check.
#include "pictures/gallery.h"

#include <cstdio>
#include <utility>

#include "files/colorfile_writer.h"
#include "files/file_names.h"
#include "files/golded_dir.h"
#include "files/stored_configs.h"
#include "model/contrast.h"
#include "os/files.h"
#include "pictures/pictures.h"
#include "screen/console_text.h"
#include "screen/cp437.h"
#include "screen/kit.h"
#include "screen/standard_output.h"
#include "state/exit_codes.h"
#include "state/state.h"

namespace tintmill {
namespace {

// The two screens of a set on the page.
constexpr std::string_view kGalleryPictures[] = {"arealist", "reader"};

std::string SlotId(int k) {
  char id[16];
  std::snprintf(id, sizeof id, "slot-%02d", k);
  return id;
}

// Text for HTML: UTF-8 from code page 437, the markup characters escaped.
std::string Html(std::string_view cp437) {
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

std::string RatioText(double ratio) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f:1", ratio);
  return text;
}

const Picture& PictureNamed(std::string_view name) {
  for (const Picture& picture : PictureList())
    if (picture.name == name) return picture;
  return PictureList().front();
}

// The colours start-up would load: the built-in ones, then Tintmill.Cfg.
GallerySet WorkingSet() {
  GallerySet set{"tintmill-cfg", kColorFileName, "NONE", {}, 0};
  SetDefaultColors(set.colors);
  std::optional<std::string> description;
  if (ReadDataDirColorFile(set.colors, description) != ColorFileFound::Read)
    set.name = std::string("the built-in colours (no ") + kColorFileName + ")";
  else if (description)
    set.name = std::move(*description);
  return set;
}

// Stored set k into a set of its own, as the load dialog loads it.
GallerySet StoredSet(int k) {
  const StoredConfig& slot = Program().Stored[static_cast<size_t>(k)];
  GallerySet set{SlotId(k), "Slot " + std::to_string(k), slot.Name(), {}, k};
  set.colors.Clear();
  ApplySlot(slot, set.colors);
  return set;
}

bool HaveStoredConfigs() { return os::KindOf(StoredConfigsPath()) != os::PathKind::Missing; }

std::string PngName(const GallerySet& set, std::string_view picture) {
  return set.id + "-" + std::string(picture) + ".png";
}

constexpr const char* kIndexName = "index.html";

// Every file the gallery of sets writes.
std::vector<std::string> OutputNames(const std::vector<GallerySet>& sets) {
  std::vector<std::string> names;
  for (const GallerySet& set : sets)
    for (std::string_view picture : kGalleryPictures) names.push_back(PngName(set, picture));
  names.push_back(kIndexName);
  return names;
}

void WritePictures(const GallerySet& set, const os::OutputDir& out) {
  State& p = Program();
  p.Colors = set.colors;
  SetDescription(set.slot ? SlotDescription(set.name, set.slot) : set.name);
  for (std::string_view name : kGalleryPictures) {
    PaintPicture(PictureNamed(name));
    WritePng(out, PngName(set, name));
  }
}

}  // namespace

std::vector<GallerySet> GallerySets() {
  std::vector<GallerySet> sets{WorkingSet()};
  if (!HaveStoredConfigs()) return sets;
  ReadStoredConfigs(false);
  for (int k = 1; k <= kSlotCount; ++k)
    if (!Program().Stored[static_cast<size_t>(k)].IsFree()) sets.push_back(StoredSet(k));
  return sets;
}

std::vector<std::string> ContrastWarnings(const ColorSet& set) {
  std::vector<std::string> warnings;
  for (const LowContrastElement& low : LowContrastElements(set))
    warnings.push_back(ColorLine(set, low.element) + "  " + RatioText(low.ratio));
  return warnings;
}

std::string GalleryPage(const std::vector<GallerySet>& sets) {
  std::string page =
      "<!DOCTYPE html>\n"
      "<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>TINTMILL colour sets</title>\n"
      "<style>\n"
      "body { background: #202020; color: #e0e0e0; font-family: sans-serif; margin: 1em; }\n"
      "main { display: grid; grid-template-columns: repeat(auto-fill, minmax(740px, 1fr)); gap: 1.5em; }\n"
      "section { background: #303030; padding: 10px; }\n"
      "h2 { margin: 0 0 0.3em 0; font-size: 1.1em; }\n"
      ".name { font-family: monospace; margin: 0 0 0.5em 0; }\n"
      "img { display: block; width: 720px; height: 400px; margin-bottom: 8px; image-rendering: pixelated; }\n"
      ".warnings { font-family: monospace; color: #ffcc66; margin: 0; padding-left: 1.2em; }\n"
      ".warnings li { white-space: pre; }\n"
      ".fine { color: #88dd88; margin: 0; }\n"
      "</style>\n</head>\n<body>\n"
      "<h1>TINTMILL colour sets</h1>\n<main>\n";
  for (const GallerySet& set : sets) {
    page += "<section id=\"" + set.id + "\">\n";
    page += "<h2>" + Html(set.heading) + "</h2>\n";
    page += "<p class=\"name\">" + Html(set.name) + "</p>\n";
    for (std::string_view picture : kGalleryPictures) {
      std::string file = PngName(set, picture);
      page += "<img src=\"" + file + "\" width=\"720\" height=\"400\" alt=\"" + Html(set.heading) + ": " +
              std::string(picture) + "\">\n";
    }
    std::vector<std::string> warnings = ContrastWarnings(set.colors);
    if (warnings.empty()) {
      page += "<p class=\"fine\">Every element reads at 3:1 or better.</p>\n";
    } else {
      page += "<p>Below 3:1:</p>\n<ul class=\"warnings\">\n";
      for (const std::string& warning : warnings) page += "<li>" + Html(warning) + "</li>\n";
      page += "</ul>\n";
    }
    page += "</section>\n";
  }
  page += "</main>\n</body>\n</html>\n";
  return page;
}

void RunGallery(const std::string& outDir, const std::string& executableDir) {
  os::OutputDir out;
  std::string dir = OpenOutputDir(out, outDir, "write the gallery to");
  FindDataDirOnly(executableDir);
  std::vector<GallerySet> sets = GallerySets();
  CheckOutputs(out, OutputNames(sets));
  for (const GallerySet& set : sets) WritePictures(set, out);
  WriteOutput(out, kIndexName, GalleryPage(sets));
  std::string index = dir + kIndexName;
  std::printf("TINTMILL: %zu colour sets pictured in %s\n", sets.size(), screen::Quoted(index).c_str());
  screen::EndProgram(kExitOk);
}

void RunCheck(int slot, const std::string& executableDir) {
  FindDataDirOnly(executableDir);
  GallerySet set;
  if (slot == 0) {
    set = WorkingSet();
  } else {
    if (HaveStoredConfigs()) ReadStoredConfigs(false);
    if (!HaveStoredConfigs() || Program().Stored[static_cast<size_t>(slot)].IsFree()) {
      std::fprintf(stderr, "TINTMILL: slot %d of %s is empty\n", slot, screen::Quoted(StoredConfigsPath()).c_str());
      screen::EndProgram(kExitNoStoredSet);
    }
    set = StoredSet(slot);
  }
  std::vector<std::string> warnings = ContrastWarnings(set.colors);
  for (const std::string& warning : warnings)
    screen::WriteStandardOutput(screen::ConsoleText(screen::Utf8(warning)) + "\n");
  screen::EndProgram(warnings.empty() ? kExitOk : kExitLowContrast);
}

}  // namespace tintmill
