/*
 * Defines the GL function pointers, null at first, and fills them from a caller's lookup function,
 * all from the one macro list.
 */
#include "platform/desktop/GlApi.h"

namespace platform::desktop::gl {

#define VESKO_GL_DEFINE(ret, name, symbol, args) ret(GL_APIENTRY* name) args = nullptr;
VESKO_GL_FUNCTIONS(VESKO_GL_DEFINE)
#undef VESKO_GL_DEFINE

namespace {
bool loaded = false;
}

// Clearing the flag first means a failed reload also reports as not loaded. For glBindFramebuffer
// the lookup tries that name, then glBindFramebufferEXT, and gives up when both are null.
bool load(void* (*getProc)(const char*), const char** missing) {
  loaded = false;
#define VESKO_GL_LOAD(ret, name, symbol, args)                                        \
  name = reinterpret_cast<ret(GL_APIENTRY*) args>(getProc(#symbol));                  \
  /* GL 2.1 drivers may offer framebuffers only under the extension's names. */       \
  if (!name) name = reinterpret_cast<ret(GL_APIENTRY*) args>(getProc(#symbol "EXT")); \
  if (!name) {                                                                        \
    if (missing) *missing = #symbol;                                                  \
    return false;                                                                     \
  }
  VESKO_GL_FUNCTIONS(VESKO_GL_LOAD)
#undef VESKO_GL_LOAD
  loaded = true;
  return true;
}

bool isLoaded() { return loaded; }

}  // namespace platform::desktop::gl
