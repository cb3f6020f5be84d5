// The viewers' window, layout and view loop. The documentation is laid out
// whole in an off-screen buffer; a file is kept as its text once plus the
// start of each line, and only the rows in view are laid out, so a long
// file costs little more memory than its size. Up to 1,000,000 lines or
// 64 MiB of it are shown, with a note in the last row when it goes on.
#include "help/viewers.h"

#include "program/low_memory.h"

#include <algorithm>
#include <functional>
#include <new>
#include <vector>

#include "files/fatal_io.h"
#include "help/documentation.h"
#include "model/colorset.h"
#include "os/files.h"
#include "program/beeps.h"
#include "program/clock.h"
#include "program/popup_style.h"
#include "program/state.h"
#include "screen/cp437.h"
#include "screen/dos_keys.h"
#include "screen/kit.h"

namespace tintmill {
namespace {

constexpr screen::Rect kViewerWindow{4, 2, 23, 77};
// The interior, where the text is shown.
constexpr screen::Rect kViewerText{kViewerWindow.top + 1, kViewerWindow.left + 1, kViewerWindow.bottom - 1,
                                   kViewerWindow.right - 1};
constexpr int kShownRows = kViewerText.Height();
constexpr int kPage = kShownRows - 1;  // one row stays in view
constexpr size_t kLineMax = 255;

void OpenViewer(const std::string& header, uint8_t captionAttr) {
  if (!screen::OpenWindow(ElementWindow(kViewerWindow, header, ASK_WINDOW, ASK_BORDER, ASK_TITLE))) AbortLowMemory();
  screen::WriteText({kViewerWindow.bottom, 8}, "ESC", captionAttr);
  screen::WriteText({kViewerWindow.bottom, 66}, "PgUp/PgDn", captionAttr);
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

// Paints the rows from top on into the viewer's interior.
using RowPainter = std::function<void(int top)>;

void ViewLoop(int rows, const RowPainter& paint) {
  namespace keys = screen::keys;
  int last = LastTop(rows);
  int top = 1;
  for (;;) {
    paint(top);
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
  int width = kViewerText.Width();
  int pad = std::max(0, width - static_cast<int>(text.size()));
  std::string line =
      std::string(static_cast<size_t>(pad / 2), ' ') + text + std::string(static_cast<size_t>(pad - pad / 2), ' ');
  // A long path stays inside the window, so closing it leaves nothing behind.
  line.resize(std::min(line.size(), static_cast<size_t>(width)));
  screen::WriteText({12, kViewerText.left}, line, attr);
  screen::WriteText({18, 34}, "Press any key", attr);
  FallingBeep();
  while (!screen::IdleForKey()) {
  }
}

}  // namespace

int LastTop(int rows) { return std::max(1, rows - kPage); }

void LayOutLine(screen::TextBuffer& buffer, int row, std::string_view line, uint8_t plainAttr, uint8_t highlightAttr) {
  if (line.empty()) return;
  if (line[0] == '@')
    buffer.Write({row, 2}, line.substr(1), highlightAttr);
  else if (line[0] == ';')
    buffer.Write({row, 2}, line, highlightAttr);
  else
    buffer.Write({row, 2}, line, plainAttr);
}

void ShowDocumentation(std::string_view header) {
  OpenViewer(std::string(header), EntryAttr(ASK_WINDOW));
  screen::TextBuffer buffer = MakeBuffer(DocLineCount);
  for (int k = 1; k <= DocLineCount; ++k)
    LayOutLine(buffer, k, DocLine(k), EntryAttr(ASK_WINDOW), EntryAttr(ASK_HIGHLIGHT));
  ViewLoop(buffer.Rows(), [&](int top) { buffer.CopyTo({top, 1}, kViewerText); });
  CloseViewer();
}

void IndexViewedText(ViewedText& text, bool moreBytes) {
  const std::string& b = text.bytes;
  size_t at = 0;
  while (at < b.size() && text.starts.size() < kMaxViewedLines) {
    size_t nl = b.find('\n', at);
    // A last line cut by the byte limit is not shown half.
    if (nl == std::string::npos && moreBytes) break;
    size_t end = nl == std::string::npos ? b.size() : nl;
    size_t textEnd = end > at && b[end - 1] == '\r' ? end - 1 : end;
    text.starts.push_back(static_cast<uint32_t>(at));
    text.ends.push_back(static_cast<uint32_t>(textEnd));
    at = end + 1;
  }
  if (at < b.size() || moreBytes) {
    text.note = text.starts.size() >= kMaxViewedLines ? "TINTMILL shows the first 1,000,000 lines of this file"
                                                      : "TINTMILL shows the first 64 MiB of this file";
  }
}

void ShowTextFile(const std::string& path) {
  // The path is the file system's UTF-8; the screen shows code page 437.
  OpenViewer(screen::Cp437(path), EntryAttr(ASK_TITLE));
  if (!os::CanOpenForReading(path)) {
    ShowNotFound(path);
    screen::EraseTopWindow();
    return;
  }
  ViewedText text;
  int err = 0;
  try {
    err = os::ReadFileBytes(path, text.bytes, kMaxViewedBytes + 1);
    bool moreBytes = text.bytes.size() > kMaxViewedBytes;
    if (moreBytes) text.bytes.resize(kMaxViewedBytes);
    if (!err) IndexViewedText(text, moreBytes);
  } catch (const std::bad_alloc&) {
    AbortLowMemory();
  }
  if (err) FatalIoError("read", path, err);
  // The row under the last line shows that the file ends there, or says
  // that it goes on.
  int rows = static_cast<int>(text.Lines()) + 1;
  uint8_t plain = EntryAttr(ASK_WINDOW);
  uint8_t highlight = EntryAttr(ASK_HIGHLIGHT);
  ViewLoop(rows, [&](int top) {
    for (int r = kViewerText.top; r <= kViewerText.bottom; ++r) {
      size_t line = static_cast<size_t>(top + (r - kViewerText.top) - 1);
      if (line > text.Lines()) {
        // Past the end of the text the rows keep what they show, as with a buffer.
        continue;
      }
      screen::TextBuffer row(1, plain);
      if (line < text.Lines())
        LayOutLine(row, 1, text.Line(line).substr(0, kLineMax), plain, highlight);
      else if (!text.note.empty())
        row.Write({1, 2}, text.note, highlight);
      row.CopyTo({1, 1}, {r, kViewerText.left, r, kViewerText.right});
    }
  });
  CloseViewer();
}

}  // namespace tintmill
