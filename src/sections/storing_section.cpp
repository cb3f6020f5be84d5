// The store-as-you-go element editor and its section driver.
#include "sections/storing_section.h"

#include <string>

#include "editor/element_editor.h"
#include "sections/reader_section.h"
#include "state/state.h"
#include "screen/dos_keys.h"

namespace tintmill {

namespace keys = screen::keys;

void StoringKeyStep(void (*onEnter)(), void (*whileWaiting)()) {
  KeyStep(onEnter, whileWaiting);
  if (Program().Edit.LastKey == keys::kEsc) Program().LeaveSection = true;
}

void RunStoringEditor(const StoringEditor& editor, void (*keyStep)()) {
  State& p = Program();
  do {
    LoadElement(editor.element);
    ShowColorLine(editor.label);
    keyStep();
    // Stored before the repaint, which reads the stored set; the pass that ends with Esc stores
    // too, so Esc keeps the edits.
    StoreElement(editor.element);
    editor.repaint();
  } while (!p.LeaveSection && p.Edit.LastKey != keys::kSpace);
}

void RunStoringSection(const StoringSection& section) {
  State& p = Program();
  // Clears the flag an earlier section's Esc left set; otherwise the first editor would end after
  // one key.
  p.LeaveSection = false;
  PaintReaderMockup();
  section.paintBackdrop();
  do {
    p.SectionName = std::string(section.name);
    // The list must not be empty: without an editor no key step runs to set LeaveSection, and the
    // outer loop would not end.
    for (const StoringEditor& editor : section.editors) {
      RunStoringEditor(editor, section.keyStep);
      if (p.LeaveSection) break;
    }
  } while (!p.LeaveSection);
}

}  // namespace tintmill
