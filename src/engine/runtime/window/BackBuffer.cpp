/*
 * Finds out whether EGL or GLX made the current context, and keeps the functions that tell the age
 * of its back buffer or copy parts of it. The constructor tries EGL first and turns to GLX when
 * EGL has no current context, so at most one of `egl_` and `glx_` is set. With neither, `age`
 * answers 0 and `showParts` false, which leaves the caller to draw and swap whole frames. Display
 * and surface are looked up on each call, so the context must be current on the calling thread.
 */
#include "engine/runtime/window/BackBuffer.h"

#include <cstdint>
#include <string_view>

#include <dlfcn.h>

#include "engine/base/Trace.h"

namespace pelor {
namespace {

// From the EGL and GLX headers, which would bring X11's along.
constexpr std::int32_t kEglDraw = 0x3059;
constexpr std::int32_t kEglExtensions = 0x3055;
constexpr std::int32_t kEglRenderBuffer = 0x3086;
constexpr std::int32_t kEglSingleBuffer = 0x3085;
constexpr std::int32_t kEglBufferAge = 0x313D;
constexpr int kGlxScreen = 0x800C;
constexpr int kGlxBackBufferAge = 0x20F4;

/// The library if the process has loaded it already, as SDL does for the context it made.
void* loaded(const char* name) {
  return dlopen(name, RTLD_NOW | RTLD_NOLOAD);
}

// The cast is unchecked: the pointer's declared type must match the library's function. A missing
// symbol leaves the pointer null.
template <typename Function>
bool find(void* library, const char* name, Function*& function) {
  function = reinterpret_cast<Function*>(dlsym(library, name));
  return function != nullptr;
}

// Matches whole names only. Looking for "GLX_EXT_buffer_age" in "GLX_EXT_buffer_age2
// GLX_EXT_buffer_age" passes over the first, as a 2 follows it, and accepts the second. A null
// list names nothing.
bool names(const char* extensions, std::string_view extension) {
  if (extensions == nullptr) return false;
  const std::string_view all(extensions);
  for (std::size_t at = all.find(extension); at != std::string_view::npos;
       at = all.find(extension, at + 1)) {
    const std::size_t end = at + extension.size();
    if ((at == 0 || all[at - 1] == ' ') && (end == all.size() || all[end] == ' ')) return true;
  }
  return false;
}

}  // namespace

struct BackBuffer::Egl {
  void* (*getCurrentDisplay)() = nullptr;
  void* (*getCurrentSurface)(std::int32_t) = nullptr;
  unsigned (*querySurface)(void*, void*, std::int32_t, std::int32_t*) = nullptr;
  bool tellsAge = false;

  int age() const {
    void* display = getCurrentDisplay();
    void* surface = getCurrentSurface(kEglDraw);
    std::int32_t value = 0;
    // A surface of one buffer, such as an offscreen one, keeps what was drawn on it.
    if (querySurface(display, surface, kEglRenderBuffer, &value) != 0 &&
        value == kEglSingleBuffer) {
      return 1;
    }
    // A driver that answers 0 itself says that the content is undefined, so its value can be
    // passed on as it is.
    if (!tellsAge || querySurface(display, surface, kEglBufferAge, &value) == 0) return 0;
    return value;
  }
};

struct BackBuffer::Glx {
  void* (*getCurrentDisplay)() = nullptr;
  unsigned long (*getCurrentDrawable)() = nullptr;
  void (*queryDrawable)(void*, unsigned long, int, unsigned*) = nullptr;
  // Null unless the extension is listed and the function found. `age` and `showParts` both go by
  // this, so they agree on whether buffers are swapped.
  void (*copySubBuffer)(void*, unsigned long, int, int, int, int) = nullptr;
  bool tellsAge = false;

  int age() const {
    // The buffers are never swapped.
    if (copySubBuffer != nullptr) return 1;
    if (!tellsAge) return 0;
    // The query returns no status, so 0 has to be there beforehand to stand for an unknown age.
    unsigned value = 0;
    queryDrawable(getCurrentDisplay(), getCurrentDrawable(), kGlxBackBufferAge, &value);
    return static_cast<int>(value);
  }
};

BackBuffer::BackBuffer() {
  if (void* library = loaded("libEGL.so.1")) {
    auto egl = std::make_unique<Egl>();
    void* (*getCurrentContext)() = nullptr;
    const char* (*queryString)(void*, std::int32_t) = nullptr;
    // libEGL may be loaded although GLX made the context. Then the last test fails, `egl` is
    // dropped and GLX gets its turn. That test stays last because it calls what the first one
    // finds.
    if (find(library, "eglGetCurrentContext", getCurrentContext) &&
        find(library, "eglGetCurrentDisplay", egl->getCurrentDisplay) &&
        find(library, "eglGetCurrentSurface", egl->getCurrentSurface) &&
        find(library, "eglQuerySurface", egl->querySurface) &&
        find(library, "eglQueryString", queryString) && getCurrentContext() != nullptr) {
      egl->tellsAge =
          names(queryString(egl->getCurrentDisplay(), kEglExtensions), "EGL_EXT_buffer_age");
      trace("the window's back buffer: EGL, {} its age", egl->tellsAge ? "which tells" : "without");
      egl_ = std::move(egl);
      return;
    }
  }
  void* library = loaded("libGL.so.1");
  if (library == nullptr) library = loaded("libGLX.so.0");
  if (library == nullptr) return;
  auto glx = std::make_unique<Glx>();
  void* (*getCurrentContext)() = nullptr;
  int (*queryContext)(void*, void*, int, int*) = nullptr;
  const char* (*queryExtensions)(void*, int) = nullptr;
  // Returning here leaves both pointers null, the state in which nothing is known of the buffer.
  if (!find(library, "glXGetCurrentContext", getCurrentContext) ||
      !find(library, "glXGetCurrentDisplay", glx->getCurrentDisplay) ||
      !find(library, "glXGetCurrentDrawable", glx->getCurrentDrawable) ||
      !find(library, "glXQueryDrawable", glx->queryDrawable) ||
      !find(library, "glXQueryContext", queryContext) ||
      !find(library, "glXQueryExtensionsString", queryExtensions)) {
    return;
  }
  void* context = getCurrentContext();
  if (context == nullptr) return;
  // GLX lists its extensions by screen, so the context is asked for its own.
  int screen = 0;
  queryContext(glx->getCurrentDisplay(), context, kGlxScreen, &screen);
  // Asking for what the server does not offer would be an X error, which ends the process.
  const char* extensions = queryExtensions(glx->getCurrentDisplay(), screen);
  glx->tellsAge = names(extensions, "GLX_EXT_buffer_age");
  if (!names(extensions, "GLX_MESA_copy_sub_buffer") ||
      !find(library, "glXCopySubBufferMESA", glx->copySubBuffer)) {
    glx->copySubBuffer = nullptr;
  }
  trace("the window's back buffer: GLX, {}", glx->copySubBuffer != nullptr ? "parts copied"
                                             : glx->tellsAge               ? "its age told"
                                                                           : "swapped whole");
  glx_ = std::move(glx);
}

// Defined here because unique_ptr can delete `Egl` and `Glx` only where they are complete.
BackBuffer::~BackBuffer() = default;

int BackBuffer::age() const {
  if (egl_) return egl_->age();
  if (glx_) return glx_->age();
  return 0;
}

bool BackBuffer::showParts(std::span<const WindowArea> areas, int height) const {
  if (!glx_ || glx_->copySubBuffer == nullptr) return false;
  void* display = glx_->getCurrentDisplay();
  const unsigned long drawable = glx_->getCurrentDrawable();
  // GLX counts rows from the bottom. Each copy flushes what was drawn first.
  for (const WindowArea& area : areas) {
    // In a window 600 high, an area at y 10 with height 50 starts at row 600 - 10 - 50 = 540 from
    // the bottom. With no areas, nothing is copied and the result is still true.
    glx_->copySubBuffer(display, drawable, area.x, height - area.y - area.height, area.width,
                        area.height);
  }
  return true;
}

}  // namespace pelor
