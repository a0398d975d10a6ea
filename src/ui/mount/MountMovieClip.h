#pragma once

#include <map>
#include <set>

#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
class AnimationPack;
class GameImageButton;
class GameLabel;
class MovieClip;
class Quad;
class ResLoadingGroup;
}  // namespace pelor

namespace pelor::ui::mount {

/// The mount's model at one level, with its name, and arrows that browse the levels of the mount
/// sheet without sending anything. Each pack loads once, when a level that it draws is first
/// shown, so that the window holds only the models that the player has looked at; a level whose
/// pack has not arrived, or failed, shows its name without a model.
class MountMovieClip : public SpritePane {
 public:
  static constexpr double Width = 300;
  static constexpr double Height = 290;

  MountMovieClip() : SpritePane(Width, Height) {}
  ~MountMovieClip() override;

  /// The level shown; -1 at first.
  int mountId() const { return mountLevel_; }
  /// Shows the level, unless it is shown already. `followsPlayer` is false while the player
  /// browses; coming back to the player's level from another flashes the model.
  void upmountLevel(int level, bool followsPlayer);
  /// The feeding's sparkle over the model, once.
  void playAm();

  const Ref<GameImageButton>& leftArrow() const { return left_; }
  const Ref<GameImageButton>& rightArrow() const { return right_; }
  /// Empty while the packs load, and for a level without clips.
  const Ref<MovieClip>& model() const { return model_; }

 protected:
  void onCreate() override;

 private:
  /// Asks for the packs that the level needs and that were never asked for.
  void load(int level);
  void drawModel();
  void flash();

  int mountLevel_ = -1;
  bool isCommonRequested_ = false;
  std::set<int> requested_;
  Ref<AnimationPack> commonPack_;
  std::map<int, Ref<AnimationPack>> ownPacks_;
  Ref<MovieClip> model_;
  Ref<MovieClip> overlay_;
  Ref<Sprite> modelLayer_;
  Ref<GameLabel> name_;
  Ref<GameLabel> firstLevelDesc_;
  Ref<GameImageButton> left_;
  Ref<GameImageButton> right_;
  Ref<Quad> flash_;
};

}  // namespace pelor::ui::mount
