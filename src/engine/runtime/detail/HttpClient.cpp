/*
 * Links the transfers of a loop with a worker thread that is started on first use. `add` registers
 * a transfer under a new id before handing its request to the worker. Notices return through the
 * mailbox and look the transfer up by that id on the loop's thread.
 */
#include "engine/runtime/detail/HttpClient.h"

#include "engine/runtime/detail/HttpWorker.h"
#include "engine/runtime/detail/LoopServices.h"

namespace pelor::detail {

HttpClient::HttpClient(LoopServices& services) : services_(services) {}

HttpClient::~HttpClient() = default;

std::uint64_t HttpClient::add(const Ref<HttpTransfer>& transfer, const HttpRequest& request) {
  const std::uint64_t id = services_.beginWork(request.url);
  transfers_.emplace(id, transfer);
  worker().start(id, request);
  return id;
}

void HttpClient::remove(std::uint64_t id) {
  worker().cancel(id);
  services_.work.erase(id);
  // Takes the entry out of the map before its reference is released at the end of the function.
  const auto removed = transfers_.extract(id);
}

void HttpClient::cancelAll() {
  while (!transfers_.empty()) Ref(transfers_.begin()->second)->dispose();
}

HttpWorker& HttpClient::worker() {
  if (worker_) return *worker_;

  // These run on the worker's thread, and only cross over to the loop's.
  HttpWorker::Notices notices;
  notices.received = [this, mailbox = services_.mailbox](auto id, Bytes piece, auto total) {
    mailbox->post([this, id, piece = std::move(piece), total] {
      if (const auto transfer = find(id)) transfer->receive(piece, total);
    });
  };
  notices.finished = [this, mailbox = services_.mailbox](auto id, int status, std::string error) {
    mailbox->post([this, id, status, error = std::move(error)] {
      if (const auto transfer = find(id)) transfer->finish(status, error);
    });
  };
  worker_ = std::make_unique<HttpWorker>(std::move(notices));
  return *worker_;
}

// Null for a removed id, so a notice that was already posted when its transfer was cancelled is
// dropped.
Ref<HttpTransfer> HttpClient::find(std::uint64_t id) const {
  const auto found = transfers_.find(id);
  return found != transfers_.end() ? found->second : nullptr;
}

}  // namespace pelor::detail
