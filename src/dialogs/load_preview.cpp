// The preview behind the load dialog. It paints into video memory only, in
// the colours of a stored set swapped in for the working set for the time
// of the painting, and the kit's flush then sends only the cells that
// changed; beneath the open dialog it paints through the kit, so the dialog
// and its shadow stay as they opened.
#include "dialogs/load_preview.h"

#include "files/stored_configs.h"
#include "model/colorset.h"
#include "program/clock.h"
#include "program/state.h"
#include "screen/dos_keys.h"
#include "screen/kit.h"

namespace tintmill {
namespace {

// The colours a slot shows: its set as a load would make it, or the working
// set for a free slot.
ColorSet SetOfSlot(int k) {
  const StoredConfig& slot = Program().Stored[static_cast<size_t>(k)];
  if (slot.IsFree()) return Program().Colors;
  ColorSet set;
  set.Clear();
  ApplySlot(slot, set);
  return set;
}

// While one lives, the working set is another one. It brings back the
// working set and what painting changes beside the cells: the mock-ups'
// frame characters, the kit's frame characters and pop-up options, the
// cursor's place.
class PaintingInSet {
 public:
  explicit PaintingInSet(const ColorSet& set)
      : colors_(Program().Colors),
        mockFrame_(Program().MockFrame),
        frame_(screen::CurrentFrameChars()),
        options_(screen::Options()),
        cursor_(screen::VideoMemory().cursor) {
    Program().Colors = set;
  }
  ~PaintingInSet() {
    Program().Colors = colors_;
    Program().MockFrame = mockFrame_;
    screen::SetFrameChars(frame_);
    screen::Options() = options_;
    screen::VideoMemory().cursor = cursor_;
  }
  PaintingInSet(const PaintingInSet&) = delete;
  PaintingInSet& operator=(const PaintingInSet&) = delete;

 private:
  ColorSet colors_;
  BorderChars mockFrame_;
  screen::FrameChars frame_;
  screen::WindowOptions options_;
  screen::Pos cursor_;
};

// A window that paints nothing and keeps the whole screen beneath it, so
// that erasing it brings back the screen as it was.
bool OpenKeepingWindow() {
  const screen::WindowOptions options = screen::Options();
  screen::Options().shadow = false;
  screen::Options().explode = false;
  screen::WindowLayout keep;
  keep.framed = false;
  keep.cleared = false;
  bool opened = screen::OpenWindow(keep);
  screen::Options() = options;
  return opened;
}

}  // namespace

void PreviewBackdrop::Paint(bool withMenu) const {
  PaintingInSet painting(SetOfSlot(slot_));
  painters_.paintMockup(mockup_);
  if (withMenu) painters_.paintMenu();
}

void PreviewBackdrop::PaintFirst(int slot) {
  slot_ = slot;
  mockup_ = 0;
  Paint(true);
}

void PreviewBackdrop::ShowSlot(int slot) {
  slot_ = slot;
  Repaint();
}

void PreviewBackdrop::Step(int by) {
  mockup_ = (mockup_ + by % painters_.mockups + painters_.mockups) % painters_.mockups;
  Repaint();
}

void PreviewBackdrop::Repaint() {
  screen::PaintBeneathTopWindow([this] { Paint(true); });
}

void PreviewBackdrop::Lift() {
  if (!OpenKeepingWindow()) return;
  Paint(false);
  screen::AddClickTarget({1, 1, screen::kRows, screen::kCols},
                         screen::ClickKeys{screen::Key{screen::keys::kExtended, 0}});
  if (ReadKeyWithClock() == screen::keys::kExtended) screen::ReadKey();
  screen::EraseTopWindow();
}

}  // namespace tintmill
