#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelor::test {

struct ServedRequest {
  std::string method;
  /// Without the query.
  std::string path;
  /// The path and the query, as they were sent.
  std::string target;
  std::string body;
  /// The decoded fields of the query and of a form body.
  std::map<std::string, std::string> fields;
};

struct ScriptedReply {
  std::string body;
  int status = 200;
  std::map<std::string, std::string> headers;
  /// Announces the whole body, but drops the connection after this many bytes.
  std::optional<std::size_t> cutAfter;
  /// Sends nothing until `release()`. Virtual time passes meanwhile.
  bool held = false;
};

/// A real HTTP server on a free loopback port. Needs a `TestRuntime`, which must outlive it.
/// Handlers run on the test's own thread, while the loop is being run. Other paths answer 404.
class ScriptedHttpServer {
 public:
  using Handler = std::function<ScriptedReply(const ServedRequest&)>;

  ScriptedHttpServer();
  ~ScriptedHttpServer();

  /// "http://127.0.0.1:<port>" followed by `path`.
  std::string url(const std::string& path = "") const;

  /// Answers GET and POST of `path`, whatever the query. Replaces what was set for it before.
  void serve(const std::string& path, ScriptedReply reply);
  void handle(const std::string& path, Handler handler);
  /// Answers the paths that have no script with the files of `folder`.
  void serveFolder(const std::filesystem::path& folder);

  /// Sends the replies that are being held.
  void release();

  /// All requests so far, in order of arrival.
  const std::vector<ServedRequest>& requests() const;
  int requestCount(const std::string& path) const;

 private:
  struct State;

  std::shared_ptr<State> state_;
};

}  // namespace pelor::test
