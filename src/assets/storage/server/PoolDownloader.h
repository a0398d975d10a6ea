#pragma once

#include <filesystem>

#include "assets/storage/server/ContentServer.h"
#include "assets/storage/server/DownloadManager.h"

namespace pelor {

/// Brings pool files from a content server onto the device, first for the resource update and then
/// on demand. The index of the items must outlive their downloads, or this be disposed first.
class PoolDownloader : public Object {
 public:
  /// `data` is null when the download was given up. The item may then be asked for again.
  using CompleteCallback =
      Callback<void(AssetsPoolItemInfo& item, std::shared_ptr<const Bytes> data)>;

  explicit PoolDownloader(ContentServer server) : server_(std::move(server)) {}

  const ContentServer& server() const { return server_; }

  /// Does nothing for an item that is already on its way. Without a target, the file goes to where
  /// `getPoolItem` looks for it.
  void downloadFile(AssetsPoolItemInfo& item, const std::filesystem::path& target = {});
  void setCompleteCallback(CompleteCallback callback) { completeCallback_ = std::move(callback); }
  std::uint32_t downloadedBytes() const { return queue_->downloadedBytes(); }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void onComplete(const std::string& url, const std::shared_ptr<const Bytes>& data,
                  const DownloadManager::Contexts& items);
  void keepPoolOutOfBackups();

  ContentServer server_;
  Ref<DownloadManager> queue_;
  CompleteCallback completeCallback_;
  bool poolIsMarked_ = false;
};

}  // namespace pelor
