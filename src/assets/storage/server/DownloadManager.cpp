/*
 * Runs queued downloads in a fixed set of slots, the most urgent first. A waiting address has its
 * record in waiting_ and its place in order_, and the two must hold the same addresses. startNext
 * moves the front one into a free slot, where it stays through transfer, unpacking, writing and
 * retries. complete then empties the slot, reports the result and starts the next download.
 */
#include "assets/storage/server/DownloadManager.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "engine/runtime/Compression.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Folders.h"
#include "engine/runtime/Http.h"

namespace pelor {

void DownloadManager::queueFile(const std::string& url, const std::filesystem::path& saveToFile,
                                int priority, AssetsPoolItemInfo* context) {
  if (isDisposed()) return;
  const auto target = Folders::current().storage() / saveToFile;
  const auto [place, isNew] = waiting_.try_emplace(url, DownloadQueueItem{url, target, priority});
  DownloadQueueItem& item = place->second;
  // An address that is still waiting is joined, not queued twice, so both requests must name the
  // same target file.
  if (item.saveToFile != target) throw Error("重复的下载，不一致的信息");
  if (context) item.cbList.push_back(context);

  if (isNew) {
    sortByPriority(url);
  } else if (priority > item.priority) {
    item.priority = priority;
    // The old place must go before the new one is sought: the search relies on a sorted order, and
    // a second entry would outlive the record.
    std::erase(order_, url);
    sortByPriority(url);
  }
  startNext();
}

void DownloadManager::onDispose() {
  for (auto& slot : slots_) {
    if (slot) disposeAndReset(slot->transfer);
    slot.reset();
  }
  waiting_.clear();
  order_.clear();
  completeCallback_.reset();
  Object::onDispose();
}

/// Puts a waiting address behind all that are at least as urgent.
void DownloadManager::sortByPriority(const std::string& url) {
  const auto priorityOf = [this](const std::string& other) { return waiting_.at(other).priority; };
  // With waiting priorities 5, 3, 3, 1, a new 3 goes just before the 1. The address must already
  // be in waiting_, where its priority is looked up.
  order_.insert(std::ranges::upper_bound(order_, priorityOf(url), std::greater(), priorityOf), url);
}

// Starts at most one download, which is enough because it is called after each accepted request
// and after each freed slot.
void DownloadManager::startNext() {
  const auto slot = std::ranges::find_if(slots_, [](const auto& item) { return !item; });
  if (slot == slots_.end() || order_.empty()) return;
  *slot = std::move(waiting_.extract(order_.front()).mapped());
  order_.pop_front();
  request(static_cast<std::size_t>(slot - slots_.begin()));
}

void DownloadManager::request(std::size_t idx) {
  slots_[idx]->transfer = HttpTransfer::fetch(
      {.url = slots_[idx]->url, .form = {}, .maxBodySize = defaultMaxUnpackedSize},
      {this, [this, idx](HttpResponse response) { onResponse(idx, std::move(response)); }});
}

void DownloadManager::onResponse(std::size_t idx, HttpResponse response) {
  if (!response.ok()) return onFailure(idx, response.error);
  // Counts the packed size, before unpacking, and counts a repeated transfer again.
  downloadedBytes_ += static_cast<std::uint32_t>(response.body.size());
  // The task owns the body and a copy of the target, so it needs no access to the slots. The file
  // is written before success is reported.
  runInBackground<Bytes>(
      [body = std::move(response.body), target = slots_[idx]->saveToFile] {
        Bytes data = unpackLzma(body);
        writeFile(target, data);
        return data;
      },
      {this, [this, idx](Bytes data) { complete(idx, std::make_shared<Bytes>(std::move(data))); }},
      {this, [this, idx](const std::string& reason) { onFailure(idx, reason); }});
}

void DownloadManager::onFailure(std::size_t idx, const std::string& reason) {
  DownloadQueueItem& item = *slots_[idx];
  trace("download of {} failed: {}", item.url, reason);
  // Null data tells the callback that the retries are used up. Until then the slot stays taken,
  // and a failure to unpack or write also repeats the transfer.
  if (item.retryCount == kMaxRetries) return complete(idx, nullptr);
  ++item.retryCount;
  request(idx);
}

void DownloadManager::complete(std::size_t idx, std::shared_ptr<const Bytes> data) {
  // Empties the slot before calling back, so a file queued from within the callback can use it at
  // once. The local item keeps the address and the contexts valid meanwhile.
  const DownloadQueueItem item = *std::exchange(slots_[idx], std::nullopt);
  guarded("finishing a download",
          [&] { completeCallback_(item.url, std::move(data), item.cbList); });
  startNext();
}

}  // namespace pelor
