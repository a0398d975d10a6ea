#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assets/storage/provider/IResStorageProvider.h"
#include "engine/base/Bytes.h"
#include "engine/render/Geometry.h"

namespace pelor::test {

/// A clip of a figure: a 4 x 4 picture for `frames` frames.
struct FigureClip {
  std::string name;
  int frames = 30;
  /// The clip's own cast point.
  std::optional<Point> castPoint = {};
  /// The clip's damage point, which makes a missile's body a beam.
  std::optional<Point> damagePoint = {};
};

/// An animation pack of a unit, small enough to write in a test.
struct Figure {
  std::vector<FigureClip> clips = {{"Stand"}, {"Walk"}, {"Die", 10}, {"Death"}};
  /// The pictures "_BAR_BG", "_HP_BAR" and "_HP_PROGRESS".
  bool hasBar = true;
  std::optional<Point> castPoint = {};
  std::optional<Point> chestPoint = {};
  std::optional<Point> topPoint = {};
};

/// The bytes of the pack.
Bytes figurePack(const Figure& figure);

/// Serves packs by logical path, on a later turn of the loop. A held path is known but never
/// arrives; an unknown one is a missing asset.
class FigureStorage : public IResStorageProvider {
 public:
  void add(const std::string& path, const Figure& figure = {});
  void addBytes(const std::string& path, Bytes bytes);
  void hold(const std::string& path) { held_.insert(path); }
  /// Every path under the prefix is known but never arrives.
  void holdAll(const std::string& prefix) { heldPrefixes_.push_back(prefix); }
  /// Delivers what was asked for a held path, which now has the pack, and from now on at once.
  void release(const std::string& path, const Figure& figure = {});

  /// The paths asked for, in order.
  std::vector<std::string> requests;

  std::optional<std::string> convertPath(const std::string& name, RawResType type) override;
  void asyncGetResData(const std::string& path, DataCallback callback, RawResType type) override;
  void registerAutoReloadTexture(const Ref<IAutoReloadTexture>&) override {}
  bool supportsIndex() const override { return true; }
  bool resExists(const std::string& name) const override;

 private:
  bool isHeld(const std::string& path) const;

  std::map<std::string, Bytes> files_;
  std::set<std::string> held_;
  std::vector<std::string> heldPrefixes_;
  std::vector<std::pair<std::string, std::function<void()>>> waiting_;
};

}  // namespace pelor::test
