// The viewers' window, layout and view loop. A file of any length is shown:
// the buffer grows with the file.
#include "help/viewers.h"

#include "state/low_memory.h"

#include <algorithm>
#include <new>
#include <vector>

#include "state/popup_style.h"
#include "model/colorset.h"
#include "state/state.h"
#include "state/beeps.h"
#include "state/clock.h"
#include "help/documentation.h"
#include "screen/cp437.h"
#include "os/files.h"
#include "screen/dos_keys.h"
#include "screen/kit.h"

namespace tintmill {
namespace {

// The interior: columns 3 to 76, rows 5 to 22.
constexpr int kLeft = 3, kTop = 5, kRight = 76, kBottom = 22;
constexpr int kShownRows = kBottom - kTop + 1;
constexpr int kPage = kShownRows - 1;  // one row stays in view
constexpr size_t kLineMax = 255;

void OpenViewer(const std::string& header, uint8_t captionAttr) {
  if (!screen::OpenWindow(ElementWindow(2, 4, 77, 23, header, ASK_WINDOW, ASK_BORDER, ASK_TITLE)))
    AbortLowMemory();
  screen::WriteText(23, 8, "ESC", captionAttr);
  screen::WriteText(23, 66, "PgUp/PgDn", captionAttr);
}

void CloseViewer() {
  screen::EraseTopWindow();
  screen::FlushKeyboard();
}

// A buffer of `rows` rows in ASK WINDOW; a failed allocation is the low-memory shutdown.
screen::TextBuffer MakeBuffer(int rows) {
  try {
    return screen::TextBuffer(rows, EntryAttr(ASK_WINDOW));
  } catch (const std::bad_alloc&) {
    AbortLowMemory();
  }
}

void ViewLoop(const screen::TextBuffer& buffer) {
  namespace keys = screen::keys;
  int last = LastTop(buffer.Rows());
  int top = 1;
  for (;;) {
    buffer.CopyTo(top, 1, kLeft, kTop, kRight, kBottom);
    switch (ReadKeyWithClock()) {
      case keys::kDown: top = std::min(top + 1, last); break;
      case keys::kPgDn: top = std::min(top + kPage, last); break;
      case keys::kPgUp: top = top > kPage ? top - kPage : 1; break;
      case keys::kUp: top = std::max(top - 1, 1); break;
      case keys::kEsc: return;
      default: break;
    }
  }
}

void ShowNotFound(const std::string& path) {
  uint8_t attr = EntryAttr(ASK_WINDOW);
  std::string text = "File " + screen::Cp437(path) + " not found :-((";
  int width = kRight - kLeft + 1;
  int pad = std::max(0, width - static_cast<int>(text.size()));
  std::string line = std::string(static_cast<size_t>(pad / 2), ' ') + text +
                     std::string(static_cast<size_t>(pad - pad / 2), ' ');
  // A long path stays inside the window, so closing it leaves nothing behind.
  line.resize(std::min(line.size(), static_cast<size_t>(width)));
  screen::WriteText(12, kLeft, line, attr);
  screen::WriteText(18, 34, "Press any key", attr);
  FallingBeep();
  while (!screen::IdleForKey()) {
  }
}

}  // namespace

int LastTop(int rows) { return std::max(1, rows - kPage); }

void LayOutLine(screen::TextBuffer& buffer, int row, std::string_view line, uint8_t plainAttr,
                uint8_t highlightAttr) {
  if (line.empty()) return;
  if (line[0] == '@') buffer.Write(row, 2, line.substr(1), highlightAttr);
  else if (line[0] == ';') buffer.Write(row, 2, line, highlightAttr);
  else buffer.Write(row, 2, line, plainAttr);
}

void ShowDocumentation(std::string_view header) {
  OpenViewer(std::string(header), EntryAttr(ASK_WINDOW));
  screen::TextBuffer buffer = MakeBuffer(DocLineCount);
  for (int k = 1; k <= DocLineCount; ++k)
    LayOutLine(buffer, k, DocLine(k), EntryAttr(ASK_WINDOW), EntryAttr(ASK_HIGHLIGHT));
  ViewLoop(buffer);
  CloseViewer();
}

void ShowTextFile(const std::string& path) {
  // The path is the file system's UTF-8; the screen shows code page 437.
  OpenViewer(screen::Cp437(path), EntryAttr(ASK_TITLE));
  if (!os::CanOpenForReading(path)) {
    ShowNotFound(path);
    screen::EraseTopWindow();
    return;
  }
  std::vector<os::TextLine> lines;
  int err = 0;
  try {
    err = os::ReadTextLines(path, lines);
  } catch (const std::bad_alloc&) {
    AbortLowMemory();
  }
  if (err) os::FatalIoError("read", path, err);
  // The blank row under the last line shows that the file ends there.
  screen::TextBuffer buffer = MakeBuffer(static_cast<int>(lines.size()) + 1);
  int row = 1;
  for (const os::TextLine& line : lines)
    LayOutLine(buffer, row++, std::string_view(line.text).substr(0, kLineMax), EntryAttr(ASK_WINDOW),
               EntryAttr(ASK_HIGHLIGHT));
  ViewLoop(buffer);
  CloseViewer();
}

}  // namespace tintmill
