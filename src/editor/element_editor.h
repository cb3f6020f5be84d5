// The element editing core that every colour section shares: loading and
// storing an element, the key step, the COLOR line on row 1, border types
// and their frame characters, and the notice for global colours.
#pragma once
#include <cstdint>
#include <string_view>

#include "screen/kit.h"
#include "screen/pos.h"

namespace tintmill {

// Painting for an element: while one lives, the cells painted are the
// element's (a click on them makes it current), and attr is its stored
// attribute. A temporary one, PaintAs(X).attr given to a painting call,
// lasts through that call; never two in one call.
class PaintAs {
 public:
  explicit PaintAs(int element);
  const uint8_t attr;

 private:
  screen::PaintOwner owner_;
};

// EditState from the colours the element shows (for an element 54..88 not
// set, what GoldED+ gives it), and back: an element 54..88 is stored with
// its own value, or not set when the edit left it without one.
void LoadElement(int element);
void StoreElement(int element);
// Attr from Fore, Back and Blink by the attribute rule.
void FormAttr();

// Row 1: "COLOR " + label + the colour words of the edited state; for an
// element 54..88 without a value of its own, " (as PARENT)" or
// " (GoldED+'s own)" after them; then the note, when given and when the
// whole line still ends by column 78 (else the line goes without it).
void ShowColorLine(std::string_view label, std::string_view note = {});
// Waits for one character of the key stream, running the clock and, when
// given, whileWaiting on every poll (it must itself wait, or the poll
// spins); reads it into LastKey and acts on the keys every key step shares:
// the colour keys, blink, F1 for the help menu, Del, and Backspace, which
// takes back the section's last change (editor/undo.h). A colour or blink key
// gives an element 54..88 its own value, from the colours it showed; Del
// (only as the extended key) makes it not set again; neither does anything
// else to an element 1..53.
void KeyStep(void (*whileWaiting)() = nullptr);
// A BTYPE element's border type goes to the next, 0 to 3 and round; a
// value above 3 becomes 0.
void NextBorderType(int element);

// The kit's frame characters from a BTYPE element's border type (0..3; other values change nothing).
void SelectFrameChars(int element);
// MockFrame from a border type (0..3; other values change nothing).
void SetMockFrame(int type);

// Opens the "OBS!" notice of an element whose colour is global and leaves it open.
void ShowGlobalNotice();
// The entry and exit actions of such an element: the notice with its beep, and closing it.
void OpenGlobalNotice();
void CloseGlobalNotice();
// Runs redraw; when the notice is up, it is taken down first and put up again
// over the new picture, so that closing it later brings back the new picture.
void RedrawUnderNotice(void (*redraw)());
// The notice's window on the screen.
constexpr screen::Rect kNoticeArea{19, 20, 22, 55};
// Row 1, where ShowColorLine names the element and its colours.
constexpr screen::Rect kColorLine{1, 1, 1, 80};

}  // namespace tintmill
