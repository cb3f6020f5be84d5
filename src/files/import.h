// `tintmill --import FILE... [--slot N] [--name NAME]`: any GoldED colour set
// (a colour file, a file of COLOR lines, golded.cfg itself) stored in a slot
// of Tintmill.Res. Each FILE is read as GoldED+ reads it when it is included,
// starting from the built-in colours. No terminal, no GoldED configuration,
// no CHOOSE.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintmill {

struct ImportRequest {
  std::vector<std::string> files;
  int slot = 0;                     // 1..20 for the first FILE, or 0 for the first free slot
  std::optional<std::string> name;  // only with one FILE
};

// Checks what the command line's table cannot: at least one FILE, and NAME
// (not empty) only with one FILE. False, with the reason, when it fails.
bool CheckImportRequest(const ImportRequest& request, std::string& error);

// The name a FILE's set is stored under, in code page 437 and at most 45
// characters: NAME when given; else the description of the file's
// DESCRIPTION line without a " (TINTMILL Configuration #N)" at its end; else
// the file's name.
std::string ImportedName(const std::string& path, const std::optional<std::string>& description,
                         const std::optional<std::string>& name);

// Imports the files into Tintmill.Res in ProgramDir: one line per stored
// FILE on standard output, a message on standard error for each one that
// is not stored. Returns the exit code: 0, or the first failure's (the DOS
// number of a file that cannot be read, 65 for a file without one COLOR line
// of the editor's elements, 73 when no free slot is left).
int ImportColorFiles(const ImportRequest& request);

// The command: ProgramDir found (and made) as for every other run, the files
// imported; ends by screen::EndProgram with the import's exit code. The
// current directory stays, so relative FILE paths mean where the program
// was started.
[[noreturn]] void RunImport(const ImportRequest& request, const std::string& executableDir);

}  // namespace tintmill
