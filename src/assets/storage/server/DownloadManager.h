#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Bytes.h"
#include "engine/base/Callback.h"

namespace pelor {

class HttpTransfer;
struct AssetsPoolItemInfo;
struct HttpResponse;

/// Fetches pool files, five at a time, and unpacks each into its file off the frame.
///
/// An attempt fails when the transfer does, the body does not unpack or the file cannot be written.
/// It is then repeated at once, five times at most. Disposing the queue cancels all of it.
class DownloadManager : public Object {
 public:
  static constexpr std::size_t kSlotCount = 5;
  static constexpr int kMaxRetries = 5;

  using Contexts = std::vector<AssetsPoolItemInfo*>;
  /// `data` is what the file now holds, or null when the download was given up.
  using CompleteCallback = Callback<void(const std::string& url, std::shared_ptr<const Bytes> data,
                                         const Contexts& contexts)>;

  /// Greater priorities start first, equal ones in their order of coming. An address that is
  /// already waiting is fetched once for all its contexts; it throws if the targets differ.
  /// A relative `saveToFile` lies in the storage folder.
  void queueFile(const std::string& url, const std::filesystem::path& saveToFile, int priority,
                 AssetsPoolItemInfo* context);

  void setCompleteCallback(CompleteCallback callback) { completeCallback_ = std::move(callback); }

  /// The packed size of all bodies received, also of those that were of no use.
  std::uint32_t downloadedBytes() const { return downloadedBytes_; }

 protected:
  void onDispose() override;

 private:
  struct DownloadQueueItem {
    std::string url;
    std::filesystem::path saveToFile;
    int priority = 0;
    int retryCount = 0;
    Contexts cbList{};
    Ref<HttpTransfer> transfer{};
  };

  void sortByPriority(const std::string& url);
  void startNext();
  void request(std::size_t idx);
  void onResponse(std::size_t idx, HttpResponse response);
  void onFailure(std::size_t idx, const std::string& reason);
  void complete(std::size_t idx, std::shared_ptr<const Bytes> data);

  std::unordered_map<std::string, DownloadQueueItem> waiting_;
  /// The addresses of `waiting_`, in the order in which they will start.
  std::deque<std::string> order_;
  std::array<std::optional<DownloadQueueItem>, kSlotCount> slots_;
  CompleteCallback completeCallback_;
  std::uint32_t downloadedBytes_ = 0;
};

}  // namespace pelor
