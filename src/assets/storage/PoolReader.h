#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "assets/storage/provider/IResStorageProvider.h"
#include "engine/base/Bytes.h"

namespace pelor {

class AssetsIndex;
class PoolDownloader;
struct AssetsItemInfo;
struct AssetsPoolItemInfo;

/// Answers requests for assets out of their pool files, which it reads or, if the device lacks
/// them, downloads. One read serves all the waiting assets of a file. It keeps nothing alive that
/// it has handed out. A pool file that doesn't unpack or parse is deleted and fetched again at the
/// next request: nothing checks what the content server sends.
class PoolReader : public Object {
 public:
  /// Atlases register with `storage`, which owns the reader. Takes over the downloader's callback.
  PoolReader(IResStorageProvider& storage, Ref<AssetsIndex> index, Ref<PoolDownloader> downloader);

  /// Answers at once when the asset or its pool file's object is still alive. A file that can't be
  /// had is answered with empty data and traced as a fault, and tried again at the next request.
  /// An asset that the index lacks, or one asked for once the reader is disposed, is traced as a
  /// fault and never answered. Throws if the asset is already being waited for.
  void request(const std::string& path, IResStorageProvider::DataCallback callback,
               RawResType rawType);
  /// What was delivered for `path` did not parse: deletes its pool file, if that lies in the
  /// storage folder, and fetches the file again at the next request.
  void discard(const std::string& path);

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  struct Request {
    IResStorageProvider::DataCallback callbacks;
    RawResType callbackType = RAW_RES_TYPE_NONE;
  };

  void open(AssetsPoolItemInfo& pool);
  void discard(AssetsPoolItemInfo& pool);
  void onBytes(AssetsPoolItemInfo& pool, std::shared_ptr<const Bytes> bytes);
  Ref<Object> makePoolObject(const AssetsPoolItemInfo& pool, std::shared_ptr<const Bytes> bytes);
  void deliver(AssetsPoolItemInfo& pool, const Ref<Object>& poolObject);

  IResStorageProvider& storage_;
  Ref<AssetsIndex> index_;
  Ref<PoolDownloader> downloader_;
  std::unordered_map<const AssetsItemInfo*, Request> pending_;
};

}  // namespace pelor
