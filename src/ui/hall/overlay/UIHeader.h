#pragma once

#include "engine/display/Sprite.h"

namespace pelor {
class GameLabel;
class PlayerIcon;
}  // namespace pelor

namespace pelor::ui::hall {

class PlayerExp;
class VipSprite;

/// The player's header in the hall's top left corner: portrait with level, name, experience and
/// VIP level. It builds itself when it first reaches the stage, and follows the player's
/// experience.
class UIHeader : public Sprite {
 public:
  const Ref<PlayerIcon>& head() const { return head_; }
  const Ref<PlayerExp>& exp() const { return exp_; }
  /// Empty in store-review mode.
  const Ref<VipSprite>& vip() const { return vip_; }

 protected:
  void onAddedToStage() override;
  void onDispose() override;

 private:
  void build();
  void update();

  Ref<PlayerIcon> head_;
  Ref<PlayerExp> exp_;
  Ref<VipSprite> vip_;
  bool isBuilt_ = false;
};

}  // namespace pelor::ui::hall
