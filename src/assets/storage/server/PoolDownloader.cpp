/*
 * Turns pool items into downloads and passes each result on to the owner's callback. The item's
 * `downloading` flag spans the way from downloadFile to onComplete and keeps an item from being
 * queued twice. The queue carries the item's address as its context, which is how onComplete finds
 * the item again.
 */
#include "assets/storage/server/PoolDownloader.h"

#include "assets/storage/index/AssetsIndex.h"
#include "assets/storage/server/LocalFiles.h"
#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Folders.h"

namespace pelor {

void PoolDownloader::onCreate() {
  queue_ = make<DownloadManager>();
  queue_->setCompleteCallback({this, &PoolDownloader::onComplete});
}

void PoolDownloader::onDispose() {
  queue_->dispose();
  completeCallback_.reset();
  Object::onDispose();
}

void PoolDownloader::downloadFile(AssetsPoolItemInfo& item, const std::filesystem::path& target) {
  if (item.downloading) return;
  item.downloading = true;
  const std::string url = server_.getCDNUrl(getServerPoolPath(item.hash));
  trace("download file:{}", url);
  queue_->queueFile(url, target.empty() ? getPoolItem(item.hash) : target, 0, &item);
}

void PoolDownloader::onComplete(const std::string& url, const std::shared_ptr<const Bytes>& data,
                                const DownloadManager::Contexts& items) {
  if (data) {
    keepPoolOutOfBackups();
  } else {
    trace("file not found:{}", url);
  }
  for (AssetsPoolItemInfo* item : items) {
    // Cleared before the callback runs, so that the callback can ask for the same item again.
    item->downloading = false;
    completeCallback_(*item, data);
  }
}

void PoolDownloader::keepPoolOutOfBackups() {
  // The flag is set before the attempt, so a failure is traced once and not tried again.
  if (std::exchange(poolIsMarked_, true)) return;
  try {
    excludeFromBackups(Folders::current().storage() / "pool");
  } catch (const Error& error) {
    trace("the pool stays in backups: {}", error.what());
  }
}

}  // namespace pelor
