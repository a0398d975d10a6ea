#pragma once

#include "ui/toolkit/common/LatestLoad.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {

class DelayedCall;
class MovieClip;
class ResourceDB;
class Role;
class Tween;

/// The full-screen pop-up that presents a hero just received: a card flies in, the screen flashes,
/// and the hero stands there. It starts once its art has loaded, and changes nothing in the model.
/// Without its art it shows the hero's card and OK alone; for a hero that the sheets lack it closes
/// at once, as after OK. Callers that reveal several heroes make one each: they stack.
class PartnerRewardEffect : public SpritePane {
 public:
  /// A negative amount in `res` means a hero already owned, which became soul stones. `call` runs
  /// when the player taps OK. The card flies from `point`, in the pop-up's own coordinates.
  PartnerRewardEffect(Ref<ResourceDB> res, StrongCallback<void()> call, Point point);
  ~PartnerRewardEffect() override;

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  // The steps of the presentation, in order.
  void throwCard(const Ref<AnimationPack>& pack);
  void showPlainly();
  void showCard();
  void endFlash();
  void dropFlyingCard();
  void showHero();
  void addOkButton();
  void close();

  void addCard();
  void addCaption();
  Tween& fadeIn(const Placement& place, const Ref<MovieClip>& clip);

  Ref<ResourceDB> res_;
  StrongCallback<void()> callFun_;
  Point point_;
  Ref<Role> role_;
  LatestLoad load_;
  Ref<AnimationPack> ank_;
  Ref<DisplayObject> flyingCard_;
  Ref<DisplayObject> flash_;
  Ref<DelayedCall> patience_;
};

}  // namespace pelor
