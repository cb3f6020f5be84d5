// The load dialog's preview: while the dialog is open, a mock-up of GoldED's
// screens and the main menu over it stand behind it, painted in the colours
// of the slot under the bar (the working set for a free slot), so a set is
// seen before it is loaded. The painters belong to the rooms above, which
// hand them down; the dialog itself keeps the colours it opened with.
#pragma once

namespace tintmill {

// The painters of the preview. Each paints from the working colours; the
// preview puts the set it shows in their place while they paint.
struct LoadPreview {
  int mockups = 0;                           // how many mock-ups Tab walks; the first is GoldED's start screen
  void (*paintMockup)(int index) = nullptr;  // mock-up index (0..mockups - 1) over the whole screen
  void (*paintMenu)() = nullptr;             // the main menu over it, as it stands open
};

// The screen behind the dialog: which mock-up, in which slot's colours.
class PreviewBackdrop {
 public:
  explicit PreviewBackdrop(const LoadPreview& painters) : painters_(painters) {}
  // The first mock-up and the menu in slot k's colours over the whole
  // screen, before the dialog opens over them.
  void PaintFirst(int slot);
  // The bar is on slot k now: the backdrop beneath the dialog in its colours.
  void ShowSlot(int slot);
  // Tab (+1) and Shift+Tab (-1): the next or previous mock-up beneath the dialog.
  void Step(int by);
  // The backdrop painted again beneath the dialog (after the help menu).
  void Repaint();
  // F2: the mock-up alone over the dialog and the menu until the next key,
  // which is taken and only puts both back (a click too).
  void Lift();

 private:
  void Paint(bool withMenu) const;

  const LoadPreview& painters_;
  int slot_ = 1;
  int mockup_ = 0;
};

}  // namespace tintmill
