// The clock of every key wait. The wait itself sleeps until a key comes or
// the next second begins, so the clock is redrawn once a second and an idle
// program costs nothing.
#include "program/clock.h"

#include <cstdio>

#include "screen/kit.h"

namespace tintmill {

void ShowClock() {
  screen::TimeOfDay t = screen::GetTime();
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour % 100, t.minute % 100, t.second % 100);
  screen::WriteChars({kClockField.top, kClockField.left}, text);
}

void WaitForKeyWithClock() {
  for (;;) {
    ShowClock();
    if (screen::IdleForKey()) return;
  }
}

uint8_t ReadKeyWithClock() {
  WaitForKeyWithClock();
  return screen::ReadKey();
}

}  // namespace tintmill
