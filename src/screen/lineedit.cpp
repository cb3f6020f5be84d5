// The line editor.
#include "screen/lineedit.h"

#include "screen/dos_keys.h"
#include "screen/kit.h"

namespace screen {
namespace {

// EditLine works on a copy of the text, redraws the prompt and the whole field before each key,
// and hands the copy back only on Enter. Keys come through WaitAndRead, which runs the idle hook
// before each wait. The cursor shape is changed for the edit and put back on Enter and Esc.
void Show(const LineEditLayout& layout, const std::string& text, size_t pos) {
  WriteText(layout.at, layout.prompt, layout.promptAttr);
  int row = layout.at.row;
  int field = layout.at.col + static_cast<int>(layout.prompt.size());
  for (int i = 0; i < layout.maxLength; ++i) {
    if (static_cast<size_t>(i) < text.size()) {
      auto ch = static_cast<uint8_t>(text[static_cast<size_t>(i)]);
      FillCells({row, field + i}, 1, ch, ch < 32 ? layout.controlAttr : layout.textAttr);
    } else {
      // Blanks wipe what a deletion left behind.
      FillCells({row, field + i}, 1, ' ', layout.textAttr);
    }
  }
  GotoXY({row, field + static_cast<int>(pos)});
}

uint8_t WaitAndRead(const LineEditLayout& layout) {
  for (;;) {
    if (layout.onIdle) layout.onIdle();
    if (IdleForKey()) return ReadKey();
  }
}

}  // namespace

bool EditLine(const LineEditLayout& layout, std::string& text) {
  ClicksPaused paused;  // a click on what lies around the line means nothing while it is edited
  std::string edit = text.substr(0, static_cast<size_t>(layout.maxLength));
  size_t pos = edit.size();
  bool insert = true;
  Video& video = VideoMemory();
  CursorShape shapeBefore = video.cursorShape;
  NormalCursor();
  auto put = [&](uint8_t ch) {
    if (insert || pos >= edit.size()) {
      // A full line ignores insertions, also in overtype mode at its end; with maxLength 3 and
      // "abc", overtyping still works at positions 0 to 2.
      if (edit.size() >= static_cast<size_t>(layout.maxLength)) return;
      edit.insert(pos, 1, static_cast<char>(ch));
    } else {
      edit[pos] = static_cast<char>(ch);
    }
    ++pos;
  };
  for (;;) {
    Show(layout, edit, pos);
    uint8_t ch = WaitAndRead(layout);
    if (ch == keys::kExtended) {
      switch (ReadKey()) {
        case keys::kLeft:
          if (pos > 0) --pos;
          break;
        case keys::kRight:
          if (pos < edit.size()) ++pos;
          break;
        case keys::kHome: pos = 0; break;
        case keys::kEnd: pos = edit.size(); break;
        case keys::kIns: insert = !insert; break;
        case keys::kDel:
          if (pos < edit.size()) edit.erase(pos, 1);
          break;
        default: break;
      }
      continue;
    }
    switch (ch) {
      case keys::kEnter:
        text = edit;
        video.cursorShape = shapeBefore;
        return true;
      case keys::kEsc:
        // The field still shows the edited copy, so the original is painted again.
        Show(layout, text.substr(0, static_cast<size_t>(layout.maxLength)), 0);
        video.cursorShape = shapeBefore;
        return false;
      case keys::kBackspace:
        if (pos > 0) edit.erase(--pos, 1);
        break;
      case keys::kCtrlP: {  // the next key is taken as it is
        uint8_t literal = WaitAndRead(layout);
        // An extended key takes two reads; its scan code becomes the literal instead of being
        // taken for the next key.
        if (literal == keys::kExtended) literal = ReadKey();
        put(literal);
        break;
      }
      default:
        // Other control characters are dropped; they get in only through Ctrl-P.
        if (ch >= keys::kSpace) put(ch);
        break;
    }
  }
}

}  // namespace screen
