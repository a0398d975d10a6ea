#pragma once

#include "engine/base/Callback.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
class AnimationPack;
class Role;
}  // namespace pelor

namespace pelor::ui::talent {

/// A property kind offered by the change pane: its picture with its name under it. Its `arg`
/// holds the id.
class ProSprite : public SpriteButton {
 public:
  static constexpr double Width = 80;
  static constexpr double Height = 76;

  explicit ProSprite(int proId) : proId_(proId) {}
  int proId() const { return proId_; }

 protected:
  void onCreate() override;

 private:
  int proId_;
};

/// Turns one property of a talent into another kind for gold: every kind of the property sheet
/// but the talent's own three. A change reaches the hero whenever its reply comes; `call` then
/// plays it, if its owner is still there. One change is out at a time for the player, also from a
/// pane opened again meanwhile. The close button shows at once, the rest when the pack has come.
class TalentChangePane : public SpritePane {
 public:
  static constexpr double Width = 586;
  static constexpr double Height = 389;

  TalentChangePane(Ref<Role> role, int talentIndex, int proIndex, Callback<void()> call);
  ~TalentChangePane() override;

  /// The kinds offered, in sheet order; empty until the pack has come.
  std::vector<int> candidates() const;
  /// As a tap on a candidate: asks, and on OK pays and sends.
  void choose(int proId);

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void build(const Ref<AnimationPack>& amk);
  void send(int proId);

  Ref<Role> role_;
  int talentIndex_;
  int proIndex_;
  int cost_ = 0;
  Callback<void()> callBackFun_;
  std::vector<Ref<ProSprite>> sprites_;
  bool isBuilt_ = false;
};

}  // namespace pelor::ui::talent
