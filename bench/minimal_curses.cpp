// The smallest ncurses program that does what TINTMILL's start does: enter
// the full-screen session, paint one coloured screen, and wait for a key.
// The start-up figure compares TINTMILL's first frame with this one's.
#include <curses.h>

#include <clocale>

int main() {
  std::setlocale(LC_ALL, "");
  SCREEN* s = newterm(nullptr, stdout, stdin);
  if (s == nullptr) return 1;
  raw();
  noecho();
  curs_set(0);
  start_color();
  init_pair(1, COLOR_WHITE, COLOR_BLUE);
  init_pair(2, COLOR_YELLOW, COLOR_BLUE);
  for (int r = 0; r < 25; ++r) {
    attrset(COLOR_PAIR(r % 2 + 1));
    for (int c = 0; c < 80; ++c) mvaddch(r, c, static_cast<chtype>('A' + (r + c) % 26));
  }
  refresh();
  getch();
  endwin();
  delscreen(s);
  return 0;
}
