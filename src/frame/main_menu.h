// The main menu, the program's hub: start-up calls MainMenu until
// EndRequested is set.
#pragma once

namespace tintmill {

// One pass: opens the menu over the screen, waits for a choice, closes the
// menu and runs the chosen item. MenuChoice keeps the bar's item.
void MainMenu();
// Opens the menu, waits for a choice, closes the menu; returns the item
// chosen (1..11), which is also the new MenuChoice.
int ChooseMenuItem();
// Paints the menu as it stands open, its bar on MenuChoice, from the working
// colours, without opening a window or waiting: the load dialog's preview.
void PaintMainMenu();
// Runs main menu item 1..11, its row's action (the menu is already closed);
// any other number runs nothing.
void RunMenuItem(int choice);

}  // namespace tintmill
