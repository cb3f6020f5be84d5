// The area section on the terminal backend, driven key by key.
#include "support/edit_session.h"

#include <stdexcept>
#include <string>

#include "model/colorset.h"
#include "program/state.h"
#include "screen/kit.h"
#include "sections/area_section.h"

namespace bench {

const tintmill::SectionElement& AreaEditor(std::string_view label) {
  using namespace tintmill;
  for (const SectionElement& e : kAreaSection.elements)
    if (e.label.substr(0, label.size()) == label) return e;
  throw std::invalid_argument("no such element: " + std::string(label));
}

EditSession::EditSession(const tintmill::SectionElement& editor, const char* term) : pty_(term), editor_(editor) {
  using namespace tintmill;
  screen::UseBackend(&backend_);
  ResetProgramState();
  SetDefaultColors();
  SetCurrentSection(&kAreaSection);
  screen::SetVideoMode(3);
  screen::HideCursor();
  PaintAreaListMockup();
  LoadElement(editor_.element);
  if (editor_.entry) editor_.entry();
  PaintPass();
  pty_.TakeSettled();
}

EditSession::~EditSession() {
  backend_.EndSession();
  screen::UseBackend(nullptr);
}

// The part of a pass before its key wait, and the flush the wait begins with.
void EditSession::PaintPass() {
  using namespace tintmill;
  if (!editor_.colorAfterKey) {
    ColorRuns(editor_.runs, Program().Edit.Attr);
    if (editor_.afterRuns) editor_.afterRuns();
  }
  ShowColorLine(editor_.label);
  screen::Flush();
}

void EditSession::Keystroke(std::string_view keyBytes) {
  pty_.Type(keyBytes);
  // An extended key is two characters of the key stream, so two passes.
  do {
    tintmill::RunElementPass(editor_);
  } while (screen::KeyPressed());
  PaintPass();
}

}  // namespace bench
