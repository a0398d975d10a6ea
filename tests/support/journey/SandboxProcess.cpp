/*
 * Forks the sandbox into a process of its own and talks to it over a socket pair. The parent
 * writes a request with `ask` and reads its reply with `answer`; in the child a reader thread
 * hands each request to the event loop's thread, which carries it out and writes the reply. The
 * messages carry no tags or numbers, so both ends must write and read the same fields in the same
 * order, and a request may go only when the reply before it has been read in full. The child's
 * first message is the settings text, which also tells that it has started.
 */
#include "tests/support/journey/SandboxProcess.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/runtime/EventLoop.h"
#include "engine/runtime/Mailbox.h"
#include "tests/support/runtime/VirtualClock.h"
#include "tools/sandbox/Sandbox.h"

namespace pelor::test {
namespace {

// Its size is fixed because it crosses the channel as raw bytes.
enum class Command : std::int32_t { settle, dropConnections, act, quit };

// Sent field by field, never as a whole, since its vector and string only point to their contents.
struct Request {
  Command command = Command::quit;
  std::int64_t nowMillis = 0;
  std::vector<SocketTraffic> traffic;
  /// For `act`: the line of the action.
  std::string line;
};

/// How long the sandbox waits for bytes that the client has sent before it lets the client's loop
/// turn: they may still be queued there.
constexpr auto longestCatchUp = std::chrono::milliseconds(20);
constexpr std::int64_t idleWaitMillis = 1000;
// Short against `longestCatchUp`, so that `settle` looks at the sockets and its deadline many
// times before it gives up.
constexpr std::int64_t byteWaitMillis = 1;
/// Loading the content takes a while under the sanitizers.
constexpr auto startPatience = std::chrono::minutes(1);

/// Throws if the other end has gone, without the signal that would end this process.
void writeAll(int channel, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    // The socket may take only a part: if 4 of 10 bytes go, the next turn sends 6 from the fifth
    // on.
    const ssize_t written = ::send(channel, bytes, size, MSG_NOSIGNAL);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw Error("the sandbox's process can't be reached");
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
}

/// False at the end of the stream. Throws when no byte comes for `patience`, which by default
/// waits for ever.
bool readAll(int channel, void* data, std::size_t size,
             std::chrono::milliseconds patience = std::chrono::milliseconds(-1)) {
  auto* bytes = static_cast<char*>(data);
  while (size > 0) {
    pollfd wait{.fd = channel, .events = POLLIN, .revents = 0};
    // The patience counts anew for each piece that comes, so a slow but steady answer may take
    // longer than that in all.
    const int ready = ::poll(&wait, 1, static_cast<int>(patience.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0)
      throw Error("the sandbox's process has not answered for {} ms", patience.count());
    const ssize_t count = ::read(channel, bytes, size);
    if (count < 0 && errno == EINTR) continue;
    // A failed read counts as the end of the stream too, which the callers take for the other
    // process having gone.
    if (count <= 0) return false;
    bytes += count;
    size -= static_cast<std::size_t>(count);
  }
  return true;
}

// Copies the value's memory as it stands. Both ends are forks of one program and so agree on its
// layout; a type that holds pointers would arrive meaningless.
template <class Value>
void put(int channel, const Value& value) {
  writeAll(channel, &value, sizeof value);
}

template <class Value>
bool take(int channel, Value& value,
          std::chrono::milliseconds patience = std::chrono::milliseconds(-1)) {
  return readAll(channel, &value, sizeof value, patience);
}

// The count goes first, so that the reader can size its vector; for an empty one nothing follows.
void putTraffic(int channel, const std::vector<SocketTraffic>& traffic) {
  put(channel, static_cast<std::uint32_t>(traffic.size()));
  writeAll(channel, traffic.data(), traffic.size() * sizeof(SocketTraffic));
}

bool takeTraffic(int channel, std::vector<SocketTraffic>& traffic,
                 std::chrono::milliseconds patience = std::chrono::milliseconds(-1)) {
  std::uint32_t count = 0;
  if (!take(channel, count, patience)) return false;
  traffic.resize(count);
  return readAll(channel, traffic.data(), count * sizeof(SocketTraffic), patience);
}

void putText(int channel, const std::string& text) {
  put(channel, static_cast<std::uint32_t>(text.size()));
  writeAll(channel, text.data(), text.size());
}

bool takeText(int channel, std::string& text,
              std::chrono::milliseconds patience = std::chrono::milliseconds(-1)) {
  std::uint32_t size = 0;
  if (!take(channel, size, patience)) return false;
  text.resize(size);
  return readAll(channel, text.data(), size, patience);
}

// The reader thread in `SandboxServer::serve` takes these fields in this order. The line goes with
// `act` alone, and the reader expects it for no other command.
void ask(int channel, const Request& request) {
  put(channel, request.command);
  put(channel, request.nowMillis);
  putTraffic(channel, request.traffic);
  if (request.command == Command::act) putText(channel, request.line);
}

// Reads what `SandboxServer::answer` writes, but for the refusal that follows an `act`: `act` must
// take that itself.
LoopPeer::Report answer(int channel, std::chrono::milliseconds patience) {
  std::int32_t busy = 0;
  std::int64_t next = 0;
  LoopPeer::Report report;
  if (!take(channel, busy, patience) || !take(channel, next, patience) ||
      !takeTraffic(channel, report.traffic, patience))
    throw Error("the sandbox's process has ended");
  report.busy = busy != 0;
  if (next >= 0) report.nextTimerTime = next;
  return report;
}

// Lets the sheets be loaded inside the member initialiser, before the sandbox that is built from
// the same folder.
const std::filesystem::path& withSheets(const std::filesystem::path& content) {
  sandbox::loadSheets(content);
  return content;
}

/// Whether every byte that the other side has sent to one of these sockets has come.
bool hasTaken(const std::vector<SocketTraffic>& mine, const std::vector<SocketTraffic>& theirs) {
  for (const SocketTraffic& sender : theirs) {
    for (const SocketTraffic& receiver : mine) {
      // Peers have their ports crosswise: a sender from 5000 to 80 matches a receiver at 80 from
      // 5000. If it has sent 120 bytes and 100 have come, the answer is false. A sender without a
      // peer here holds nothing up.
      const bool arePeers = receiver.localPort != 0 && receiver.localPort == sender.remotePort &&
                            receiver.remotePort == sender.localPort;
      if (arePeers && sender.sent > receiver.received) return false;
    }
  }
  return true;
}

/// The forked process: serves until told to quit or until the other end goes.
class SandboxServer {
 public:
  SandboxServer(const std::filesystem::path& content, int channel)
      : channel_(channel), servers_(withSheets(content)) {
    servers_.game->world.introducesNewcomers = false;
    servers_.game->world.movesByItself = false;
  }

  void serve() {
    const std::string settings = servers_.settingsText();
    put(channel_, static_cast<std::uint32_t>(settings.size()));
    writeAll(channel_, settings.data(), settings.size());
    // A thread waits on the channel and wakes the loop, which sleeps until that or its own work.
    std::thread reader([this, mailbox = loop_.mailbox()] {
      for (bool more = true; more;) {
        Request request;
        // The chain stops at the first field that fails to come, so a closed channel ends the loop
        // as `quit` does, and is passed on as one.
        more = take(channel_, request.command) && take(channel_, request.nowMillis) &&
               takeTraffic(channel_, request.traffic) &&
               (request.command != Command::act || takeText(channel_, request.line)) &&
               request.command != Command::quit;
        if (!more) request.command = Command::quit;
        {
          const std::lock_guard lock(mutex_);
          request_ = std::move(request);
        }
        // Set only after the request is stored, so that the loop's thread never finds the flag
        // without its request. The empty task is there just to wake the loop.
        hasRequest_ = true;
        mailbox->post([] {});
      }
    });
    // Nobody joins it: it may be blocked in a read for as long as the channel is open.
    reader.detach();
    for (;;) {
      loop_.runOnce(idleWaitMillis);
      if (!hasRequest_.exchange(false)) continue;
      Request request;
      {
        const std::lock_guard lock(mutex_);
        request = std::move(*request_);
      }
      if (request.command == Command::quit) return;
      answer(request);
    }
  }

 private:
  void answer(const Request& request) {
    bool busy = false;
    std::string refusal;
    if (request.command == Command::dropConnections) {
      servers_.game->dropConnections();
      busy = true;
    } else if (request.command == Command::act) {
      // A refused action must not end the process: its reason travels back as text, and an empty
      // text means that it was done.
      try {
        servers_.game->controls.actLine(request.line);
      } catch (const std::exception& error) {
        refusal = error.what();
      }
      busy = true;
    } else {
      busy = settle(request);
    }
    // Asked after the command has run, as that may have set or removed timers.
    const std::optional<std::int64_t> next = loop_.nextTimerTime();
    put(channel_, static_cast<std::int32_t>(busy));
    // No timer goes as -1, which the parent reads back as an empty optional.
    put(channel_, next.value_or(-1));
    putTraffic(channel_, loop_.socketTraffic());
    if (request.command == Command::act) putText(channel_, refusal);
  }

  // Brings the clock up to the client's time, then turns the loop until it has nothing to do and
  // the client's bytes have come.
  bool settle(const Request& request) {
    // The clock only goes forward: at 4200 with 5000 asked it skips 800, and an earlier time
    // leaves it alone.
    if (request.nowMillis > clock_.millisSinceStart())
      clock_.skip(request.nowMillis - clock_.millisSinceStart());
    bool busy = false;
    // Measured in real time, since the virtual clock does not move while bytes are on their way.
    const auto giveUp = std::chrono::steady_clock::now() + longestCatchUp;
    for (;;) {
      if (loop_.runOnce()) {
        busy = true;
        continue;
      }
      if (hasTaken(loop_.socketTraffic(), request.traffic)) return busy;
      // Bytes are still missing, so it reports itself busy, even if its own loop did nothing.
      if (std::chrono::steady_clock::now() > giveUp) return true;
      busy = loop_.runOnce(byteWaitMillis) || busy;
    }
  }

  int channel_;
  // Declared before the loop, which is built with it, and so also destroyed after it.
  VirtualClock clock_;
  EventLoop loop_{clock_};
  sandbox::Sandbox servers_;
  std::mutex mutex_;
  // One place is enough, as the client waits for each answer before it asks again. Guarded by
  // `mutex_`.
  std::optional<Request> request_;
  std::atomic<bool> hasRequest_ = false;
};

}  // namespace

SandboxProcess::SandboxProcess(const std::filesystem::path& content,
                               std::chrono::milliseconds patience)
    : patience_(patience) {
  // Taken before the fork, for the child to compare with its parent then.
  const pid_t parent = ::getpid();
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    throw Error("no socket pair for the sandbox");
  pid_ = ::fork();
  if (pid_ < 0) {
    ::close(ends[0]);
    ::close(ends[1]);
    throw Error("the sandbox's process can't be made");
  }
  // Each process closes the end that it does not use; a copy left open in the child would keep it
  // from seeing the parent's end close.
  if (pid_ == 0) {
    ::close(ends[0]);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have ended before the line above.
    if (::getppid() != parent) ::_exit(1);
    int status = 0;
    try {
      SandboxServer(content, ends[1]).serve();
    } catch (const std::exception& error) {
      fmt::print(stderr, "sandbox: {}\n", error.what());
      status = 1;
    }
    // Nothing of the parent's, such as its test framework, may run here.
    ::_exit(status);
  }
  ::close(ends[1]);
  channel_ = ends[0];
  std::uint32_t size = 0;
  // A patience of 5 seconds still gives a minute to start; one of two minutes stays two.
  const auto startWait = std::max<std::chrono::milliseconds>(patience_, startPatience);
  try {
    if (take(channel_, size, startWait)) {
      settingsText_.resize(size);
      if (readAll(channel_, settingsText_.data(), size, startWait)) return;
    }
  } catch (const Error&) {
    // The destructor does not run for an object whose constructor throws, so the child is reaped
    // here.
    end();
    throw;
  }
  end();
  throw Error("the sandbox's process ended as it started");
}

SandboxProcess::~SandboxProcess() {
  if (channel_ < 0) return;
  try {
    ask(channel_, {.command = Command::quit});
  } catch (const Error&) {
    // It has ended already.
  }
  end();
}

// Closing the channel first makes the child's reader see the end of the stream, so it is told to
// quit even where no `quit` was sent.
void SandboxProcess::end() {
  ::close(std::exchange(channel_, -1));
  // A process that hangs is given its patience to quit, and is then killed.
  constexpr auto step = std::chrono::milliseconds(10);
  for (auto waited = std::chrono::milliseconds(0); waited < patience_; waited += step) {
    // Zero means that it still runs. With a patience of one second this asks up to 100 times.
    if (::waitpid(pid_, nullptr, WNOHANG) != 0) return;
    std::this_thread::sleep_for(step);
  }
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
}

void SandboxProcess::dropConnections() {
  ask(channel_, {.command = Command::dropConnections});
  // The report is of no use here, but must be read: it would otherwise be taken for the next
  // command's.
  static_cast<void>(answer(channel_, patience_));
}

void SandboxProcess::act(const std::string& line) {
  ask(channel_, {.command = Command::act, .line = line});
  static_cast<void>(answer(channel_, patience_));
  std::string refusal;
  if (!takeText(channel_, refusal, patience_)) throw Error("the sandbox's process has ended");
  if (!refusal.empty()) throw Error(refusal);
}

LoopPeer::Report SandboxProcess::settle(std::int64_t nowMillis,
                                        const std::vector<SocketTraffic>& traffic) {
  ask(channel_, {.command = Command::settle, .nowMillis = nowMillis, .traffic = traffic});
  return answer(channel_, patience_);
}

}  // namespace pelor::test
