// The texts of --help and --version.
#include "frame/usage.h"

#include "screen/console_text.h"
#include "screen/standard_output.h"

namespace tintmill {

std::string VersionText() {
  return "tintmill 1.00\n"
         "Licensed under the MIT licence (see the LICENSE file); there is NO WARRANTY.\n";
}

std::string UsageText() {
  return "Usage: tintmill [GOLDED-DIR | GOLDED-CFG] [CHOOSE]\n"
         "       tintmill --pictures OUTDIR [GOLDED-DIR] [--slot N]\n"
         "       tintmill --gallery OUTDIR\n"
         "       tintmill --check [--slot N] [--min-ratio R]\n"
         "       tintmill --import FILE... [--slot N] [--name NAME]\n"
         "       tintmill --help | --version\n"
         "\n"
         "A colour editor for GoldED. GoldED's directory is the first parameter, else\n"
         "$GOLDED, else $GED, ~/fido/etc, ~/ftn/etc or ~/.golded, else the data directory.\n"
         "A parameter that names a file means that configuration file.\n"
         "\n"
         "CHOOSE as the last parameter picks one of the stored colour sets at random,\n"
         "writes it as the colour file, makes GoldED's configuration include it and ends\n"
         "without opening a screen.\n"
         "\n"
         "--pictures paints GoldED's screens in the colours of Tintmill.Cfg (or of stored\n"
         "set N) and writes each as OUTDIR/NAME.png and OUTDIR/NAME.ans, without a screen;\n"
         "OUTDIR is made when it is missing. GoldED's directory is not needed.\n"
         "\n"
         "--gallery pictures the colours of Tintmill.Cfg and every stored set (the area\n"
         "list and the reader) on one page, OUTDIR/index.html: a list of the sets, then\n"
         "a card for each with its pictures, how to use it and its contrast warnings.\n"
         "\n"
         "--check lists the elements of Tintmill.Cfg (or of stored set N) whose ink and\n"
         "paper are hard to tell apart, each as its COLOR line, contrast ratio and\n"
         "verdict: below 1.5:1 (or R:1) \"cannot be read\", below 3:1 \"low contrast\".\n"
         "SHADOW and BACKGROUND WINDOW are not judged; frames and items that cannot be\n"
         "selected are at most low contrast. It ends with 1 when an element cannot be\n"
         "read, else with 0.\n"
         "\n"
         "--import stores each FILE (GoldED COLOR lines, or GoldED's configuration itself)\n"
         "in Tintmill.Res, read as GoldED reads it when it is included, over the built-in\n"
         "colours: the first in slot N or the first free slot, each further FILE in the\n"
         "next free slot after the one before (after 20, from 1 again). A set is named\n"
         "NAME, else by its DESCRIPTION line, else by its file name. Exit codes: 65 no\n"
         "COLOR line of the editor's elements, 73 no free slot, 2, 3 or 5 a FILE that\n"
         "cannot be read; the first failure's.\n"
         "\n"
         "  -h, --help       show this text and end\n"
         "      --version    show the version and the licence and end\n"
         "      --slot N     with --pictures or --check: use stored set N (1 to 20);\n"
         "                   with --import: store the first FILE in slot N\n"
         "      --name NAME  with --import: the stored set's name\n"
         "      --min-ratio R\n"
         "                   with --check: text below R:1 cannot be read (a number\n"
         "                   from 1 to 21, such as 4 or 4.5; 1.5 unless given)\n"
         "      --           end of the options (a directory named -x: tintmill -- -x)\n"
         "\n"
         "Files: the colour file Tintmill.Cfg and the stored sets Tintmill.Res live in\n"
         "the data directory: $TINTMILL_HOME when it is set; else the program's own\n"
         "directory when it already holds one of them (a portable install); else\n"
         "$XDG_CONFIG_HOME/tintmill, by default ~/.config/tintmill (made when missing).\n"
         "GoldED's configuration is made to INCLUDE Tintmill.Cfg from there: where GoldED\n"
         "runs under another account, set TINTMILL_HOME to a directory it can read.\n"
         "\n"
         "The terminal must have at least 80x25 characters.\n"
         "\n"
         "In a colour section Backspace takes back the last colour, blink or border-type\n"
         "change made since the section was entered, one per press.\n"
         "\n"
         "In the load dialog the screen behind it shows GoldED's start screen and the\n"
         "main menu in the colours of the slot under the bar (the working colours for a\n"
         "free slot), painted again as the bar moves; only changed cells are sent. Tab\n"
         "and Shift+Tab put the next or previous of GoldED's screens behind the dialog,\n"
         "F2 shows that screen alone until the next key, Enter loads the set, Esc\n"
         "leaves with the working colours.\n"
         "\n"
         "Where the terminal reports the mouse, a click does what the keys do there: a\n"
         "menu or dialog row chooses it, YES or NO answers, a cell of a section's mock-up\n"
         "makes its element the current one; the wheel is Up and Down.\n";
}

int WriteInfo(const std::string& text) {
  screen::WriteStandardOutput(screen::ConsoleText(text));
  return screen::FinishStandardOutput(0);
}

}  // namespace tintmill
