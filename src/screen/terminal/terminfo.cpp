// Asking terminfo about the terminal TERM names, and reading the control
// strings the cell encoder sends.
#include "screen/terminal/terminfo.h"

// Looks up terminfo capabilities and turns them into ready-to-send strings. Lookups go through
// CapOf and then Expand, so a missing capability ends up as an empty string. CheckTerminalType
// loads and frees an entry of its own, while the other functions read whichever terminal is
// current and need one set up first. The rename keeps the struct tag in curses.h from clashing
// with the namespace.
#define screen curses_screen
#include <curses.h>
#include <term.h>
#undef screen

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "screen/terminal/glyph_table.h"

namespace screen {

namespace {

// A terminfo string as terminfo holds it; nullptr when the terminal lacks it.
const char* CapOf(const char* name) {
  // tigetstr gives -1 for a name that is not a string capability and null for an absent one; both
  // come out as nullptr.
  char* cap = tigetstr(name);
  return cap == reinterpret_cast<char*>(-1) ? nullptr : cap;
}

// Takes at most two parameters, the size of p. Without any, cap is copied without going through
// tiparm.
std::string Expand(const char* cap, std::initializer_list<int> params = {}) {
  if (cap == nullptr) return {};
  int p[2] = {0, 0};
  size_t n = 0;
  for (int v : params) p[n++] = v;
  const char* text = n == 0 ? cap : n == 1 ? tiparm(cap, p[0]) : tiparm(cap, p[0], p[1]);
  if (text == nullptr) return {};
  std::string out;
  for (const char* c = text; *c; ++c) {
    // Drops a padding mark whole, so "ab$<5>c" becomes "abc"; a "$<" that is never closed is kept
    // as text.
    if (c[0] == '$' && c[1] == '<') {
      const char* close = std::strchr(c, '>');
      if (close != nullptr) {
        c = close;
        continue;
      }
    }
    out += *c;
  }
  return out;
}

}  // namespace

std::optional<NoSessionCause> CheckTerminalType() {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') return NoSessionCause::TermUnset;
  int err = 0;
  // With a place for the error, setupterm reports instead of ending the program.
  if (setupterm(term, 1, &err) != OK) return err == 0 ? NoSessionCause::TermUnknown : NoSessionCause::NoTerminfo;
  // Must be asked before del_curterm frees the entry it reads.
  bool addressable = CursorAddressable();
  del_curterm(cur_term);
  if (!addressable) return NoSessionCause::NoCursorAddressing;
  return std::nullopt;
}

bool CursorAddressable() {
  char* cup = tigetstr("cup");
  return cup != nullptr && cup != reinterpret_cast<char*>(-1) && tigetflag("hc") <= 0;
}

std::string Cap(const char* name, std::initializer_list<int> params) { return Expand(CapOf(name), params); }

TerminfoKeys ReadTerminfoKeys() {
  TerminfoKeys keys;
  const char* const kFunctionKeys[] = {"kf1", "kf2", "kf3", "kf4"};
  for (int i = 0; i < 4; ++i) keys.kf[i] = Cap(kFunctionKeys[i]);
  keys.kdch1 = Cap("kdch1");
  return keys;
}

TermStrings ReadTermStrings(int colors, const ConsoleCharset& charset) {
  TermStrings t;
  // Without both colour setters colors drops to 0, and the loop below fills nothing.
  if (Cap("setaf", {1}).empty() || Cap("setab", {1}).empty()) colors = 0;
  t.colors = colors;
  const char* cup = CapOf("cup");
  // Holds a pointer into the current terminal's entry, so it must not be called once that entry is
  // freed.
  t.cup = [cup](int r, int c) { return Expand(cup, {r, c}); };
  if (const char* hpa = CapOf("hpa")) t.hpa = [hpa](int c) { return Expand(hpa, {c}); };
  const char* cuf = CapOf("cuf");
  std::string cuf1 = Cap("cuf1");
  t.cuf = [cuf, cuf1](int n) { return n == 1 && !cuf1.empty() ? cuf1 : Expand(cuf, {n}); };
  // At most 16 entries are filled: 8 colours fill 0 to 7, 256 fill 0 to 15.
  for (int i = 0; i < std::min(colors, 16); ++i) {
    t.setaf[static_cast<size_t>(i)] = Cap("setaf", {i});
    t.setab[static_cast<size_t>(i)] = Cap("setab", {i});
  }
  t.sgr0 = Cap("sgr0");
  t.bold = Cap("bold");
  t.blink = Cap("blink");
  t.rev = Cap("rev");
  // Only with bce does clearing paint the current background colour; otherwise clear stays empty.
  if (tigetflag("bce") > 0) t.clear = Cap("clear");
  t.rmam = Cap("rmam");
  t.smam = Cap("smam");
  LineDrawingSet set{Cap("acsc"), Cap("smacs"), Cap("rmacs")};
  GlyphTable glyphs = MakeGlyphTable(charset, set);
  t.glyph = std::move(glyphs.bytes);
  t.lineDrawing = glyphs.lineDrawing;
  // Moved only now, since MakeGlyphTable reads set first.
  t.smacs = std::move(set.smacs);
  t.rmacs = std::move(set.rmacs);
  t.enacs = Cap("enacs");
  return t;
}

}  // namespace screen
