// The ncurses terminal backend (being written).
