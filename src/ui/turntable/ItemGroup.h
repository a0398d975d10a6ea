#pragma once

#include <array>

#include "engine/display/Sprite.h"

namespace pelor {
class AnimationPack;
class MovieClip;
class TriggeredIcon;
}  // namespace pelor

namespace pelor::ui::turntable {

/// The ring of the wheel's eight slot icons, about the wheel's centre: slot i stands at the angle
/// i·π/4 from the top, facing outward, and shows the first prize of its bundle; a tap opens the
/// whole bundle. A slot that the event lacks, or whose bundle is empty, shows an empty icon. It
/// dresses itself again whenever the event changes, and plays the highlight of the slot won, which
/// its wheel steps.
class ItemGroup : public Sprite {
 public:
  static constexpr int TotalCount = 8;
  static constexpr double RADIUS = 130;

  explicit ItemGroup(Ref<AnimationPack> pack);
  ~ItemGroup() override;

  const Ref<TriggeredIcon>& icon(int slot) const {
    return icons_.at(static_cast<std::size_t>(slot));
  }
  const Ref<MovieClip>& effect() const { return effect_; }

  /// Starts the highlight on slot `index`, over the icons. Nothing without the clip.
  void playEffectbyIndex(int index);
  void advanceTime(double seconds);
  void removeEffect();

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void dress();
  void showBundle(int slot);

  Ref<AnimationPack> pack_;
  std::array<Ref<TriggeredIcon>, TotalCount> icons_;
  Ref<MovieClip> effect_;
};

}  // namespace pelor::ui::turntable
