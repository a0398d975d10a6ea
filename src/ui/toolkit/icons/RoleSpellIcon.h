#pragma once

#include "game/model/heroes/SpellData.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {

class GameImageButton;
class GameLabel;

/// A spell slot's icon, with a lock, or with its level and what the hero's stars add to that.
class RoleSpellIcon : public SpritePane {
 public:
  RoleSpellIcon();
  ~RoleSpellIcon() override;

  const std::optional<SpellData>& spell() const { return spell_; }
  void setSpell(const SpellData& spell);
  /// From the next `setSpell` on, shows only what the last star has added, beneath the icon.
  void setStartip(bool isStartip) { isStartip_ = isStartip; }
  void showUPallow();

  /// Called for a tap.
  Callback<void()> callBackFun;

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  std::string levelText() const;

  std::optional<SpellData> spell_;
  bool isStartip_ = false;
  Ref<GameImageButton> button_;
  Ref<DisplayObject> lock_;
  Ref<GameLabel> level_;
};

}  // namespace pelor
