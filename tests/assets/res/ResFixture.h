#pragma once

#include <map>

#include <gmock/gmock.h>

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "assets/storage/provider/IResStorageProvider.h"
#include "assets/texture/TextureReloadManager.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/runtime/Files.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/display/TestStage.h"
#include "tests/support/rpc/Hex.h"
#include "tests/support/runtime/TestRuntime.h"

namespace pelor::test {

// Pieces of hand-written packs.
/// A red DXT1 texture of 4 x 4 pixels, behind its length.
inline const std::string kRedTexture =
    "1b000000 415446 000015 03 02 02 01 000008 00f800f800000000 000000 000000 ";
/// Twice as wide and three times as high, at (10, 20).
inline const std::string kMatrix = "00000040 00000000 00000000 00004040 00002041 0000a041 ";
/// (1, 1, 2, 2).
inline const std::string kGrid = "0000803f 0000803f 00000040 00000040 ";

/// A pack of version 2 with one texture, two sprites (4 x 4 and 2 x 4) and the given animations.
inline Bytes packOf(const std::vector<std::string>& animations) {
  std::string text = "666c65 02 00 01 " + kRedTexture +
                     "0200 0000 0000 0400 0400 00  0000 0000 0200 0400 00 "
                     "0100 69 01 0000  0100 73 01 " +  // The image "i" and the scale-9 image "s".
                     kGrid +
                     fmt::format("0000 {:02x}00 00000000 ", animations.size());
  for (const std::string& animation : animations) text += animation;
  return hex(text);
}

/// Answers on a later turn with what the test has put in.
class ScriptedStorage : public IResStorageProvider {
 public:
  std::map<std::string, std::function<Ref<Object>()>> assets;
  int reads = 0;
  /// The paths that the cache found broken.
  std::vector<std::string> broken;

  std::optional<std::string> convertPath(const std::string& name, RawResType) override {
    return resExists(name) ? std::optional(name) : std::nullopt;
  }
  void asyncGetResData(const std::string& path, DataCallback callback, RawResType type) override {
    ++reads;
    EventLoop::current().post({this, [=, this] {
                                 const Ref<Object> data = assets[path]();
                                 if (!data) traceFault("no data for \"{}\"", path);
                                 callback({path, type, url(path), data});
                               }});
  }
  void registerAutoReloadTexture(const Ref<IAutoReloadTexture>& texture) override {
    reloads_->addTexture(texture);
  }
  bool supportsIndex() const override { return true; }
  bool resExists(const std::string& name) const override { return assets.contains(name); }
  void reportBrokenData(const std::string& path) override { broken.push_back(path); }

  void addFile(const std::string& name, const Bytes& bytes) {
    writeFile(url(name), bytes);
    assets[name] = [bytes] { return make<SharedBytes>(bytes); };
  }

 private:
  static std::string url(const std::string& name) { return Folders::current().storage() / name; }

  Ref<TextureReloadManager> reloads_ = make<TextureReloadManager>();
};

class ResFixture : public testing::Test {
 protected:
  ResFixture() { Res::init(storage); }
  ~ResFixture() override { Res::shutDown(); }

  /// Empty if the pack is never reported.
  Ref<AnimationPack> loadPack(const Bytes& file) {
    const std::string name = fmt::format("pack{}", storage->assets.size());
    storage->addFile(name, file);
    const auto group = Res::createGroup();
    group->loadAnimPack(name, "pack");
    group->start();
    runtime.settle();
    return group->getAnimationPack("pack");
  }

  TestRuntime runtime;
  TestStage stage;
  Ref<ScriptedStorage> storage = make<ScriptedStorage>();
  Ref<Object> owner = make<Object>();
};

}  // namespace pelor::test
