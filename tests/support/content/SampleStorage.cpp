/*
 * Serves the packed sample world straight from the content server's folder. The constructor loads
 * the index that the last build left; `convertPath` then admits only names the index holds and
 * hands them back unchanged as paths. `asyncGetResData` looks such a path up again and answers
 * from the event loop, through `open`, which turns the pool file into a sound, an image or plain
 * bytes. Unpacked pool files are shared by all storages in the process.
 */
#include "tests/support/content/SampleStorage.h"

#include <map>

#include "assets/storage/index/AssetsIndex.h"
#include "assets/texture/AutoReloadATFTexture.h"
#include "assets/texture/RotateableSubTexture.h"
#include "engine/runtime/Compression.h"
#include "engine/runtime/EventLoop.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/audio/SoundData.h"
#include "tests/support/base/Folders.h"

namespace pelor::test {
namespace {

std::filesystem::path serverFolder() {
  return buildPath("content/server");
}

/// The builder leaves one application folder, with the index of its last run.
Bytes readIndexFile() {
  for (const auto& folder : listFolder(serverFolder())) {
    const auto files = listFolder(folder / "index");
    if (!files.empty()) return readFile(files.front());
  }
  throw Error("The sample world has not been packed");
}

std::shared_ptr<const Bytes> poolFile(std::uint32_t hash) {
  // Several assets can lie in one pool file, so it is kept by hash and unpacked once. When
  // unpacking throws, the entry stays null and the next call tries again.
  static std::map<std::uint32_t, std::shared_ptr<const Bytes>> unpacked;
  auto& file = unpacked[hash];
  if (!file) {
    file = std::make_shared<Bytes>(unpackLzma(readFile(serverFolder() / getServerPoolPath(hash))));
  }
  return file;
}

}  // namespace

SampleStorage::SampleStorage() : index_(make<AssetsIndex>(readIndexFile())) {}

Ref<SharedBytes> SampleStorage::readAsset(const std::string& name) const {
  const AssetsItemInfo* asset = index_->find(name);
  if (!asset) throw Error("The sample world has no \"{}\"", name);
  return make<SharedBytes>(poolFile(asset->poolItem->hash));
}

std::optional<std::string> SampleStorage::convertPath(const std::string& name, RawResType) {
  if (!resExists(name)) return std::nullopt;
  return name;
}

void SampleStorage::asyncGetResData(const std::string& path, DataCallback callback,
                                    RawResType rawType) {
  const auto answer = [this, path, callback, rawType] {
    // The lookup is not checked here: the path must be a name that `convertPath` accepted.
    callback({path, rawType, "", open(*index_->find(path))});
  };
  EventLoop::current().post({this, answer});
}

bool SampleStorage::resExists(const std::string& name) const {
  return index_->find(name) != nullptr;
}

Ref<Object> SampleStorage::open(const AssetsItemInfo& asset) {
  const auto file = readAsset(asset.name);
  if (asset.poolItem->isMp3) return make<SoundData>(file->shared(), asset.name);
  if (!asset.image) return file;

  // Images cut from one pool file share one atlas. The pool item holds it only weakly, so it is
  // decoded anew once nothing else keeps it alive.
  auto atlas = refCast<Texture>(asset.poolItem->obj.lock());
  if (!atlas) atlas = AutoReloadATFTexture::fromAtfData({file, 0, "", asset.name}, *this);
  asset.poolItem->obj = atlas;
  const auto [x, y, width, height] = asset.image->rect;
  const Rect region{1.0 * x, 1.0 * y, 1.0 * width, 1.0 * height};
  const auto image = make<RotateableSubTexture>(atlas, region, asset.image->rotated, asset.name);
  if (const auto& painted = asset.image->painted) {
    image->setPaintedPixels(
        {1.0 * painted->x, 1.0 * painted->y, 1.0 * painted->width, 1.0 * painted->height});
  }
  return image;
}

}  // namespace pelor::test
