// The shape shared by the help, browser and info sections: element editors
// that store the edited colours after every key and repaint a part of their
// mock-up from the stored set, so the colour set always holds what the
// screen shows; and their key steps, in which Esc itself leaves the section.
#pragma once
#include <span>
#include <string_view>

namespace tintmill {

struct StoringEditor {
  int element = 0;
  std::string_view label;     // the element keyword and a blank, no colon
  void (*repaint)() = nullptr;  // paints the element's part of the mock-up from the stored set
};

struct StoringSection {
  std::string_view name;             // SectionName
  void (*paintBackdrop)() = nullptr;  // the section's mock-up over the reader's
  void (*keyStep)() = nullptr;
  std::span<const StoringEditor> editors;
};

// A key step of these sections: the shared keys, the section's own Enter
// action and poll hook, and Esc setting LeaveSection.
void StoringKeyStep(void (*onEnter)(), void (*whileWaiting)() = nullptr);

// Edits one element until Space or Esc, storing after every key.
void RunStoringEditor(const StoringEditor& editor, void (*keyStep)());

// Paints the reader mock-up and the section's backdrop once, then runs the
// editors in turn, from the first again after the last, until Esc.
void RunStoringSection(const StoringSection& section);

}  // namespace tintmill
