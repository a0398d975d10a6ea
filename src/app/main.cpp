/*
 * Starts the program: it reads the command line, builds the client around one window and runs the
 * event loop until play ends. During the loop the client calls back into `present`, which has the
 * stage draw what changed and the window show it. A normal end returns 0; a `std::exception` from
 * `play` is printed to stderr and returns 1.
 */
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/ClientDescriptor.h"
#include "app/GameClient.h"
#include "engine/base/Trace.h"
#include "engine/display/Stage.h"
#include "engine/render/GlDevice.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/EventLoop.h"
#include "engine/runtime/Folders.h"
#include "engine/runtime/audio/SoundMixer.h"
#include "engine/runtime/window/Window.h"
#include "game/services/native/DesktopExtensions.h"

namespace pelor {
namespace {

/// Keeps the terminal for faults: the notes of ordinary play show only with PELOR_TRACE set.
class TerminalTrace : public TraceSink {
 public:
  void write(TraceKind kind, std::string_view line) override {
    if (kind == TraceKind::Fault) {
      // `line` is a view that need not end in a zero byte, so `fputs` gets a formatted copy.
      std::fputs(fmt::format("fault: {}\n", line).c_str(), stderr);
    } else if (showNotes_) {
      std::fputs(fmt::format("{}\n", line).c_str(), stderr);
    }
  }

 private:
  // Read once, when the sink is made. Being set is enough: even `PELOR_TRACE=0` shows the notes.
  bool showNotes_ = std::getenv("PELOR_TRACE") != nullptr;
};

/// A stage that fills the window, takes its input and follows its size and its GL context.
Ref<Stage> stageFor(const Ref<Window>& window) {
  const auto stage = make<Stage>(window->drawableSize().width, window->drawableSize().height);
  stage->setDevice(makeGlDevice());
  window->setInputSink(stage);
  window->setModifierDragging(true);
  // The handlers hold raw pointers, because a `Ref` to the window kept in its own handler would
  // keep it alive for ever.
  window->on(Event::Resize, stage, [stage = stage.get(), window = window.get()] {
    stage->setSurfaceSize(window->drawableSize().width, window->drawableSize().height);
  });
  // GL objects die with their context, so the stage needs a new device.
  window->on(Window::ContextRestored, stage,
             [stage = stage.get()] { stage->setDevice(makeGlDevice()); });
  // Unchanged frames are not drawn, so an uncovered window would keep its damage without a full
  // redraw.
  window->on(Window::Exposed, stage, [stage = stage.get()] { stage->redrawAll(); });
  return stage;
}

void play(const Folders::Options& folderOptions, const WindowOptions& windowOptions) {
  SystemClock clock;
  EventLoop loop(clock);
  const Folders folders(folderOptions);
  const auto application = make<Application>(clientDescriptor());
  const auto window = make<Window>(windowOptions);
  const auto stage = stageFor(window);
  const auto mixer = make<SoundMixer>();

  // A frame in which nothing changed is neither drawn nor shown, and one that changed shows only
  // what it drew where the driver can.
  std::vector<WindowArea> drawn;
  // The buffer's age must be set before `render`, which chooses what to redraw. The lambda refers
  // to locals of `play`, so it may not be called once `play` has returned.
  const auto present = [&] {
    stage->setSurfaceAge(window->bufferAge());
    if (!stage->render()) return;
    drawn.clear();
    for (const PixelRect& area : stage->redrawnAreas()) {
      drawn.push_back({area.x, area.y, area.width, area.height});
    }
    window->showParts(drawn);
  };
  const auto client =
      make<GameClient>(stage, makeDesktopExtensions(), Callback<void()>(window, present));
  loop.run();

  // The client goes first, as it uses the stage, and the window last, as its GL context serves the
  // stage's device.
  client->dispose();
  stage->dispose();
  mixer->dispose();
  window->dispose();
}

}  // namespace
}  // namespace pelor

int main(int argc, char** argv) {
  pelor::Folders::Options folders;
  pelor::WindowOptions window{.title = "Pelor"};

  CLI::App app("Plays Pelor on the servers that settings.txt names.", "pelor");
  app.set_version_flag("--version", pelor::clientDescriptor().versionLabel);
  app.add_option("--home", folders.home, "Keep downloads and the account in this folder");
  app.add_option("--data", folders.install,
                 "Where the application's own files and settings.txt are")
      ->check(CLI::ExistingDirectory);
  app.add_option("--width", window.width, "Of the window")
      ->check(CLI::Range(320, 8192))
      ->capture_default_str();
  app.add_option("--height", window.height, "Of the window")
      ->check(CLI::Range(180, 8192))
      ->capture_default_str();
  // Returns from `main` on a bad option, and also after `--help` or `--version`, before any window
  // is made. A width of 319, for example, ends here.
  CLI11_PARSE(app, argc, argv);

  const pelor::TerminalTrace trace;
  try {
    pelor::play(folders, window);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "pelor: {}\n", error.what());
    return 1;
  }
}
