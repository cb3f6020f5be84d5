// Pictures of the video memory, for documentation and for other programs:
// the BIN form (character and attribute pairs, 80 columns), ANSI art (code
// page 437 bytes with SGR colour codes) ending in a SAUCE record, and a PNG
// of the text screen in the VGA font, rendered through libansilove.
#pragma once
#include <string>
#include <string_view>

#include "screen/video.h"

namespace screen {

// The 4000 bytes of the screen as character/attribute pairs, row by row.
// A picture cannot blink, so the blink bit is cleared.
std::string BinOf(const Video& video);

// Bytes an ANSI art reader acts on (TAB, LF, CR, SUB, ESC) and byte 0 cannot
// stand for their glyphs there; they are written as blanks.
bool IsAnsiControl(uint8_t byte);

// The screen as ANSI art: 80 cells a row with no line ends (a reader wraps
// at 80 columns), an SGR sequence wherever the attribute changes (blink as
// SGR 5), a reset at the end, the end-of-file byte and a SAUCE record.
std::string AnsiArtOf(const Video& video, std::string_view title);

// The 128-byte SAUCE record of an 80x25 ANSI picture of fileSize bytes: the
// title (cut to 35 characters, bytes below 32 as blanks), a fixed author and
// date, the 9-dot VGA font.
std::string SauceRecord(std::string_view title, size_t fileSize);
inline constexpr std::string_view kSauceDate = "19940101";
inline constexpr std::string_view kSauceAuthor = "TINTMILL 1.00";

// The PNG of the screen (720x400: 9x16 dots a cell, the VGA palette).
// False, with libansilove's reason in error, when it cannot be rendered.
bool RenderPng(const Video& video, std::string& png, std::string& error);

}  // namespace screen
