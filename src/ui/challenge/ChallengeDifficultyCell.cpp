/*
 * Builds one difficulty from the sheet row for its type and number: a picture button with a dark
 * strip across it that carries either the level needed or the stamina cost. The choice between the
 * two is made once, in onCreate, from the player's level at that moment. The cell starts no fight
 * itself; it passes a tap on to its owner as its own event.
 */
#include "ui/challenge/ChallengeDifficultyCell.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetDailyDifficultyActivityData.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/model/DataManager.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"

namespace pelor::ui::challenge {
namespace {

constexpr double stripY = 138;
constexpr double stripHeight = 32;
constexpr Rgb stripColor = 0x2A1A0E;
constexpr double stripAlpha = 0.7;
constexpr double costScale = 0.8;

}  // namespace

ChallengeDifficultyCell::ChallengeDifficultyCell(int type, int difficulty)
    : type_(type), difficulty_(difficulty) {}

ChallengeDifficultyCell::~ChallengeDifficultyCell() = default;

void ChallengeDifficultyCell::onCreate() {
  Sprite::onCreate();
  const auto row = SheetDailyDifficultyActivityData::findByType_Difficulty(type_, difficulty_);
  addChild({.touchable = false}, Res::getImage("challenge/difficulty_bg"));
  button_ = add<GameImageButton>({.x = 4, .y = 4});
  button_->setUrl("challenge/difficulty" + std::to_string(difficulty_));
  const int levelId = row ? row->LevelId : 0;
  // The level id is captured by value, so the handler does not need the sheet row again.
  button_->on(Event::Triggered, this, [this, levelId] { dispatch(Event::Triggered, levelId); });

  add<Quad>({.y = stripY, .alpha = stripAlpha, .touchable = false}, Width, stripHeight, stripColor);
  const int openLevel = row ? row->OpenLevel : 0;
  // A player exactly at the level may enter: with an OpenLevel of 30, level 29 is locked and level
  // 30 is not. A difficulty without a row is locked as well, with an empty text.
  if (!row || openLevel > Global::dataMgr()->playerLevel()) {
    button_->setEnabled(false);
    add<GameLabel>(
        {.y = stripY + 6, .width = Width, .touchable = false},
        row ? Common::Substitute(Lang::Talent_OpenLevel(), openLevel) : "",
        LabelStyle{
            .color = AssetsPack::LABEL_RED, .size = 14, .align = TextAlign::Center, .wrap = true});
    return;
  }
  const auto level = SheetDungeonLevelData::findByPK(levelId);
  // A combat level that is not in the sheet shows a cost of 0.
  const auto cost = add<ResIconLabel>(
      {.y = stripY + 4, .touchable = false},
      ResourceAmount{.type = Enums::eResourceType_Power, .count = level ? level->CostPower : 0});
  cost->setIconScale(costScale);
  cost->setCompareWithTotal(true);
  cost->setWidth(Width);
}

void ChallengeDifficultyCell::onDispose() {
  button_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::challenge
