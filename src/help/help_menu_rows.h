// The fixed texts of the help menu: the three entries, the key list and
// their key labels. UTF-8 source, converted when painted.
#pragma once
#include <array>
#include <string_view>

#include "screen/pos.h"

namespace tintmill {

// The menu's window; the selection bar spans its interior.
constexpr screen::Rect kHelpMenuWindow{6, 20, 22, 60};

struct HelpMenuRow {
  int row;
  std::string_view text;   // from column 24; the first seven blanks leave room for the label
  std::string_view label;  // at column 24
};

// The entries the bar moves over stand on rows 8 to 10.
constexpr int kHelpFirstEntry = 8;
constexpr int kHelpLastEntry = 10;
constexpr int kHelpTextCol = 24;

constexpr std::array<HelpMenuRow, 9> kHelpMenuRows{{
    {8, "       TINTMILL Documentation", "F1"},
    {9, "       View GoldEd.Cfg", "F2"},
    {10, "       View Current TINTMILL.CFG", "F3"},
    {14, "       Change Front Color", "↑↓"},
    {15, "       Change Background Color", "→←"},
    {16, "       Select Area To Change", "Space"},
    {17, "       Toggle Blink On/Off", "B"},
    {18, "       Change Border Type", "◄┘"},
    {19, "       Back To Main Menu ", "ESC"},
}};

}  // namespace tintmill
