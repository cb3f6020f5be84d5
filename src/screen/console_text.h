// Text on the console: how the program's messages on standard output and
// standard error show what is not the program's own. A host string (a path,
// an argument, a word of a file) is quoted so that none of its bytes reaches
// the terminal as a control: a C0 control byte or DEL in caret form (ESC
// "^[", DEL "^?"), a byte that is not part of valid UTF-8 and each byte of a
// C1 control as "\xNN". A stored name or a Description shows each byte as its
// code-page-437 glyph, a C0 byte in caret form. Console text is written in
// the charset of the user's locale: UTF-8 unless the locale names another
// charset, in which a character it lacks is shown by its nearest ASCII (the
// program's own texts and stored names) or as "\xNN" for each of its bytes
// (a host string).
#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace screen {

// The charset console text is written in.
class ConsoleCharset {
 public:
  // UTF-8.
  ConsoleCharset() = default;
  // A charset by its iconv name (as nl_langinfo(CODESET) gives it); one
  // iconv does not know is taken as plain ASCII.
  explicit ConsoleCharset(const std::string& name);

  bool IsUtf8() const { return !converter_ && !asciiOnly_; }
  // Whether the charset has the character.
  bool Has(char32_t ch) const;
  // Appends the character in the charset; false, with nothing appended,
  // when the charset lacks it.
  bool Append(char32_t ch, std::string& out) const;
  // UTF-8 text in the charset, each character it lacks as its nearest ASCII.
  std::string Encode(std::string_view utf8) const;

 private:
  struct Converter;
  std::shared_ptr<Converter> converter_;
  bool asciiOnly_ = false;
};

// The console's charset, from the locale the program was started in (LC_ALL,
// LC_CTYPE, LANG): UTF-8 when none is set, it is C or POSIX, or it names no
// installed locale (as the terminal falls back to C.UTF-8).
const ConsoleCharset& TheConsoleCharset();
// The charset the locale of the environment names, as TheConsoleCharset finds it.
ConsoleCharset ConsoleCharsetOfLocale();

// A host string as a message shows it, as UTF-8 text holding only
// characters the charset has.
std::string QuotedHost(std::string_view host, const ConsoleCharset& charset);
// A stored name or Description (code page 437) as a message shows it, as UTF-8.
std::string ShownNameUtf8(std::string_view cp437);

// What message lines hold, in the console's charset: a host string quoted,
// a stored name shown, and the program's own UTF-8 text.
std::string Quoted(std::string_view host);
std::string ShownName(std::string_view cp437);
std::string ConsoleText(std::string_view utf8);

}  // namespace screen
