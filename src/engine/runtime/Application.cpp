#include "engine/runtime/Application.h"

#include <array>
#include <cstring>
#include <thread>
#include <utility>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "engine/runtime/EventLoop.h"
#include "engine/runtime/Url.h"

namespace pelor {

Application::Application(ApplicationDescriptor descriptor, Device device)
    : descriptor_(std::move(descriptor)), device_(std::move(device)) {}

void Application::setActive(bool active) {
  if (std::exchange(active_, active) != active) announce(active ? Activate : Deactivate);
}

void Application::pressBackKey() {
  announce(BackKey);
}

void Application::exit() {
  if (std::exchange(exited_, true)) return;
  announce(Exiting);
  if (EventLoop::hasCurrent()) EventLoop::current().stop();
}

// The address stays out of the trace: that of a checkout page carries a token.
bool Application::openInBrowser(const std::string& address) {
  if (!isWebAddress(address)) {
    trace("refused to open an address that is not http or https");
    return false;
  }
  try {
    launchBrowser(address);
    return true;
  } catch (const std::exception& error) {
    trace("can't open the browser: {}", error.what());
    return false;
  }
}

void Application::launchBrowser(const std::string& address) {
  std::string program = "xdg-open";
  std::string argument = address;
  const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};

  // The browser must not keep the game's connections open.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t child = 0;
  const int error =
      posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw Error("{}: {}", program, std::strerror(error));

  // The child may live as long as the browser, so no one waits for this thread.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void Application::announce(EventType type) {
  Event event(type);
  dispatchGuarded(event);
}

}  // namespace pelor
