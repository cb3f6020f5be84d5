// The startscreen colours section: the walk through the elements of the
// GoldED start-screen mock-up, and the SHADOW editor that the menu section
// shares.
#pragma once

namespace tintmill {

// The "START" section; expects the GoldED start-screen mock-up on screen
// and returns when the user presses Esc.
void EditStartscreenColors();
// The SHADOW element editor; what it recolours depends on SectionName.
void EditShadow();
// The shadow cells of the start-screen mock-up (and of the notice over it) in the edited colour.
void PaintStartShadows();
// The shadow cells of the "Mark What?" menu in the edited colour.
void PaintMenuShadow();
// The Enter action's redraw: both frames with BRAG BTYPE's characters in BRAG BORDER's colour.
void RedrawStartFrames();

}  // namespace tintmill
