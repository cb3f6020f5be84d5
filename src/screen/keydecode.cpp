// The key decoder: terminal bytes to DOS keys. Terminals disagree on how they
// send the same key, so the decoder accepts the sequences of all the common
// ones at once (they hardly overlap) rather than trusting terminfo alone,
// which describes one mode of one terminal. Only an unmodified CSI P to S,
// which terminals disagree on (F1-F4, or st's Delete), is read as terminfo
// names it. Anything it cannot place is swallowed whole, so a stray report
// never turns into a burst of letters typed into the editor.
#include "screen/keydecode.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "screen/cp437.h"
#include "screen/dos_keys.h"

namespace screen {

// ---- the scripted byte source ------------------------------------------------

ScriptedByteSource::ScriptedByteSource(std::string_view bytes) { Add(bytes); }

void ScriptedByteSource::Add(std::string_view bytes, int afterMs) {
  lastAt_ += afterMs;
  for (char c : bytes) pending_.push_back(Arrival{lastAt_, static_cast<uint8_t>(c)});
}

int ScriptedByteSource::GetByte(int timeoutMs) {
  if (!back_.empty()) {
    uint8_t b = back_.back();
    back_.pop_back();
    return b;
  }
  if (!pending_.empty() && (timeoutMs < 0 || pending_.front().at <= now_ + timeoutMs)) {
    now_ = std::max(now_, pending_.front().at);
    uint8_t b = pending_.front().byte;
    pending_.pop_front();
    return b;
  }
  if (timeoutMs > 0) now_ += timeoutMs;
  return -1;
}

void ScriptedByteSource::Unget(uint8_t byte) { back_.push_back(byte); }

// ---- the Esc delay --------------------------------------------------------------

int EscDelayFrom(const char* value) {
  constexpr int kDefault = 25;
  if (value == nullptr || *value == '\0') return kDefault;
  char* end = nullptr;
  long ms = std::strtol(value, &end, 10);
  if (*end != '\0' || ms < 0) return kDefault;
  return static_cast<int>(std::min(ms, 10000L));
}

int EscDelayFromEnv() { return EscDelayFrom(std::getenv("ESCDELAY")); }

// ---- the DOS codes ------------------------------------------------------------------

namespace {

enum class Named { Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del, F1 };

// The scan codes of a key alone and with Shift, Ctrl and Alt.
struct Scans {
  uint8_t plain, shift, ctrl, alt;
};

Scans ScansOf(Named key, int fkey) {
  using namespace keys;
  switch (key) {
    case Named::Up: return {kUp, kUp, kCtrlUp, kAltUp};
    case Named::Down: return {kDown, kDown, kCtrlDown, kAltDown};
    case Named::Left: return {kLeft, kLeft, kCtrlLeft, kAltLeft};
    case Named::Right: return {kRight, kRight, kCtrlRight, kAltRight};
    case Named::Home: return {kHome, kHome, kCtrlHome, kAltHome};
    case Named::End: return {kEnd, kEnd, kCtrlEnd, kAltEnd};
    case Named::PgUp: return {kPgUp, kPgUp, kCtrlPgUp, kAltPgUp};
    case Named::PgDn: return {kPgDn, kPgDn, kCtrlPgDn, kAltPgDn};
    case Named::Ins: return {kIns, kIns, kCtrlIns, kAltIns};
    case Named::Del: return {kDel, kDel, kCtrlDel, kAltDel};
    case Named::F1: break;
  }
  // fkey 1..12
  if (fkey == 11) return {kF11, kShiftF11, kCtrlF11, kAltF11};
  if (fkey == 12) return {kF12, kShiftF12, kCtrlF12, kAltF12};
  auto i = static_cast<uint8_t>(fkey - 1);
  return {static_cast<uint8_t>(kF1 + i), static_cast<uint8_t>(kShiftF1 + i), static_cast<uint8_t>(kCtrlF1 + i),
          static_cast<uint8_t>(kAltF1 + i)};
}

// The modifier bits of xterm's parameter (1 + Shift 1, Alt 2, Ctrl 4, Meta 8).
struct Mods {
  bool shift = false, alt = false, ctrl = false;
};

Mods ModsOf(int param) {
  Mods m;
  if (param < 2) return m;
  int bits = param - 1;
  m.shift = (bits & 1) != 0;
  m.alt = (bits & (2 | 8)) != 0;
  m.ctrl = (bits & 4) != 0;
  return m;
}

Decoded KeyOf(uint8_t ch, uint8_t scan = 0) { return Decoded{DecodeStatus::Key, Key{ch, scan}}; }
Decoded Nothing() { return Decoded{DecodeStatus::Nothing, {}}; }
Decoded NoInput() { return Decoded{DecodeStatus::NoInput, {}}; }

Decoded NamedKey(Named key, Mods mods, int fkey = 0) {
  Scans s = ScansOf(key, fkey);
  uint8_t scan = mods.alt ? s.alt : mods.ctrl ? s.ctrl : mods.shift ? s.shift : s.plain;
  return KeyOf(keys::kExtended, scan);
}

// A plain (not escaped) byte below 0x80.
Decoded AsciiKey(uint8_t b) {
  switch (b) {
    case 0x00: return KeyOf(keys::kExtended, keys::kCtrlAt);  // Ctrl+@ (Ctrl+Space), as DOS gives it
    case 0x0D: return KeyOf(keys::kEnter);                    // LF (0x0A) is Ctrl+J, the key 10
    case 0x7F:
    case 0x08: return KeyOf(keys::kBackspace);
    default: return KeyOf(b);
  }
}

// A character code with modifiers, as the newer key protocols report them
// (CSI code;mods u and xterm's CSI 27;mods;code ~).
Decoded CharWithMods(long code, Mods mods) {
  if (code <= 0 || code > 0x10FFFF) return Nothing();
  if (code == 9 && mods.shift && !mods.alt && !mods.ctrl) return KeyOf(keys::kExtended, keys::kShiftTab);
  if (mods.alt) {
    uint8_t scan = code < 0x80 ? AltScanOf(static_cast<uint8_t>(code)) : 0;
    return scan != 0 ? KeyOf(keys::kExtended, scan) : Nothing();
  }
  if (mods.ctrl) {
    if (code >= 'a' && code <= 'z') return KeyOf(static_cast<uint8_t>(code - 'a' + 1));
    if (code >= '@' && code <= '_')
      return code == '@' ? KeyOf(keys::kExtended, keys::kCtrlAt) : KeyOf(static_cast<uint8_t>(code - '@'));
    switch (code) {
      case 13: return KeyOf(keys::kCtrlJ);  // Ctrl+Enter
      case 127:
      case 8: return KeyOf(keys::kCtrlBackspace);
      case 9: return KeyOf(keys::kExtended, keys::kCtrlTab);
      case 27: return KeyOf(keys::kEsc);
      case '2':
      case ' ': return KeyOf(keys::kExtended, keys::kCtrlAt);
      case '6': return KeyOf(30);
      case '-': return KeyOf(31);
      default: return Nothing();
    }
  }
  if (code < 0x80) return AsciiKey(static_cast<uint8_t>(code));
  int b = Cp437Of(static_cast<char32_t>(code));
  return b >= 0x20 ? KeyOf(static_cast<uint8_t>(b)) : Nothing();
}

// The parsed body of a control sequence.
struct Sequence {
  std::vector<long> params;  // missing parameters are 0
  bool privateMarker = false;
  bool intermediates = false;
  bool overlong = false;
  uint8_t final = 0;

  long Param(size_t i, long missing) const { return i < params.size() && params[i] != 0 ? params[i] : missing; }
};

bool IsFinal(int b) { return b >= 0x40 && b <= 0x7E; }

// Reads the rest of a control sequence after its introducer. The first byte
// has been read already. Gives false (the sequence is dropped) when a byte
// that cannot belong to a sequence, or no byte, comes before the final; a
// byte that may start a key of its own is put back.
bool ReadSequence(ByteSource& src, int first, int escDelayMs, Sequence& seq) {
  constexpr size_t kMaxParams = 16;
  std::string digits;
  bool any = false;
  int b = first;
  while (true) {
    if (b < 0) return false;
    if (b >= 0x30 && b <= 0x3F) {
      if (b >= '<' && b <= '?') {
        seq.privateMarker = true;
      } else if (b == ';' || b == ':') {
        if (seq.params.size() < kMaxParams)
          seq.params.push_back(digits.empty() ? 0 : std::stol(digits));
        else
          seq.overlong = true;
        digits.clear();
      } else if (digits.size() < 9) {
        digits += static_cast<char>(b);
      } else {
        seq.overlong = true;
      }
      any = true;
    } else if (b == '$' && any && !seq.privateMarker) {
      // rxvt ends shifted keys with '$' (ESC [ 2 $ is Shift+Ins).
      seq.final = '$';
      break;
    } else if (b >= 0x20 && b <= 0x2F) {
      seq.intermediates = true;
      any = true;
    } else if (IsFinal(b)) {
      seq.final = static_cast<uint8_t>(b);
      break;
    } else {
      // A control byte or a non-ASCII byte: the sequence is broken off.
      src.Unget(static_cast<uint8_t>(b));
      return false;
    }
    b = src.GetByte(escDelayMs);
  }
  if (any && (seq.params.size() < kMaxParams)) seq.params.push_back(digits.empty() ? 0 : std::stol(digits));
  return true;
}

// The keys of CSI n ~ (and rxvt's n ^, n $, n @).
Decoded TildeKey(long n, Mods mods) {
  switch (n) {
    case 1:
    case 7: return NamedKey(Named::Home, mods);
    case 2: return NamedKey(Named::Ins, mods);
    case 3: return NamedKey(Named::Del, mods);
    case 4:
    case 8: return NamedKey(Named::End, mods);
    case 5: return NamedKey(Named::PgUp, mods);
    case 6: return NamedKey(Named::PgDn, mods);
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: return NamedKey(Named::F1, mods, static_cast<int>(n - 10));
    case 17:
    case 18:
    case 19:
    case 20:
    case 21: return NamedKey(Named::F1, mods, static_cast<int>(n - 11));
    case 23:
    case 24: return NamedKey(Named::F1, mods, static_cast<int>(n - 12));
    default: break;
  }
  // The Linux console sends Shift+F1..F8 as F13..F20.
  static constexpr long kShifted[] = {25, 26, 28, 29, 31, 32, 33, 34};
  for (int i = 0; i < 8; ++i) {
    if (kShifted[i] == n) {
      Mods shifted = mods;
      shifted.shift = true;
      return NamedKey(Named::F1, shifted, i + 1);
    }
  }
  return Nothing();
}

// Final bytes shared by CSI and SS3: cursor keys, Home/End, F1-F4.
bool CursorFinal(uint8_t final, Mods mods, Decoded& out) {
  switch (final) {
    case 'A': out = NamedKey(Named::Up, mods); return true;
    case 'B': out = NamedKey(Named::Down, mods); return true;
    case 'C': out = NamedKey(Named::Right, mods); return true;
    case 'D': out = NamedKey(Named::Left, mods); return true;
    case 'H': out = NamedKey(Named::Home, mods); return true;
    case 'F': out = NamedKey(Named::End, mods); return true;
    case 'P': out = NamedKey(Named::F1, mods, 1); return true;
    case 'Q': out = NamedKey(Named::F1, mods, 2); return true;
    case 'R': out = NamedKey(Named::F1, mods, 3); return true;
    case 'S': out = NamedKey(Named::F1, mods, 4); return true;
    default: return false;
  }
}

// xterm's SGR mouse report: CSI < b ; x ; y, then M for a press and m for a
// release. Bits 2-4 of b are Shift, Meta and Ctrl, bit 5 motion; 64 and 65
// are the wheel turned up and down.
Decoded SgrMouse(const Sequence& seq) {
  if (seq.intermediates || seq.overlong || seq.params.size() != 3) return Nothing();
  if (seq.final != 'M' && seq.final != 'm') return Nothing();
  long b = seq.params[0], x = seq.params[1], y = seq.params[2];
  if (x < 1 || y < 1 || seq.final == 'm' || (b & 32) != 0) return Nothing();
  switch (b & ~28L) {
    case 0: return Decoded{DecodeStatus::Click, {}, Pos{static_cast<int>(y), static_cast<int>(x)}};
    case 64: return NamedKey(Named::Up, {});
    case 65: return NamedKey(Named::Down, {});
    default: return Nothing();
  }
}

// An unmodified CSI P, Q, R or S: F1-F4 where terminfo names it so, Del
// where it names it Delete (st outside the keypad-transmit mode), else no
// key: terminals disagree on it.
Decoded Unmodified(uint8_t final, const TerminfoKeys& names) {
  const std::string seq = std::string("\x1b[") + static_cast<char>(final);
  int n = final - 'P';
  if (names.kf[n] == seq) return NamedKey(Named::F1, {}, n + 1);
  if (names.kdch1 == seq) return NamedKey(Named::Del, {});
  return Nothing();
}

Decoded DecodeCsi(ByteSource& src, int escDelayMs, const TerminfoKeys& names) {
  int b = src.GetByte(escDelayMs);
  if (b < 0) return KeyOf(keys::kExtended, AltScanOf('['));  // ESC [ alone is Alt+[
  if (b == '[') {
    // The Linux console's F1-F5: ESC [ [ A .. ESC [ [ E.
    int c = src.GetByte(escDelayMs);
    if (c >= 'A' && c <= 'E') return NamedKey(Named::F1, {}, c - 'A' + 1);
    if (c >= 0 && !IsFinal(c)) src.Unget(static_cast<uint8_t>(c));
    return Nothing();
  }
  if (b == 'M') {
    // An X10 mouse report: three raw bytes follow.
    for (int i = 0; i < 3; ++i)
      if (src.GetByte(escDelayMs) < 0) break;
    return Nothing();
  }
  Sequence seq;
  if (!ReadSequence(src, b, escDelayMs, seq)) return Nothing();
  if (b == '<') return SgrMouse(seq);
  if (seq.privateMarker || seq.intermediates || seq.overlong) return Nothing();

  Decoded out;
  switch (seq.final) {
    case '~':
    case '^':
    case '$':
    case '@': {
      long n = seq.Param(0, 0);
      Mods mods = ModsOf(static_cast<int>(seq.Param(1, 1)));
      if (n == 27 && seq.params.size() >= 3) return CharWithMods(seq.params[2], mods);
      if (seq.final == '^' || seq.final == '@') mods.ctrl = true;
      if (seq.final == '$' || seq.final == '@') mods.shift = true;
      return TildeKey(n, mods);
    }
    case 'u': return CharWithMods(seq.Param(0, 0), ModsOf(static_cast<int>(seq.Param(1, 1))));
    case 'Z': return KeyOf(keys::kExtended, keys::kShiftTab);
    case 'a': return NamedKey(Named::Up, {});  // rxvt's Shift+cursor keys
    case 'b': return NamedKey(Named::Down, {});
    case 'c': return NamedKey(Named::Right, {});
    case 'd': return NamedKey(Named::Left, {});
    default:
      if (seq.params.empty() && seq.final >= 'P' && seq.final <= 'S') return Unmodified(seq.final, names);
      if (CursorFinal(seq.final, ModsOf(static_cast<int>(seq.Param(1, 1))), out)) return out;
      return Nothing();  // focus events, reports, keys DOS has no code for
  }
}

Decoded DecodeSs3(ByteSource& src, int escDelayMs) {
  int b = src.GetByte(escDelayMs);
  if (b < 0) return KeyOf(keys::kExtended, AltScanOf('O'));  // ESC O alone is Alt+O
  Sequence seq;
  if (!ReadSequence(src, b, escDelayMs, seq)) return Nothing();
  if (seq.privateMarker || seq.intermediates || seq.overlong) return Nothing();
  // Old xterms put the modifier straight after SS3 (ESC O 5 A).
  Mods mods = ModsOf(static_cast<int>(seq.params.empty() ? 1 : seq.params.back()));
  Decoded out;
  if (CursorFinal(seq.final, mods, out)) return out;
  switch (seq.final) {
    case 'a': return NamedKey(Named::Up, Mods{false, false, true});  // rxvt's Ctrl+cursor keys
    case 'b': return NamedKey(Named::Down, Mods{false, false, true});
    case 'c': return NamedKey(Named::Right, Mods{false, false, true});
    case 'd': return NamedKey(Named::Left, Mods{false, false, true});
    case 'M': return KeyOf(keys::kEnter);  // the keypad's Enter
    case 'X': return KeyOf('=');
    default: break;
  }
  // The keypad in application mode: ESC O j .. ESC O y.
  static constexpr std::string_view kKeypad = "*+,-./0123456789";
  if (seq.final >= 'j' && seq.final <= 'y') return KeyOf(static_cast<uint8_t>(kKeypad[seq.final - 'j']));
  return Nothing();
}

Decoded DecodeEscape(ByteSource& src, int escDelayMs, const TerminfoKeys& names) {
  int b = src.GetByte(escDelayMs);
  if (b < 0) return KeyOf(keys::kEsc);
  if (b == '[') return DecodeCsi(src, escDelayMs, names);
  if (b == 'O') return DecodeSs3(src, escDelayMs);
  uint8_t scan = b == 27 ? 0 : AltScanOf(static_cast<uint8_t>(b));
  if (scan != 0) return KeyOf(keys::kExtended, scan);
  // Esc typed quickly before another key: both keys count.
  src.Unget(static_cast<uint8_t>(b));
  return KeyOf(keys::kEsc);
}

Decoded DecodeUtf8(ByteSource& src, uint8_t lead, int escDelayMs) {
  int len = 0;
  char32_t cp = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    len = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    len = 3;
    cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    len = 4;
    cp = lead & 0x07;
  } else {
    return Nothing();  // a stray continuation byte or an invalid lead
  }
  for (int i = 1; i < len; ++i) {
    int c = src.GetByte(escDelayMs);
    if (c < 0) return Nothing();
    if ((c & 0xC0) != 0x80) {
      src.Unget(static_cast<uint8_t>(c));
      return Nothing();
    }
    cp = (cp << 6) | static_cast<char32_t>(c & 0x3F);
  }
  static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return Nothing();
  int b = Cp437Of(cp);
  // A typed picture of a control byte (☺ is 0x01) would act as a Ctrl key.
  return b >= 0x20 ? KeyOf(static_cast<uint8_t>(b)) : Nothing();
}

}  // namespace

uint8_t AltScanOf(uint8_t ascii) {
  static constexpr std::string_view kTop = "qwertyuiop";    // 16..25
  static constexpr std::string_view kMiddle = "asdfghjkl";  // 30..38
  static constexpr std::string_view kBottom = "zxcvbnm";    // 44..50
  uint8_t c = ascii >= 'A' && ascii <= 'Z' ? static_cast<uint8_t>(ascii - 'A' + 'a') : ascii;
  if (auto i = kTop.find(static_cast<char>(c)); i != std::string_view::npos) return static_cast<uint8_t>(16 + i);
  if (auto i = kMiddle.find(static_cast<char>(c)); i != std::string_view::npos) return static_cast<uint8_t>(30 + i);
  if (auto i = kBottom.find(static_cast<char>(c)); i != std::string_view::npos) return static_cast<uint8_t>(44 + i);
  if (c >= '1' && c <= '9') return static_cast<uint8_t>(120 + (c - '1'));
  switch (c) {
    case '0': return 129;
    case '-': return 130;
    case '=': return 131;
    case '[': return 26;
    case ']': return 27;
    case ';': return 39;
    case '\'': return 40;
    case '`': return 41;
    case '\\': return 43;
    case ',': return 51;
    case '.': return 52;
    case '/': return 53;
    case 13: return 28;  // Alt+Enter
    case 8:
    case 127: return 14;  // Alt+Backspace
    case 9: return 165;   // Alt+Tab
    default: return 0;
  }
}

Decoded DecodeKey(ByteSource& source, int timeoutMs, int escDelayMs, const TerminfoKeys& names) {
  int b = source.GetByte(timeoutMs);
  if (b < 0) return NoInput();
  if (b == 27) return DecodeEscape(source, escDelayMs, names);
  if (b < 0x80) return AsciiKey(static_cast<uint8_t>(b));
  return DecodeUtf8(source, static_cast<uint8_t>(b), escDelayMs);
}

std::vector<Key> DecodeAll(ScriptedByteSource& source, int escDelayMs) {
  std::vector<Key> keys;
  while (!source.Empty()) {
    Decoded d = DecodeKey(source, -1, escDelayMs);
    if (d.status == DecodeStatus::Key) keys.push_back(d.key);
  }
  return keys;
}

}  // namespace screen
