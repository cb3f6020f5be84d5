// The colour file reader on any bytes: whatever a colour file holds, every
// entry stays a colour the writer can name, and the file written from the
// result (with the input's first bytes as a hostile description) is 58 clean
// CR LF lines, then "; GoldED+ colours" and one line per element 54..88
// with its own value when there are any, that read back to the very same set.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/colorfile_reader.h"
#include "files/colorfile_writer.h"
#include "fuzz_check.h"
#include "model/colorset.h"

using namespace tintmill;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  ColorSet set;
  SetDefaultColors(set);
  ApplyColorText(text, set);
  int own = 0;
  for (int i = 1; i <= kAllElementCount; ++i) {
    if (!set.IsSet(i)) {
      FUZZ_CHECK(set[i] == ColorEntry{});
      continue;
    }
    own += IsPlusElement(i) ? 1 : 0;
    FUZZ_CHECK(set[i].Blink <= 1);
    if (!IsBorderTypeElement(i)) FUZZ_CHECK(set[i].Foreground <= 15 && set[i].Background <= 15);
  }

  std::string_view description = text.substr(0, kDescriptionMax);
  std::string file = ColorFileText(set, description);
  int lines = 0;
  for (size_t i = 0; i < file.size(); ++i) {
    auto ch = static_cast<unsigned char>(file[i]);
    if (ch == '\r') {
      FUZZ_CHECK(i + 1 < file.size() && file[i + 1] == '\n');
      ++lines;
      ++i;
      continue;
    }
    FUZZ_CHECK(ch >= 32);  // no control byte may split a line for GoldED
  }
  FUZZ_CHECK(lines == 58 + (own > 0 ? 1 + own : 0));
  FUZZ_CHECK(file.size() >= 2 && file.substr(file.size() - 2) == "\r\n");

  ColorSet back;
  SetDefaultColors(back);
  ApplyColorText(file, back);
  FUZZ_CHECK(back == set);
  return 0;
}
