#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/display/Animatable.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
class AnimationPack;
class DrawArc;
class GameButton;
class Image;
class MovieClip;
class Role;
class TalentProp;
}  // namespace pelor

namespace pelor::ui::talent {

class PropNameLable;

/// One property of one talent as a ring filled to its share of the limit, with its name strip and
/// a button. While it plays clips it is on the per-frame clock, and it announces
/// `Updata_TanlentState` on itself each time it joins or leaves it; a full property's clip loops,
/// so such a unit stays on the clock.
class TalentPracticeProgress : public SpritePane, public Animatable {
 public:
  static constexpr double Width = 150;
  static constexpr double Height = 200;
  /// The ring's centre.
  static constexpr double CentreX = 75;
  static constexpr double CentreY = 68;

  TalentPracticeProgress(Ref<Role> role, int talentIndex, int proIndex, Ref<AnimationPack> amk);
  ~TalentPracticeProgress() override;

  /// Called with the property index when the button is tapped.
  Callback<void(int)> strengtheningFun;

  /// The property shown; null when the hero no longer has it.
  Ref<TalentProp> pro() const;
  /// Redraws ring, strip and picture from the property, and starts or stops the "full" loop.
  virtual void update();
  void advanceTime(double seconds) override;
  bool isRunIng() const { return isRunIng_; }

  int proIndex() const { return proIndex_; }
  const Ref<GameButton>& button() const { return strengtheningBtn_; }
  const Ref<PropNameLable>& propName() const { return propName_; }
  double fraction() const { return runMaxTarget_; }
  bool playsFull() const { return fullMc_ != nullptr; }

 protected:
  void onCreate() override;
  void onDispose() override;

  virtual void init();
  void playerFullAm();
  void addMc(const Ref<MovieClip>& clip);
  void removeMc(const Ref<MovieClip>& clip);
  virtual void addToClock();
  virtual void removeFromClock();
  virtual void triggeredHandler();
  /// A clip of the pack centred on the ring, without touches; empty when the pack lacks it.
  Ref<MovieClip> ringClip(const std::string& name) const;

  const Ref<Role>& role() const { return role_; }
  int talentIndex() const { return talentIndex_; }
  const Ref<AnimationPack>& amk() const { return amk_; }
  const Ref<DrawArc>& progressbar() const { return progressbar_; }
  bool hasClips() const { return !movieClipList_.empty(); }
  double runMaxTarget_ = 0;

 private:
  Ref<Role> role_;
  int talentIndex_;
  int proIndex_;
  Ref<AnimationPack> amk_;
  Ref<DrawArc> progressbar_;
  Ref<PropNameLable> propName_;
  Ref<GameButton> strengtheningBtn_;
  Ref<Image> propIcon_;
  std::vector<Ref<MovieClip>> movieClipList_;
  Ref<MovieClip> fullMc_;
  bool isRunIng_ = false;
};

}  // namespace pelor::ui::talent
