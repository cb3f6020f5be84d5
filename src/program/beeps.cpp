// The shared tone sequences.
#include "program/beeps.h"

#include "screen/kit.h"

namespace tintmill {

void QuestionBeep() { screen::PlayTones({{1000, 50}, {2000, 50}}); }
void FallingBeep() { screen::PlayTones({{2000, 50}, {1500, 50}, {1000, 50}, {500, 50}}); }

}  // namespace tintmill
