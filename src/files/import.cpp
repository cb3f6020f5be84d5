// The import of GoldED colour sets into stored slots. Every FILE is read
// first; then Tintmill.Res is changed once, its slots read again, so a set
// stored by another session meanwhile is kept.
#include "files/import.h"

#include <cerrno>
#include <cstdio>

#include "files/colorfile_reader.h"
#include "files/data_dir.h"
#include "files/fatal_io.h"
#include "files/stored_configs.h"
#include "model/colorset.h"
#include "os/files.h"
#include "program/exit_codes.h"
#include "program/state.h"
#include "screen/console_text.h"
#include "screen/cp437.h"
#include "screen/kit.h"
#include "screen/standard_output.h"

namespace tintmill {
namespace {

// True when text is well-formed UTF-8 (plain ASCII included).
bool IsUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    size_t len = c < 0x80 ? 1 : c >= 0xC2 && c < 0xE0 ? 2 : c >= 0xE0 && c < 0xF0 ? 3 : c >= 0xF0 && c < 0xF5 ? 4 : 0;
    if (len == 0 || i + len > text.size()) return false;
    for (size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += len;
  }
  return true;
}

// A name as the stored record holds it: code page 437, at most 45 characters.
// Text that is not UTF-8 is taken to be code page 437 already (as this
// program writes its DESCRIPTION lines).
std::string StoredName(std::string_view text) {
  std::string name = IsUtf8(text) ? screen::Cp437(text) : std::string(text);
  if (name.size() > static_cast<size_t>(kNameMax)) name.resize(static_cast<size_t>(kNameMax));
  return name;
}

// The description without the " (TINTMILL Configuration #N)" that the
// editor adds when it writes a loaded slot.
std::string_view WithoutSlotSuffix(std::string_view text) {
  constexpr std::string_view kHead = " (TINTMILL Configuration #";
  if (!text.ends_with(')')) return text;
  size_t at = text.rfind(kHead);
  if (at == std::string_view::npos) return text;
  std::string_view digits = text.substr(at + kHead.size(), text.size() - 1 - at - kHead.size());
  if (digits.empty()) return text;
  for (char ch : digits)
    if (ch < '0' || ch > '9') return text;
  return text.substr(0, at);
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// One FILE of the command line and what became of it.
struct FileOutcome {
  int code = 0;         // 0 when it is to be stored (or was)
  std::string message;  // for standard error when code is not 0
  std::string advice;   // what to do about it, the program's own words; else "nothing stored for it"
  StoredConfig record;
  int elements = 0;
  int slot = 0;
};

FileOutcome ReadOne(const std::string& path, const std::optional<std::string>& name) {
  FileOutcome out;
  ColorSet set;
  SetDefaultColors(set);
  ColorFileReading reading = ReadColorFileAt(path, set);
  PrintColorFileNotes(reading.notes);
  if (reading.notRegular) {
    out.code = kExitAccessDenied;
    out.message = path + " is not a regular file";
  } else if (reading.error) {
    out.code = os::DosErrorOf(reading.error);
    out.message =
        path + (reading.error == ENOENT ? std::string(" not found") : " could not be read: " + ReasonOf(reading.error));
  } else if (reading.elementsSet == 0) {
    out.code = kExitDataError;
    out.message = path + " holds no COLOR line of the editor's elements";
  }
  if (out.code) return out;
  out.elements = reading.elementsSet;
  out.record.SetName(ImportedName(path, reading.description, name));
  for (int i = 1; i <= kElementCount; ++i) out.record.Attr(i) = PackEntry(set[i]);
  // GoldED+'s own elements that the file gives their own value, in the
  // slot's extension record.
  PackPlusRecord(set, out.record);
  return out;
}

// The first free slot after slot `after`, going on from 1 after 20; 0 when
// every slot holds a set.
int NextFreeSlot(const StoredConfigs& slots, int after) {
  for (int step = 1; step <= kSlotCount; ++step) {
    int s = (after + step - 1) % kSlotCount + 1;
    if (slots[static_cast<size_t>(s)].IsFree()) return s;
  }
  return 0;
}

}  // namespace

bool CheckImportRequest(const ImportRequest& request, std::string& error) {
  if (request.files.empty())
    error = "--import needs a FILE";
  else if (request.name && request.files.size() > 1)
    error = "--name is allowed with one FILE only";
  else if (request.name && request.name->empty())
    error = "--name needs a NAME that is not empty";
  else
    return true;
  return false;
}

std::string ImportedName(const std::string& path, const std::optional<std::string>& description,
                         const std::optional<std::string>& name) {
  if (name) return StoredName(*name);
  if (description) {
    std::string_view d = TrimBlanks(WithoutSlotSuffix(TrimBlanks(*description)));
    if (!d.empty()) return StoredName(d);
  }
  size_t slash = path.rfind('/');
  return StoredName(slash == std::string::npos ? path : path.substr(slash + 1));
}

int ImportColorFiles(const ImportRequest& request) {
  std::vector<FileOutcome> outcomes;
  bool anyReady = false;
  for (const std::string& path : request.files) {
    outcomes.push_back(ReadOne(path, request.name));
    anyReady = anyReady || outcomes.back().code == 0;
  }
  if (anyReady) {
    UpdateStoredConfigs([&](StoredConfigs& slots) {
      // The first FILE goes to slot N when one is named; each further one
      // to the next free slot after the one before, from 1 again after 20.
      int after = request.slot ? request.slot - 1 : 0;
      for (size_t f = 0; f < outcomes.size(); ++f) {
        FileOutcome& o = outcomes[f];
        if (o.code) continue;
        int k = f == 0 && request.slot ? request.slot : NextFreeSlot(slots, after);
        if (k == 0) {
          o.code = kExitCantCreate;
          o.message = request.files[f] + " not stored: no free slot is left in " + StoredConfigsPath();
          o.advice = "free one with tintmill --remove N, or replace one with --slot N";
          continue;
        }
        slots[static_cast<size_t>(k)] = o.record;
        o.slot = after = k;
      }
    });
  }
  int code = 0;
  for (size_t f = 0; f < outcomes.size(); ++f) {
    const FileOutcome& o = outcomes[f];
    if (o.code) {
      // The message is the program's own text around paths: quoted as a whole.
      std::fprintf(stderr, "TINTMILL: %s; %s\n", screen::Quoted(o.message).c_str(),
                   o.advice.empty() ? "nothing stored for it" : o.advice.c_str());
      if (code == 0) code = o.code;
      continue;
    }
    std::printf("TINTMILL: %s stored in slot %d as \"%s\" (%d element%s set)\n",
                screen::Quoted(request.files[f]).c_str(), o.slot, screen::ShownName(o.record.Name()).c_str(),
                o.elements, o.elements == 1 ? "" : "s");
    screen::FlushStandardOutput();  // in order with the messages on standard error
  }
  return code;
}

void RunImport(const ImportRequest& request, const std::string& executableDir) {
  ResetProgramState();
  Program().ProgramDir = FindDataDir(executableDir);
  screen::EndProgram(ImportColorFiles(request));
}

}  // namespace tintmill
