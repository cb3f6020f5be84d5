// What the terminal backend sends for one edit keystroke, beside the least
// any encoding of the changed cells could send and beside a repaint of the
// whole screen, and for one move of the load dialog's bar, which paints the
// preview behind the dialog in the next slot's colours, beside a repaint of
// that screen. Prints "name value" lines for scripts/bench; --dump ELEMENT
// writes the raw bytes of one keystroke to standard error instead.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "files/stored_configs.h"
#include "frame/main_menu_rows.h"
#include "model/colorset.h"
#include "program/state.h"
#include "screen/cp437.h"
#include "screen/kit.h"
#include "screen/terminal/terminal_backend.h"
#include "support/edit_session.h"
#include "support/pty_screen.h"

// curses.h names a struct "screen", like the kit's namespace.
#define screen curses_screen
#include <curses.h>
#undef screen

namespace {

size_t CapLength(const char* name, int a = -1, int b = -1) {
  char* cap = tigetstr(name);
  if (cap == nullptr || cap == reinterpret_cast<char*>(-1)) return 0;
  const char* s = a < 0 ? cap : b < 0 ? tiparm(cap, a) : tiparm(cap, a, b);
  return s ? std::strlen(s) : 0;
}

// The least an encoding can send for the cells that changed between two
// pictures: per run of changed cells one cursor move, one attribute change
// per change of attribute (only the parts that change, from an unknown
// attribute at the start), and each glyph's UTF-8 bytes.
size_t MinimalEncoding(const screen::Video& before, const screen::Video& after) {
  size_t bytes = 0;
  int current = -1;
  for (int r = 1; r <= screen::kRows; ++r) {
    bool inRun = false;
    for (int c = 1; c <= screen::kCols; ++c) {
      const screen::Cell& cell = after.at({r, c});
      if (before.at({r, c}) == cell) {
        inRun = false;
        continue;
      }
      if (!inRun) bytes += CapLength("cup", r - 1, c - 1);
      inRun = true;
      int fg = screen::CursesColorOf(cell.attr & 15), bg = screen::CursesColorOf((cell.attr >> 4) & 7);
      bool blink = (cell.attr & 0x80) != 0;
      if (current != cell.attr) {
        int oldFg = current < 0 ? -1 : screen::CursesColorOf(current & 15);
        int oldBg = current < 0 ? -1 : screen::CursesColorOf((current >> 4) & 7);
        bool oldBlink = current >= 0 && (current & 0x80) != 0;
        if (oldBlink && !blink) {
          bytes += CapLength("sgr0");
          oldFg = oldBg = -1;
        }
        if (blink && !oldBlink) bytes += CapLength("blink");
        if (fg != oldFg) bytes += CapLength("setaf", fg);
        if (bg != oldBg) bytes += CapLength("setab", bg);
        current = cell.attr;
      }
      std::string glyph;
      screen::AppendUtf8(glyph, cell.ch == 0 ? U' ' : screen::GlyphOf(cell.ch));
      bytes += glyph.size();
    }
  }
  return bytes;
}

struct Figures {
  double sent = 0, minimal = 0;
  size_t repaint = 0;
};

// Up sixteen times and Right eight times: every foreground and every background once.
Figures MeasureElement(const char* label, bool withRepaint) {
  bench::EditSession session(bench::AreaEditor(label));
  std::vector<std::string_view> keys(16, bench::kUp);
  keys.insert(keys.end(), 8, bench::kRight);
  Figures f;
  screen::Video before = screen::VideoMemory();
  for (std::string_view key : keys) {
    session.Keystroke(key);
    f.sent += static_cast<double>(session.Pty().TakeSettled().size());
    f.minimal += static_cast<double>(MinimalEncoding(before, screen::VideoMemory()));
    before = screen::VideoMemory();
  }
  f.sent /= static_cast<double>(keys.size());
  f.minimal /= static_cast<double>(keys.size());
  if (withRepaint) {
    // A resize makes the next flush send the whole screen again.
    std::raise(SIGWINCH);
    screen::Flush();
    f.repaint = session.Pty().TakeSettled().size();
  }
  return f;
}

// Twenty slots: the odd ones hold sets of their own (every element another
// colour in each), the even ones are free and show the working set.
std::string PreviewSlots() {
  tintmill::StoredConfigs slots{};
  for (int k = 1; k <= tintmill::kSlotCount; k += 2) {
    slots[static_cast<size_t>(k)].SetName("Set " + std::to_string(k));
    for (int e = 1; e <= tintmill::kElementCount; ++e)
      slots[static_cast<size_t>(k)].Attr(e) = tintmill::IsBorderTypeElement(e)
                                                  ? static_cast<uint8_t>(k % 4)
                                                  : static_cast<uint8_t>((e * 7 + k * 13) & 0x7F);
  }
  return tintmill::PackStoredConfigs(slots);
}

struct PreviewFigures {
  double sent = 0, minimal = 0;
  size_t repaint = 0;
};

// The terminal backend with the user at the keyboard: each time the program
// has flushed and begins to wait, the user reads what came, and types the
// next key. So the dialog runs in this one thread, as in the program.
class PreviewUser : public screen::TerminalBackend {
 public:
  static constexpr int kMoves = 40;  // twice round the slots

  PreviewUser(bench::PtyScreen& pty, PreviewFigures& f) : pty_(pty), f_(f) {}
  std::optional<screen::Key> WaitKey(int timeoutMs) override {
    if (timeoutMs > 0) NextStep();
    return TerminalBackend::WaitKey(timeoutMs);
  }

 private:
  void NextStep() {
    std::string sent = pty_.TakeSettled();
    if (step_ >= 1 && step_ <= kMoves) {
      f_.sent += static_cast<double>(sent.size()) / kMoves;
      f_.minimal += static_cast<double>(MinimalEncoding(before_, screen::VideoMemory())) / kMoves;
    }
    before_ = screen::VideoMemory();
    if (step_ < kMoves) {
      pty_.Type(bench::kDown);
    } else if (step_ == kMoves) {
      std::raise(SIGWINCH);  // the next flush sends the whole screen again
    } else if (step_ == kMoves + 1) {
      f_.repaint = sent.size();
      pty_.Type("\x1b");
    }
    ++step_;
  }

  bench::PtyScreen& pty_;
  PreviewFigures& f_;
  int step_ = 0;
  screen::Video before_;
};

// "Load Configurations" from the main menu, its bar moving down the slots.
PreviewFigures MeasureLoadPreview() {
  char dirTemplate[] = "/tmp/tintmill-bench-XXXXXX";
  if (!mkdtemp(dirTemplate)) return {};
  const std::string dir = std::string(dirTemplate) + "/";
  std::ofstream(dir + "Tintmill.Res", std::ios::binary) << PreviewSlots();
  PreviewFigures f;
  {
    bench::PtyScreen pty;
    PreviewUser user(pty, f);
    screen::UseBackend(&user);
    tintmill::ResetProgramState();
    tintmill::SetDefaultColors();
    tintmill::Program().ProgramDir = dir;
    tintmill::Program().MenuChoice = 9;
    screen::SetVideoMode(3);
    screen::HideCursor();
    tintmill::LoadConfigurations();
    user.EndSession();
    screen::UseBackend(nullptr);
  }
  std::filesystem::remove_all(dirTemplate);
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--dump") == 0) {
    std::string bytes;
    {
      bench::EditSession session(bench::AreaEditor(argv[2]));
      session.Keystroke(bench::kUp);
      bytes = session.Pty().TakeSettled();
    }
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
    return 0;
  }
  struct Row {
    const char* key;
    const char* label;
  };
  const Row rows[] = {
      {"area_window", "AREA WINDOW"}, {"area_highlight", "AREA HIGHLIGHT"}, {"status_window", "STATUS WINDOW"}};
  size_t repaint = 0;
  std::vector<std::pair<const Row*, Figures>> results;
  for (const Row& row : rows) {
    Figures f = MeasureElement(row.label, repaint == 0);
    if (repaint == 0) repaint = f.repaint;
    results.emplace_back(&row, f);
  }
  for (auto& [row, f] : results) {
    std::printf("bytes.%s %.1f\n", row->key, f.sent);
    std::printf("minimal.%s %.1f\n", row->key, f.minimal);
  }
  std::printf("repaint %zu\n", repaint);
  PreviewFigures preview = MeasureLoadPreview();
  std::printf("bytes.load_bar_move %.1f\n", preview.sent);
  std::printf("minimal.load_bar_move %.1f\n", preview.minimal);
  std::printf("repaint.load_preview %zu\n", preview.repaint);
  return 0;
}
