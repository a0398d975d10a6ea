#include "engine/runtime/Application.h"

#include <array>
#include <cstring>
#include <thread>
#include <utility>

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "engine/runtime/EventLoop.h"
#include "engine/runtime/Mailbox.h"
#include "engine/runtime/Url.h"

namespace pelor {
namespace {

/// Blocks at least this large are mapped on their own and given back to the system when freed.
constexpr int kMappedBlockBytes = 256 * 1024;

/// Left alone, the allocator raises that size to the largest block freed so far, up to 32 MB. The
/// pixels of textures and decoded pictures, which come and go by the megabyte, then land in the
/// heap, and the holes they leave between longer-lived blocks are kept for good: on a software
/// renderer, which holds every texture in the process, that doubled the resident memory of a long
/// session. Setting the size fixes it.
void keepLargeBlocksMapped() {
  mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
}

}  // namespace

Application::Application(ApplicationDescriptor descriptor, Device device)
    : descriptor_(std::move(descriptor)), device_(std::move(device)) {
  keepLargeBlocksMapped();
}

void Application::giveBackFreedMemory() {
  malloc_trim(0);
}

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
bool Application::openInBrowser(const std::string& address, Callback<void()> failed) {
  if (!isWebAddress(address)) {
    trace("refused to open an address that is not http or https");
    return false;
  }
  const std::uint64_t opening = ++lastOpening_;
  if (failed) openings_[opening] = std::move(failed);
  try {
    launchBrowser(address, opening);
    return true;
  } catch (const std::exception& error) {
    openings_.erase(opening);
    trace("can't open the browser: {}", error.what());
    return false;
  }
}

void Application::openingEnded(std::uint64_t opening, bool gaveUp) {
  const auto found = openings_.find(opening);
  if (found == openings_.end()) return;
  const Callback<void()> failed = std::move(found->second);
  openings_.erase(found);
  if (!gaveUp) return;
  trace("the browser could not be opened");
  failed();
}

void Application::launchBrowser(const std::string& address, std::uint64_t opening) {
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

  // The opener exits with a failure when it finds no browser, and may live as long as the browser
  // it started, so no one waits for this thread. Its report reaches the loop only while the loop
  // is alive, and the application that is current then.
  std::thread([child, opening, mailbox = EventLoop::current().mailbox()] {
    int status = 0;
    const bool gaveUp =
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    mailbox->post([opening, gaveUp] {
      if (Application::hasCurrent()) Application::current().openingEnded(opening, gaveUp);
    });
  }).detach();
}

void Application::announce(EventType type) {
  Event event(type);
  dispatchGuarded(event);
}

}  // namespace pelor
