/*
 * Stacks a button with the spell's picture, a lock, a covering image and a label, and fills them
 * from `setSpell`. What lies over the button is not touchable, so a tap reaches it and is passed
 * on to `callBackFun`.
 */
#include "ui/toolkit/icons/RoleSpellIcon.h"

#include <fmt/core.h>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/common/Colors.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {
namespace {

constexpr double side = 62;
constexpr int textSize = 16;

}  // namespace

RoleSpellIcon::RoleSpellIcon() : SpritePane(side, side) {}

RoleSpellIcon::~RoleSpellIcon() = default;

void RoleSpellIcon::onCreate() {
  SpritePane::onCreate();
  button_ = add<GameImageButton>();
  button_->on(Event::Triggered, this, [this] { callBackFun(); });
  lock_ = addChild({.visible = false, .touchable = false}, Res::getImage("spell/lock_icon"));
  addChild({.touchable = false}, Res::getImage("spell/spell_bg"));
  level_ = add<GameLabel>(
      {.x = 2, .y = 40, .touchable = false}, "",
      LabelStyle{.color = kWhite, .size = textSize, .filter = FilterType::Outline, .html = true});
}

void RoleSpellIcon::setSpell(const SpellData& spell) {
  // Stored before the label is filled, because `levelText` reads it from here.
  spell_ = spell;
  button_->setUrl(spell.url());
  lock_->setVisible(spell.isLock());
  level_->setText(spell.isLock() ? "" : levelText());
  if (isStartip_) {
    level_->place({.x = 0, .y = 60, .width = 64});
    level_->center();
  }
}

// Level 5 with 2 added gives "Lv5 +2", the second part in green. In the star tip the level is left
// out and the former bonus subtracted: 2 added, 1 of them before, gives " +1".
std::string RoleSpellIcon::levelText() const {
  const std::string level = isStartip_ ? "" : fmt::format("Lv{}", spell_->level());
  if (spell_->addLevel() <= 0) return level;
  const int bonus = spell_->addLevel() - (isStartip_ ? spell_->oldAddLevel() : 0);
  return level +
         Common::setColorToString(fmt::format(" +{}", bonus), AssetsPack::LABEL_GREEN, textSize);
}

void RoleSpellIcon::showUPallow() {
  addChild({.x = 40, .y = 32, .touchable = false}, Res::getImage("images/arrowup"));
}

void RoleSpellIcon::onDispose() {
  // Lets go of whatever the callback has captured once the icon is disposed.
  callBackFun.reset();
  SpritePane::onDispose();
}

}  // namespace pelor
