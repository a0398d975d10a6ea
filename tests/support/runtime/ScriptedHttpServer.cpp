/*
 * Runs an HTTP server on its own threads but answers each request on the test's event loop. A
 * server thread posts the request to the loop's mailbox and sleeps; answer() records it, finds the
 * reply by script or folder, and wakes the thread, which sends it. A held reply keeps its thread
 * asleep until release() or the destructor. The mutex guards only what both sides touch, the reply
 * and the stopping flag, so handlers run without it.
 */
#include "tests/support/runtime/ScriptedHttpServer.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/base/Error.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Mailbox.h"
#include "tests/support/runtime/TestRuntime.h"

namespace pelor::test {

namespace {

constexpr const char* host = "127.0.0.1";
// Each request occupies a thread until its reply goes out, held ones included, so a thirteenth at
// the same time would wait for a free thread.
constexpr int threadCount = 12;

// The library allows a field to occur several times; the map keeps one value for each name.
ServedRequest describe(const httplib::Request& request) {
  return {.method = request.method,
          .path = request.path,
          .target = request.target,
          .body = request.body,
          .fields = {request.params.begin(), request.params.end()}};
}

void send(const ScriptedReply& reply, httplib::Response& response) {
  constexpr const char* contentType = "application/octet-stream";
  response.status = reply.status;
  for (const auto& [name, value] : reply.headers) response.set_header(name, value);
  if (!reply.cutAfter) {
    response.set_content(reply.body, contentType);
    return;
  }
  // The length announced is that of the whole body, and returning false ends the transfer early.
  // With a body of 10 bytes and cutAfter 4, the client is told 10, gets 4 and then loses the
  // connection.
  response.set_content_provider(reply.body.size(), contentType,
                                [part = reply.body.substr(0, *reply.cutAfter)](
                                    std::size_t, std::size_t, httplib::DataSink& sink) {
                                  sink.write(part.data(), part.size());
                                  return false;
                                });
}

/// The library listens with a backlog of 5, and a connection beyond it waits a whole second.
class Server : public httplib::Server {
 public:
  // Calls listen again on the socket that the library has already bound, so it must come after the
  // bind.
  void widenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
};

}  // namespace

struct ScriptedHttpServer::State : std::enable_shared_from_this<State> {
  /// A request on its way from a server thread to the loop and back. Guarded by `mutex`.
  struct Exchange {
    ServedRequest request;
    std::optional<ScriptedReply> reply;
  };

  /// On a server thread.
  void serve(const httplib::Request& request, httplib::Response& response) {
    const auto exchange = std::make_shared<Exchange>(Exchange{describe(request), {}});
    // The weak pointer lets a task that runs after the server's end find nothing and do nothing.
    mailbox->post([weak = weak_from_this(), exchange] {
      if (const auto self = weak.lock()) self->answer(exchange);
    });
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return stopping || (exchange->reply && !exchange->reply->held); });
    // There is no reply yet when the server stops before the loop got to the request: then 503
    // goes out. A reply still held at that moment is sent as it is.
    send(exchange->reply.value_or(ScriptedReply{.status = 503}), response);
  }

  /// On the loop.
  void answer(const std::shared_ptr<Exchange>& exchange) {
    // Recorded before the handler runs, so a handler that asks requestCount() finds its own
    // request counted.
    requests.push_back(exchange->request);
    // Stands when the handler fails to produce a reply, so that the client still gets an answer.
    ScriptedReply reply{.status = 500};
    guarded("answering a scripted request", [&] { reply = replyTo(exchange->request); });
    if (reply.held) {
      held.push_back(exchange);
      // Otherwise the runtime would wait in real time for a reply that only the test can let go,
      // and virtual time would stand still.
      TestRuntime::current().stopWaitingFor(exchange->request.target);
    }
    change([&] { exchange->reply = std::move(reply); });
  }

  ScriptedReply replyTo(const ServedRequest& request) {
    // A script takes precedence over a file of the same path.
    if (const auto script = handlers.find(request.path); script != handlers.end()) {
      const Handler handler = script->second;  // It may replace itself.
      return handler(request);
    }
    // The root is stripped because joining an absolute path would replace the folder:
    // "/a/../b.txt" becomes "b.txt" within it.
    const auto file =
        folder / std::filesystem::path(request.path).lexically_normal().relative_path();
    if (!folder.empty() && fileExists(file)) return {.body = readTextFile(file)};
    return {.body = "not found", .status = 404};
  }

  // Changes shared state under the mutex and wakes all server threads, each of which checks its
  // own exchange again.
  void change(const std::function<void()>& action) {
    const std::lock_guard lock(mutex);
    action();
    changed.notify_all();
  }

  Server server;
  std::thread thread;
  int port = 0;
  // Taken on the thread that constructs the server, whose loop then answers; server threads only
  // post to it.
  std::shared_ptr<Mailbox> mailbox = EventLoop::current().mailbox();

  std::mutex mutex;
  std::condition_variable changed;
  bool stopping = false;

  // The loop's thread alone touches these.
  std::map<std::string, Handler> handlers;
  std::filesystem::path folder;
  std::vector<ServedRequest> requests;
  std::vector<std::shared_ptr<Exchange>> held;
};

ScriptedHttpServer::ScriptedHttpServer() : state_(std::make_shared<State>()) {
  Server& server = state_->server;
  server.new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
  // A connection that is kept alive would hold up the end of the server.
  server.set_keep_alive_max_count(1);
  server.set_tcp_nodelay(true);
  // Without the library's SO_REUSEPORT, no other test's server can share the port.
  server.set_socket_options([](socket_t) {});
  const auto serve = std::bind_front(&State::serve, state_.get());
  server.Get(".*", serve).Post(".*", httplib::Server::Handler(serve));

  state_->port = server.bind_to_any_port(host);
  if (state_->port < 0) throw Error("can't listen on {}", host);
  server.widenBacklog();
  // The constructor returns only once the server runs, so that stop() in the destructor meets a
  // running server.
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

ScriptedHttpServer::~ScriptedHttpServer() {
  // Must precede stop() and join(): a server thread asleep in serve() would otherwise never
  // finish, and the join would hang.
  state_->change([&] { state_->stopping = true; });
  state_->server.stop();
  state_->thread.join();
}

std::string ScriptedHttpServer::url(const std::string& path) const {
  return fmt::format("http://{}:{}{}", host, state_->port, path);
}

void ScriptedHttpServer::serve(const std::string& path, ScriptedReply reply) {
  handle(path, [reply = std::move(reply)](const ServedRequest&) { return reply; });
}

void ScriptedHttpServer::handle(const std::string& path, Handler handler) {
  state_->handlers[path] = std::move(handler);
}

void ScriptedHttpServer::serveFolder(const std::filesystem::path& folder) {
  state_->folder = folder;
}

void ScriptedHttpServer::release() {
  state_->change([&] {
    // Each held exchange has its reply by now, since answer() stores it in the same loop task that
    // lists it.
    for (const auto& exchange : state_->held) exchange->reply->held = false;
  });
  state_->held.clear();
  TestRuntime::current().resumeWaiting();
}

const std::vector<ServedRequest>& ScriptedHttpServer::requests() const {
  return state_->requests;
}

int ScriptedHttpServer::requestCount(const std::string& path) const {
  // Compares paths without the query, so "/a?x=1" and "/a?x=2" both count for "/a".
  return static_cast<int>(std::ranges::count(requests(), path, &ServedRequest::path));
}

}  // namespace pelor::test
