/*
 * Answers requests for assets out of pool files, which may hold several assets each. A request is
 * answered at once from an object that is still alive; otherwise it waits in pending_ while open
 * reads or downloads the pool, onBytes makes the pool's object, and deliver shares it out. The
 * pool and its items keep only weak references to what was made, so objects live as long as their
 * users hold them. The opening flag stops a pool from being opened twice at a time, and refetch
 * forces a download after damage.
 */
#include "assets/storage/PoolReader.h"

#include "assets/storage/index/AssetsIndex.h"
#include "assets/storage/provider/SharedBytes.h"
#include "assets/storage/server/LocalFiles.h"
#include "assets/storage/server/PoolDownloader.h"
#include "assets/texture/AutoReloadATFTexture.h"
#include "assets/texture/RotateableSubTexture.h"
#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Folders.h"
#include "engine/runtime/audio/SoundData.h"

namespace pelor {
namespace {

std::string getPoolUrl(const AssetsPoolItemInfo& pool) {
  return getPoolItem(pool.hash).string();
}

// A disposed object counts as gone, even while someone still holds it.
Ref<Object> usable(const Weak<Object>& weak) {
  const Ref<Object> object = weak.lock();
  return object && !object->isDisposed() ? object : nullptr;
}

std::string itemNames(const AssetsPoolItemInfo& pool) {
  std::string names;
  for (const AssetsItemInfo* item : pool.items) names += item->name + ",";
  return names;
}

/// An asset's share of its pool file's object: its region of an atlas, or else all of it.
Ref<Object> cutOut(const AssetsItemInfo& item, const Ref<Object>& poolObject) {
  const auto atlas = refCast<Texture>(poolObject);
  // Without a texture or a region there is nothing to cut, and the asset gets the pool's object
  // itself.
  if (!atlas || !item.image) return poolObject;
  const auto& [x, y, width, height] = item.image->rect;
  const Rect region{1.0 * x, 1.0 * y, 1.0 * width, 1.0 * height};
  const auto image = make<RotateableSubTexture>(atlas, region, item.image->rotated, item.name);
  if (const auto& painted = item.image->painted) {
    image->setPaintedPixels(
        {1.0 * painted->x, 1.0 * painted->y, 1.0 * painted->width, 1.0 * painted->height});
  }
  return image;
}

}  // namespace

PoolReader::PoolReader(IResStorageProvider& storage, Ref<AssetsIndex> index,
                       Ref<PoolDownloader> downloader)
    : storage_(storage), index_(std::move(index)), downloader_(std::move(downloader)) {}

void PoolReader::onCreate() {
  // Downloads thus end in the same method as files read from the device.
  downloader_->setCompleteCallback({this, &PoolReader::onBytes});
}

void PoolReader::onDispose() {
  // Waiting callbacks are dropped without a call. A pool that arrives later finds no one to serve.
  pending_.clear();
  Object::onDispose();
}

void PoolReader::request(const std::string& path, IResStorageProvider::DataCallback callback,
                         RawResType rawType) {
  if (isDisposed()) return traceFault("\"{}\" was asked of the storage after it closed", path);
  const AssetsItemInfo* item = index_->find(path);
  if (!item) return traceFault("\"{}\" is not in the index", path);
  AssetsPoolItemInfo& pool = *item->poolItem;
  if (const Ref<Object> object = usable(item->obj)) {
    return callback({path, rawType, getPoolUrl(pool), object});
  }
  // Entered before anything is delivered or opened, because deliver looks here for its takers. An
  // asset has room for one waiting request, so a second one throws until the first is answered.
  if (!pending_.try_emplace(item, Request{std::move(callback), rawType}).second) {
    throw Error("重复调用asyncGetResData");
  }
  // The asset's own object is gone but its pool's is alive, so it is cut out anew without touching
  // the file.
  if (const Ref<Object> poolObject = usable(pool.obj)) return deliver(pool, poolObject);
  // If another asset has already set the pool going, the same delivery will serve this one.
  if (!pool.opening) open(pool);
}

void PoolReader::discard(const std::string& path) {
  if (AssetsItemInfo* item = index_->find(path)) discard(*item->poolItem);
}

void PoolReader::discard(AssetsPoolItemInfo& pool) {
  // The next request can then no longer pick up the bad object. Those who hold it keep it.
  pool.obj = {};
  for (AssetsItemInfo* item : pool.items) item->obj = {};
  pool.refetch = true;
  // Another copy, in the install folder, is not ours to delete: the fresh one goes before it.
  const std::filesystem::path ours = Folders::current().storage() / getPoolPath(pool.hash);
  try {
    deletePath(ours);
  } catch (const Error& error) {
    trace("the broken pool file {} stays: {}", ours.string(), error.what());
  }
}

void PoolReader::open(AssetsPoolItemInfo& pool) {
  pool.opening = true;
  const std::filesystem::path file = getPoolItem(pool.hash);
  // The exchange must stay on the left: it then runs even if the file is missing too. The other
  // way round, the flag would survive this download and cause another at the next opening.
  if (std::exchange(pool.refetch, false) || !fileExists(file)) {
    return downloader_->downloadFile(pool, getPoolPath(pool.hash));
  }

  trace("open file:{}", file.string());
  // Made from the path alone, so the answer comes before request returns.
  if (pool.isMp3) return deliver(pool, make<SoundData>(file));
  const auto onRead = [this, &pool](Bytes bytes) {
    onBytes(pool, std::make_shared<Bytes>(std::move(bytes)));
  };
  const auto onUnreadable = [this, &pool, file](const std::string& reason) {
    traceFault("The pool file {} of {} cannot be read: {}", file.string(), itemNames(pool), reason);
    // The file stays and no download is forced; the next request tries to read it again.
    deliver(pool, nullptr);
  };
  readFileAsync(file, {this, onRead}, {this, onUnreadable});
}

void PoolReader::onBytes(AssetsPoolItemInfo& pool, std::shared_ptr<const Bytes> bytes) {
  Ref<Object> poolObject;
  // Null bytes stand for a failed download. Bytes that can't be opened are discarded instead, so
  // that the next request downloads them afresh. In both cases poolObject stays null and is still
  // delivered, which answers the waiting requests and ends the opening.
  if (!bytes) {
    traceFault("The pool file {} of {} could not be downloaded", getPoolPath(pool.hash),
               itemNames(pool));
  } else if (!guarded("opening " + getPoolPath(pool.hash),
                      [&] { poolObject = makePoolObject(pool, std::move(bytes)); })) {
    discard(pool);
  }
  deliver(pool, poolObject);
}

Ref<Object> PoolReader::makePoolObject(const AssetsPoolItemInfo& pool,
                                       std::shared_ptr<const Bytes> bytes) {
  if (pool.isMp3) return make<SoundData>(std::move(bytes), getPoolUrl(pool));
  const auto data = make<SharedBytes>(std::move(bytes));
  if (!pool.isTextureAtlas) return data;
  // The regions have been handed out by the time the pixels fail; a later request fetches again.
  const auto onFailed = [this, hash = pool.hash](const std::string&) {
    // Looked up by hash when the failure comes, and passed over if the index has no such pool.
    const auto found = index_->poolItems().find(hash);
    if (found != index_->poolItems().end()) discard(found->second);
  };
  return AutoReloadATFTexture::fromAtfData(
      {.data = data, .storagePath = getPoolUrl(pool), .debugAssetsName = itemNames(pool)}, storage_,
      {}, {this, onFailed});
}

void PoolReader::deliver(AssetsPoolItemInfo& pool, const Ref<Object>& poolObject) {
  pool.obj = poolObject;
  // Cleared before the callbacks run, so that one of them can have the pool opened again.
  pool.opening = false;

  // All are taken out first, since an answer may ask for the same assets again.
  std::vector<std::pair<AssetsItemInfo*, Request>> waiting;
  for (AssetsItemInfo* item : pool.items) {
    if (auto request = pending_.extract(item)) waiting.emplace_back(item, request.mapped());
  }
  // A callback may let go of the storage and with it this reader; the reference keeps it alive
  // until the loop ends.
  const Ref<PoolReader> hold(this);
  const std::string poolUrl = getPoolUrl(pool);
  for (const auto& entry : waiting) {
    AssetsItemInfo& item = *entry.first;
    const Request& request = entry.second;
    Ref<Object> object;
    // Guarded for each asset: if one can't be cut out, it is answered with null and the others
    // still get theirs.
    guarded("cutting out " + item.name, [&] { object = cutOut(item, poolObject); });
    // Set before the callback, so that a request for the same asset made inside it gets this very
    // object.
    item.obj = object;
    guarded("delivering " + item.name,
            [&] { request.callbacks({item.name, request.callbackType, poolUrl, object}); });
  }
}

}  // namespace pelor
