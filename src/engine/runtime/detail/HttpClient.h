#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/runtime/Http.h"

namespace pelor::detail {

class HttpWorker;
struct LoopServices;

/// Keeps the running transfers of a loop, and brings them the worker's notices.
class HttpClient {
 public:
  explicit HttpClient(LoopServices& services);
  ~HttpClient();

  /// Returns the id for `remove`.
  std::uint64_t add(const Ref<HttpTransfer>& transfer, const HttpRequest& request);
  void remove(std::uint64_t id);
  void cancelAll();

 private:
  HttpWorker& worker();
  Ref<HttpTransfer> find(std::uint64_t id) const;

  LoopServices& services_;
  std::map<std::uint64_t, Ref<HttpTransfer>> transfers_;
  std::unique_ptr<HttpWorker> worker_;
};

}  // namespace pelor::detail
