// The quoting of host strings and stored names for messages, and the
// console's charset (with iconv of the C library for a charset other than
// UTF-8).
#include "screen/console_text.h"

#include <iconv.h>
#include <langinfo.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>

#include "screen/cp437.h"

namespace screen {
namespace {

// The length of the valid UTF-8 sequence that begins at text[i], with its
// character in ch; 0 when the byte there begins none (a stray continuation
// byte, an overlong form, a surrogate, a cut-off sequence, above U+10FFFF).
size_t Utf8At(std::string_view text, size_t i, char32_t& ch) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  if (lead < 0x80) {
    ch = lead;
    return 1;
  }
  size_t len = lead >= 0xC2 && lead <= 0xDF   ? 2
               : lead >= 0xE0 && lead <= 0xEF ? 3
               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                              : 0;
  if (len == 0 || i + len > text.size()) return 0;
  // The second byte's range rules out overlong forms, surrogates and code points above U+10FFFF.
  unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  ch = lead & (0x7F >> len);
  for (size_t k = 1; k < len; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    ch = (ch << 6) | (byte(i + k) & 0x3F);
  }
  return len;
}

void AppendHex(std::string& out, unsigned char byte) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  out += "\\x";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0x0F];
}

// A control byte in caret form: ESC "^[", DEL "^?".
void AppendCaret(std::string& out, unsigned char byte) {
  out += '^';
  out += static_cast<char>(byte ^ 0x40);
}

bool IsC1(char32_t ch) { return ch >= 0x80 && ch <= 0x9F; }

const char* LocaleName() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "";
}

}  // namespace

struct ConsoleCharset::Converter {
  iconv_t cd;
  explicit Converter(iconv_t d) : cd(d) {}
  ~Converter() { iconv_close(cd); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Appends one character in the charset; false when the charset lacks it.
  bool Append(char32_t ch, std::string& out) const {
    std::string in;
    AppendUtf8(in, ch);
    char buf[32];
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char* outPtr = buf;
    size_t outLeft = sizeof buf;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // from the initial shift state
    // A count above 0 is a character replaced by another one: the charset lacks it.
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != 0) return false;
    if (iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == static_cast<size_t>(-1)) return false;
    out.append(buf, static_cast<size_t>(outPtr - buf));
    return true;
  }
};

ConsoleCharset::ConsoleCharset(const std::string& name) {
  iconv_t cd = iconv_open(name.c_str(), "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    asciiOnly_ = true;
    return;
  }
  converter_ = std::make_shared<Converter>(cd);
}

bool ConsoleCharset::Has(char32_t ch) const {
  std::string ignored;
  return Append(ch, ignored);
}

bool ConsoleCharset::Append(char32_t ch, std::string& out) const {
  if (IsUtf8()) {
    AppendUtf8(out, ch);
    return true;
  }
  if (ch < 0x80) {
    out += static_cast<char>(ch);
    return true;
  }
  return converter_ && converter_->Append(ch, out);
}

std::string ConsoleCharset::Encode(std::string_view utf8) const {
  if (IsUtf8()) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t ch = 0;
    size_t len = Utf8At(utf8, i, ch);
    if (len == 0) {
      out += '?';
      ++i;
      continue;
    }
    i += len;
    // ASCII goes out as it is: the colour escapes' ESC and the line ends included.
    if (IsC1(ch) || !Append(ch, out)) out += NearestAscii(ch);
  }
  return out;
}

ConsoleCharset ConsoleCharsetOfLocale() {
  std::string name = LocaleName();
  if (name.empty() || name == "C" || name == "POSIX") return {};
  // The character type of the locale is taken for a moment (the program
  // runs one thread), then the one in force before is put back; newlocale
  // would do without, but leaks its search path when LOCPATH is set.
  const char* before = std::setlocale(LC_CTYPE, nullptr);
  std::string saved = before ? before : "C";
  if (std::setlocale(LC_CTYPE, name.c_str()) == nullptr) return {};
  std::string codeset = nl_langinfo(CODESET);
  std::setlocale(LC_CTYPE, saved.c_str());
  if (codeset == "UTF-8") return {};
  return ConsoleCharset(codeset);
}

const ConsoleCharset& TheConsoleCharset() {
  static const ConsoleCharset charset = ConsoleCharsetOfLocale();
  return charset;
}

std::string QuotedHost(std::string_view host, const ConsoleCharset& charset) {
  std::string out;
  out.reserve(host.size());
  for (size_t i = 0; i < host.size();) {
    auto byte = static_cast<unsigned char>(host[i]);
    char32_t ch = 0;
    size_t len = Utf8At(host, i, ch);
    if (byte < 0x20 || byte == 0x7F) {
      AppendCaret(out, byte);
    } else if (len == 1) {
      out += static_cast<char>(byte);
    } else if (len == 0) {
      AppendHex(out, byte);
    } else if (IsC1(ch) || !charset.Has(ch)) {
      for (size_t k = 0; k < len; ++k) AppendHex(out, static_cast<unsigned char>(host[i + k]));
    } else {
      out.append(host.substr(i, len));
    }
    i += len == 0 ? 1 : len;
  }
  return out;
}

std::string ShownNameUtf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size() * 2);
  for (char c : cp437) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20)
      AppendCaret(out, byte);
    else
      AppendUtf8(out, GlyphOf(byte));
  }
  return out;
}

std::string Quoted(std::string_view host) {
  const ConsoleCharset& charset = TheConsoleCharset();
  return charset.Encode(QuotedHost(host, charset));
}

std::string ShownName(std::string_view cp437) { return TheConsoleCharset().Encode(ShownNameUtf8(cp437)); }

std::string ConsoleText(std::string_view utf8) { return TheConsoleCharset().Encode(utf8); }

}  // namespace screen
