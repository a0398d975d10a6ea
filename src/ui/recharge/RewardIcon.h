#pragma once

#include "engine/display/Sprite.h"

namespace pelor {
class MovieClip;
class ResourceDB;
class TriggeredIcon;
}  // namespace pelor

namespace pelor::ui::recharge {

/// A reward of a money-tied gift: an icon whose tap opens its tooltip, with a glow that plays
/// behind it when asked. Releasing it stops the glow.
class RewardIcon : public Sprite {
 public:
  RewardIcon(Ref<ResourceDB> reward, double scale, bool glows)
      : reward_(std::move(reward)), scale_(scale), glows_(glows) {}

  bool glows() const { return glow_ != nullptr; }
  const Ref<TriggeredIcon>& icon() const { return icon_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  Ref<ResourceDB> reward_;
  double scale_;
  bool glows_;
  Ref<TriggeredIcon> icon_;
  Ref<MovieClip> glow_;
};

/// The first-recharge gift glows on its heroes only.
Ref<RewardIcon> makeRewardIcon(const Ref<ResourceDB>& reward, double scale);

}  // namespace pelor::ui::recharge
