// The YES/NO question box. It takes keys as they come:
// it does not flush the keyboard, so an answer typed ahead counts.
#include "dialogs/question_box.h"

#include <string>

#include "model/colorset.h"
#include "model/words.h"
#include "screen/dos_keys.h"
#include "screen/kit.h"
#include "state/beeps.h"
#include "state/clock.h"
#include "state/popup_style.h"
#include "state/state.h"

namespace tintmill {
namespace {

constexpr int kAnswerRow = 14;

void ShowAnswer(bool yes) {
  uint8_t selector = EntryAttr(MENU_SELECTOR);
  uint8_t window = EntryAttr(MENU_WINDOW);
  uint8_t highlight = EntryAttr(MENU_HIGHLIGHT);
  if (yes) {
    screen::SetAttrs({kAnswerRow, 34}, 5, selector);
    screen::SetAttrs({kAnswerRow, 42}, 4, window);
    screen::SetAttrs({kAnswerRow, 43}, 1, highlight);
  } else {
    screen::SetAttrs({kAnswerRow, 34}, 5, window);
    screen::SetAttrs({kAnswerRow, 35}, 1, highlight);
    screen::SetAttrs({kAnswerRow, 42}, 4, selector);
  }
}

}  // namespace

bool AskYesNo(std::string_view question, std::string_view header) {
  int half = static_cast<int>(question.size()) / 2;
  SetPopupStyle();
  if (!screen::OpenWindow(PopupWindow({11, 36 - half, 15, 44 + half}, std::string(header)))) return false;
  screen::WriteChars({12, 40 - half}, question);
  screen::WriteChars({kAnswerRow, 34}, " YES     NO");
  // A click on an answer gives it, as its letter does.
  screen::AddClickTarget({kAnswerRow, 34, kAnswerRow, 38}, {screen::Key{'Y', 0}});
  screen::AddClickTarget({kAnswerRow, 42, kAnswerRow, 45}, {screen::Key{'N', 0}});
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
