#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"

namespace pelor {

class AnimationPack;
class ResLoadingGroup;
class Texture;

/// A member that loads assets for its owner. Starting a load cancels the one before, so the latest
/// wins. What is cached arrives before the call returns, and `done` never comes for a load of
/// which a part is missing or broken.
class LatestLoad {
 public:
  using Textures = std::vector<Ref<Texture>>;

  LatestLoad() = default;
  LatestLoad(const LatestLoad&) = delete;
  LatestLoad& operator=(const LatestLoad&) = delete;
  ~LatestLoad() { cancel(); }

  void image(const std::string& path, Callback<void(const Ref<Texture>&)> done);
  /// The textures come in the order of the paths.
  void images(const std::vector<std::string>& paths, Callback<void(const Textures&)> done);
  void pack(const std::string& path, Callback<void(const Ref<AnimationPack>&)> done);
  /// For a mix of kinds: the caller fills the group and starts it.
  Ref<ResLoadingGroup> group() { return restart(); }
  void cancel();

 private:
  Ref<ResLoadingGroup> restart();

  Ref<ResLoadingGroup> group_;
};

}  // namespace pelor
