// The tone sequences several screens share.
#pragma once

namespace tintmill {

// 1000 Hz then 2000 Hz, 50 ms each: a question box opens.
void QuestionBeep();
// 2000, 1500, 1000 and 500 Hz, 50 ms each: something was not found.
void FallingBeep();

}  // namespace tintmill
