#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Callback.h"
#include "engine/runtime/Timer.h"

namespace pelor {

class AssetsIndex;
class IUpdaterUI;
class PoolDownloader;
struct AssetsPoolItemInfo;
struct HttpResponse;

/// Brings the device up to a resource version whose index it does not hold yet. It runs once.
///
/// The index waits in the cache folder until all else is done, and only then moves into place. So a
/// process that is killed at any moment leaves an update that the next start takes up again.
class ResStorageUpdater : public Object {
 public:
  using IndexCallback = Callback<void(const Ref<AssetsIndex>&)>;
  using DoneCallback = Callback<void(bool succeeded)>;

  ResStorageUpdater(Ref<PoolDownloader> downloader, Ref<IUpdaterUI> ui);

  /// `indexAvailable` is called before any pool file is fetched. `done` is called on a later turn:
  /// with true once each missing pool file has arrived or been given up, and with false if the
  /// index cannot be had. Takes over the downloader's callback. Throws for an invalid version.
  void update(const std::string& resVersion, IndexCallback indexAvailable, DoneCallback done);

 private:
  std::filesystem::path temporaryIndexFile() const;
  bool readTemporaryIndex();
  void fetchIndex();
  void onIndexResponse(HttpResponse response);
  void retry(const std::string& reason, Callback<void()> step);
  void downloadMissingFiles();
  void onDownloadHandled(const AssetsPoolItemInfo& item, const std::shared_ptr<const Bytes>& data);
  void moveIndexIntoPlace();

  Ref<PoolDownloader> downloader_;
  Ref<IUpdaterUI> ui_;
  std::string resVersion_;
  std::string indexPath_;
  IndexCallback indexAvailable_;
  DoneCallback done_;
  Timer retryTimer_;
  int retryCount_ = 0;
  Bytes indexFile_;
  Ref<AssetsIndex> index_;
  std::size_t downloadsLeft_ = 0;
  std::uint32_t filesDownloaded_ = 0;
  std::uint32_t bytesDownloaded_ = 0;
};

}  // namespace pelor
