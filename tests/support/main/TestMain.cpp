#include <cstdio>
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/base/Trace.h"

namespace {

/// Turns each fault into a failure of the running test. Notes show only with PELOR_TRACE set.
class FailingSink : public pelor::TraceSink {
 public:
  void write(pelor::TraceKind kind, std::string_view line) override {
    if (kind == pelor::TraceKind::Fault) {
      ADD_FAILURE() << "unexpected fault: " << line;
    } else if (showNotes_) {
      fmt::print(stderr, "{}\n", line);
    }
  }

 private:
  bool showNotes_ = std::getenv("PELOR_TRACE") != nullptr;
};

}  // namespace

// LeakSanitizer blames a graphics driver's allocations once its module is unloaded.
extern "C" int dlclose(void* /*module*/) noexcept {
  return 0;
}

// LeakSanitizer guesses where the thread storage of a loaded library lies, and on this C library
// now and then guesses wrong and crashes at exit. Without the guess, such storage still counts as
// reachable, since the loader allocates it.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}

// Fontconfig keeps its caches until the process ends, as the art's texts are drawn.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

extern "C" const char* __ubsan_default_options() {
  return "print_stacktrace=1";
}

int main(int argc, char** argv) {
  // Tests need no display or sound device, and must notice any use of OpenGL ES 3 where the
  // renderer does not look for it first. PELOR_TEST_GLES_VERSION runs them on a later version, as
  // the driver offers it to a window. With PELOR_TEST_WINDOW set, pictures are drawn in a window
  // on the display, and read back from it: a driver that shows frames on a thread of its own is
  // then asked to show each before its swap returns, so that the display has it when it is read.
  if (std::getenv("PELOR_TEST_WINDOW") != nullptr) {
    setenv("GALLIUM_THREAD", "0", 0);
  } else {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  }
  setenv("ALSOFT_DRIVERS", "null", 1);
  const char* version = std::getenv("PELOR_TEST_GLES_VERSION");
  setenv("MESA_GLES_VERSION_OVERRIDE", version != nullptr ? version : "2.0", 1);

  testing::InitGoogleMock(&argc, argv);
  FailingSink sink;
  return RUN_ALL_TESTS();
}
