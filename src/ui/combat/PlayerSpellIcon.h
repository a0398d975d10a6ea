#pragma once

#include <optional>

#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor {
class BaseSpell;
class CommonScene;
class DelayedCall;
class Event;
class Image;
class MovieClip;
class ResLoadingGroup;
class RoleIcon;
class UnitData;
}  // namespace pelor

namespace pelor::ui::combat {

/// One button of the ultimate bar: a hero's portrait with its HP and MP bars. It lights up while
/// the hero's ultimate can be cast (full MP, a foe within the spell's reach, no silence or stun),
/// and, in the kinds where the player casts by hand, a tap then asks the simulator for the cast.
///
/// The button follows the unit it is bound to through the unit's own events. A death greys it and
/// unbinds it; a rebirth binds it again (`init`) with the revived unit. The readiness check runs
/// on the frame clock, so it goes on while the fight is paused. Disposing unbinds.
class PlayerSpellIcon : public SpriteButton {
 public:
  static constexpr double kWidth = 96;
  static constexpr double kHeight = 115;
  /// The bars' width at full value.
  static constexpr double kBarWidth = 70;
  /// The forbid bits that keep an ultimate from being cast: stuns, silences and the like.
  static constexpr int kBlockingForbidBits = 1 | 4 | 8 | 16 | 32;
  /// How often a hero at full MP looks for a foe in reach, in seconds of the frame clock.
  static constexpr double kCheckSeconds = 0.1;

  explicit PlayerSpellIcon(const Ref<CommonScene>& scene);

  double width() const override { return kWidth; }
  double height() const override { return kHeight; }

  /// Binds (or binds again) the button to a unit, and shows its state.
  void init(const Ref<UnitData>& ud);
  /// The bound unit; after a death, the one that died.
  const Ref<UnitData>& ud() const { return ud_; }

  bool isReady() const { return isReady_; }
  /// Whether a tap casts.
  bool isArmed() const { return isArmed_; }
  const Ref<BaseSpell>& spellInfo() const { return spell_; }
  const Ref<RoleIcon>& portrait() const { return portrait_; }
  /// Empty until their pictures have loaded.
  const Ref<Image>& hpBar() const { return hpBar_; }
  const Ref<Image>& mpBar() const { return mpBar_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void buildFace();
  void placeBars(const Ref<ResLoadingGroup>& group);
  void fillBars();
  void onHpChange();
  void onMpChange();
  void onDie();
  void unbind();

  /// Starts or stops the repeating check by the unit's MP.
  void updateReadiness();
  void check();
  /// The nearest living foe's distance along x, or none.
  std::optional<double> nearestFoe() const;
  void setReady(bool ready);
  void playGlow(const char* clipName);
  void removeGlow();
  void cast();
  static void offerForUltimateSteps(const Ref<PlayerSpellIcon>& button);
  void withdrawFromUltimateSteps();

  Weak<CommonScene> scene_;
  Ref<UnitData> ud_;
  Ref<BaseSpell> spell_;
  Ref<RoleIcon> portrait_;
  Ref<Image> hpBar_;
  Ref<Image> mpBar_;
  Ref<ResLoadingGroup> barGroup_;
  Ref<DelayedCall> check_;
  Ref<MovieClip> glow_;
  Ref<MovieClip> castClip_;
  bool isReady_ = false;
  bool isArmed_ = false;
  bool isBound_ = false;
};

}  // namespace pelor::ui::combat
