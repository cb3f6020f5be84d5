// The PNG of the screen: libansilove renders the BIN form from memory in the
// IBM PC 80x25 font with 9-dot characters. The library is loaded only when a
// picture is made: linked to the program, it and the forty image libraries
// under it were loaded at every start, CHOOSE's too, which took several
// times as long as everything else the start does.
#include <ansilove.h>
#include <dlfcn.h>
#include <sys/mman.h>

#include "pictures/picture.h"

namespace screen {

namespace {

struct Ansilove {
  decltype(&ansilove_init) init = nullptr;
  decltype(&ansilove_binary) binary = nullptr;
  decltype(&ansilove_error) errorOf = nullptr;
  decltype(&ansilove_clean) clean = nullptr;
};

template <typename F>
void Find(void* lib, const char* name, F& f, std::string& failure) {
  f = reinterpret_cast<F>(dlsym(lib, name));
  if (f == nullptr && failure.empty()) failure = std::string("libansilove has no ") + name;
}

// The library, or nullptr with the reason in error.
const Ansilove* LoadAnsilove(std::string& error) {
  static Ansilove lib;
  static std::string failure;
  static bool tried = false;
  if (!tried) {
    tried = true;
    void* handle = dlopen("libansilove.so.1", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* why = dlerror();
      failure = std::string("libansilove could not be loaded: ") + (why ? why : "unknown reason");
    } else {
      Find(handle, "ansilove_init", lib.init, failure);
      Find(handle, "ansilove_binary", lib.binary, failure);
      Find(handle, "ansilove_error", lib.errorOf, failure);
      Find(handle, "ansilove_clean", lib.clean, failure);
    }
  }
  if (!failure.empty()) {
    error = failure;
    return nullptr;
  }
  return &lib;
}

}  // namespace

bool RenderPng(const Video& video, std::string& png, std::string& error) {
  const Ansilove* lib = LoadAnsilove(error);
  if (lib == nullptr) return false;
  std::string bin = BinOf(video);
  ansilove_ctx ctx;
  ansilove_options options;
  if (lib->init(&ctx, &options) != 0) {
    error = "libansilove could not start";
    return false;
  }
  ctx.buffer = reinterpret_cast<uint8_t*>(bin.data());
  ctx.length = bin.size();
  options.columns = kCols;
  options.bits = 9;
  options.font = ANSILOVE_FONT_CP437;
  bool ok = lib->binary(&ctx, &options) == 0 && ctx.png.buffer && ctx.png.length > 0;
  if (ok) {
    png.assign(reinterpret_cast<const char*>(ctx.png.buffer), static_cast<size_t>(ctx.png.length));
  } else {
    const char* reason = lib->errorOf(&ctx);
    error = reason ? reason : "libansilove could not render the picture";
  }
  // The buffer is ours, not a mapping of libansilove's: it must not unmap it.
  ctx.buffer = static_cast<uint8_t*>(MAP_FAILED);
  ctx.maplen = 0;
  lib->clean(&ctx);
  return ok;
}

}  // namespace screen
