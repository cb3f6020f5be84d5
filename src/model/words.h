// Text helpers of the configuration lines: the upper-casing rule and the
// splitting of a line into words.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tintmill {

// Upper-cases a-z and the code page 437 letters of the rule (ü to Ü, é to É,
// â à á ª to A, ...); every other character stays.
char UpperChar(char ch);
std::string UpperCase(std::string_view text);

// The words of a line: maximal runs of characters that are not separators.
// Runs of separators count as one; no empty words.
std::vector<std::string_view> SplitWords(std::string_view line, std::string_view separators = " ");

// The attribute value of a colour word of a COLOR line, in any case, as GoldED
// reads it: BLACK 0 to WHITE 15 with their long and grey/gray spellings
// (LGRAY, LIGHTGREY, DARKGRAY, LIGHTCYAN, ...), and the monochrome words
// NORMAL 0x07, HIGHLIGHT 0x0F, REVERSE 0x70, UNDERLINE 0x01. Any other word is
// black (0).
int ColorWordValue(std::string_view word);

// The leading integer of a word as GoldED reads it: an optional sign and the
// digits after it; no digits give 0. Only what callers need of it is kept.
struct LeadingInteger {
  bool nonZero = false;  // the number is not 0
  uint8_t low8 = 0;      // its low 8 bits (two's complement for a negative one)
};
LeadingInteger LeadingIntegerOf(std::string_view word);
// The same, read one character at a time, so a word of any length takes no
// more memory than a short one.
class LeadingIntegerReader {
 public:
  void Add(char ch);
  const LeadingInteger& Value() const { return value_; }

 private:
  enum class Stage { Sign, Digits, After };
  Stage stage_ = Stage::Sign;
  bool negative_ = false;
  unsigned low_ = 0;
  LeadingInteger value_;
};

}  // namespace tintmill
