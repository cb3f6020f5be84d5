// The PNG of the screen: libansilove renders the BIN form from memory in the
// IBM PC 80x25 font with 9-dot characters.
#include <ansilove.h>
#include <sys/mman.h>

#include "screen/picture.h"

namespace screen {

bool RenderPng(const Video& video, std::string& png, std::string& error) {
  std::string bin = BinOf(video);
  ansilove_ctx ctx;
  ansilove_options options;
  if (ansilove_init(&ctx, &options) != 0) {
    error = "libansilove could not start";
    return false;
  }
  ctx.buffer = reinterpret_cast<uint8_t*>(bin.data());
  ctx.length = bin.size();
  options.columns = kCols;
  options.bits = 9;
  options.font = ANSILOVE_FONT_CP437;
  bool ok = ansilove_binary(&ctx, &options) == 0 && ctx.png.buffer && ctx.png.length > 0;
  if (ok) {
    png.assign(reinterpret_cast<const char*>(ctx.png.buffer), static_cast<size_t>(ctx.png.length));
  } else {
    const char* reason = ansilove_error(&ctx);
    error = reason ? reason : "libansilove could not render the picture";
  }
  // The buffer is ours, not a mapping of libansilove's: it must not unmap it.
  ctx.buffer = static_cast<uint8_t*>(MAP_FAILED);
  ctx.maplen = 0;
  ansilove_clean(&ctx);
  return ok;
}

}  // namespace screen
