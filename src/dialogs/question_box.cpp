// The YES/NO question box. It takes keys as they come:
// it does not flush the keyboard, so an answer typed ahead counts.
#include "dialogs/question_box.h"

#include <string>

#include "model/colorset.h"
#include "model/words.h"
#include "program/beeps.h"
#include "program/clock.h"
#include "program/popup_style.h"
#include "program/state.h"
#include "screen/dos_keys.h"
#include "screen/kit.h"

namespace tintmill {
namespace {

// The answers' buttons on row 14: " YES " and " NO " with the hot letter
// second; the buttons stand still whatever the question's width.
constexpr screen::Rect kYesButton{14, 34, 14, 38};
constexpr screen::Rect kNoButton{14, 42, 14, 45};

void ColorButton(const screen::Rect& button, uint8_t attr) {
  screen::SetAttrs({button.top, button.left}, button.Width(), attr);
}

void ShowAnswer(bool yes) {
  uint8_t selector = EntryAttr(MENU_SELECTOR);
  uint8_t window = EntryAttr(MENU_WINDOW);
  uint8_t highlight = EntryAttr(MENU_HIGHLIGHT);
  if (yes) {
    ColorButton(kYesButton, selector);
    ColorButton(kNoButton, window);
    screen::SetAttrs({kNoButton.top, kNoButton.left + 1}, 1, highlight);
  } else {
    ColorButton(kYesButton, window);
    screen::SetAttrs({kYesButton.top, kYesButton.left + 1}, 1, highlight);
    ColorButton(kNoButton, selector);
  }
}

}  // namespace

bool AskYesNo(std::string_view question, std::string_view header) {
  int half = static_cast<int>(question.size()) / 2;
  SetPopupStyle();
  if (!screen::OpenWindow(PopupWindow({11, 36 - half, 15, 44 + half}, std::string(header)))) return false;
  screen::WriteChars({12, 40 - half}, question);
  screen::WriteChars({kYesButton.top, kYesButton.left}, " YES     NO");
  // A click on an answer gives it, as its letter does.
  screen::AddClickTarget(kYesButton, {screen::Key{'Y', 0}});
  screen::AddClickTarget(kNoButton, {screen::Key{'N', 0}});
  bool yes = true;
  bool first = true;
  for (bool confirmed = false; !confirmed;) {
    ShowAnswer(yes);
    if (first) QuestionBeep();
    first = false;
    // An extended key's 0 matches nothing; its scan code is tested like a
    // character, so Left and Right move the answer.
    switch (UpperChar(static_cast<char>(ReadKeyWithClock()))) {
      case 'Y': yes = confirmed = true; break;
      case 'N':
        yes = false;
        confirmed = true;
        break;
      case screen::keys::kLeft: yes = true; break;
      case screen::keys::kRight: yes = false; break;
      case screen::keys::kSpace: yes = !yes; break;
      case screen::keys::kEnter: confirmed = true; break;
      default: break;
    }
  }
  screen::EraseTopWindow();
  return yes;
}

}  // namespace tintmill
