// The texts of --help and --version.
#include "frame/usage.h"

#include <cstdio>

namespace tintmill {

std::string VersionText() { return "TINTMILL Ver.1.00\n"; }

std::string UsageText() {
  return "Usage: tintmill [GOLDED-DIR | GOLDED-CFG] [CHOOSE]\n"
         "       tintmill --pictures OUTDIR [GOLDED-DIR] [--slot N]\n"
         "       tintmill --help | --version\n"
         "\n"
         "A colour editor for GoldED. GoldED's directory is the first parameter, else\n"
         "$GOLDED, else $GED, ~/fido/etc, ~/ftn/etc or ~/.golded, else the program's own\n"
         "directory. Tintmill.Cfg and Tintmill.Res live beside the program.\n"
         "\n"
         "CHOOSE as the last parameter picks one of the stored colour sets at random,\n"
         "writes it as the colour file, makes GoldED's configuration include it and ends\n"
         "without opening a screen.\n"
         "\n"
         "--pictures paints GoldED's screens in the colours of Tintmill.Cfg (or of stored\n"
         "set N) and writes each as OUTDIR/NAME.png and OUTDIR/NAME.ans, without a screen.\n";
}

bool HandleInfoOption(const std::string& first) {
  std::string text;
  if (first == "--help" || first == "-h") text = UsageText();
  else if (first == "--version") text = VersionText();
  else return false;
  std::fputs(text.c_str(), stdout);
  return true;
}

}  // namespace tintmill
