/*
 * Shows one dungeon bonus as a line of text, with an item icon if it is a drop, and a button that
 * opens the level. commitData handles a change between the two kinds, so one cell can serve
 * different items in turn. The button reads the item when it is tapped, not when it is built.
 */
#include "ui/activitygroup/ActivityAddDungeonCell.h"

#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/model/DataManager.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "ui/activitygroup/ActivityContentCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::activitygroup {
namespace {

constexpr int normalLevel = 1;
constexpr int eliteLevel = 2;
constexpr Rgb textColor = 0xE9B500;

}  // namespace

void ActivityAddDungeonCell::initialize() {
  setSize(Width, Height);
  text_ = add<GameLabel>({.y = 35}, "", LabelStyle{.color = textColor, .size = 18});
  add<GameButton>({.x = 473, .y = 30}, Lang::Go_Now())
      ->on(Event::Triggered, this, &ActivityAddDungeonCell::goToLevel);
}

void ActivityAddDungeonCell::commitData() {
  showRowBand(*this, background_, index() % 2 == 0, Width, Height);
  const DungeonBonus& bonus = *item();
  const std::string name = bonus.level ? bonus.level->Name : "";
  if (!bonus.drop) {
    // A cell that showed a drop before still has its icon, which must go before the text moves
    // left from 140 to 20 into its place.
    disposeAndReset(icon_);
    text_->place({.x = 20});
    text_->setText(Common::Substitute(Lang::AddDungeon_DoubleExp(), name));
    return;
  }
  if (!icon_) icon_ = add<TriggeredIcon>({.x = 15, .y = 10});
  icon_->setData(
      ResourceDB::create(bonus.drop->rewardType, bonus.drop->RewardNum, bonus.drop->RewardId));
  text_->place({.x = 140});
  text_->setText(Common::Substitute(Lang::AddDungeon_Drop(), name));
}

void ActivityAddDungeonCell::goToLevel() {
  // Without an item, or with one that has no level, the tap does nothing.
  const auto level = item() ? item()->level : Row<SheetDungeonLevelData>();
  if (!level) return;
  const auto& player = *Global::dataMgr()->player();
  const auto windows = Global::windowMgr();
  if (level->Type == normalLevel) {
    // The level's own ID is enough: with a maximum of 12, level 12 opens and level 13 only brings
    // the message. This relies on IDs rising in the order in which levels open.
    if (player.MaxNormalDungeonId < level->ID)
      return windows->showMsg(Common::Substitute(Lang::AddDungeon_NotOpen(), level->Name));
  } else if (level->Type == eliteLevel) {
    // The elite toast names no level.
    if (player.MaxEliteDungeonId < level->ID) return windows->showMsg(Lang::Not_Open1());
  } else {
    // A level of any other type has no maximum to compare with, so it is not opened.
    return;
  }
  windows->open(WindowIds::WINDOW_LEVELLAYER,
                make<LevelWindowData>(level->ID, LevelWindowData::PLAY_ANIMATION),
                {{WindowIds::WINDOW_WONDERFULACTIVITY_LAYER}});
}

}  // namespace pelor::ui::activitygroup
