// Standard output, checked. Every report the program writes there (the
// lines of --import, --pictures, --gallery and --check, the console text,
// --help and --version) goes through WriteStandardOutput, which flushes it
// at once, so it stays in order with standard error and the reason of a
// write that fails is kept. At the end of every run FinishStandardOutput
// turns such a failure into one line on standard error and exit code 1: a
// report that did not arrive is a failure, though the files written stay.
#pragma once
#include <string_view>

namespace screen {

// Writes text to standard output and flushes it.
void WriteStandardOutput(std::string_view text);
// Flushes what was written to standard output through stdio.
void FlushStandardOutput();
// Flushes standard output. When a write to it failed, says so on standard
// error ("tintmill: write error on standard output: REASON") and gives 1, or
// the code of a run that failed already; else gives code. The failure is
// forgotten then.
int FinishStandardOutput(int code);

}  // namespace screen
