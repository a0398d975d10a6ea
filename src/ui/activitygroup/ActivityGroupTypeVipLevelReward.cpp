#include "ui/activitygroup/ActivityGroupTypeVipLevelReward.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::activitygroup {
namespace {

constexpr int topLevel = 9;
constexpr Rgb levelColor = 0xFF3C00;
constexpr Rgb textColor = 0xE9B500;

std::string vip(int level) {
  return Common::setColorToString("VIP" + std::to_string(level), levelColor, 18);
}

}  // namespace

void ActivityGroupTypeVipLevelReward::init(const Ref<ActivityGroupDB>& /*db*/) {
  const int level = Global::dataMgr()->playerVipLevel();
  if (level <= 0) return addBlock(60, 1, Block::LevelZero);
  if (level >= topLevel) return addBlock(60, level, Block::Own);
  addBlock(15, level, Block::Own);
  addBlock(130, level + 1, Block::Next);
}

void ActivityGroupTypeVipLevelReward::addBlock(double y, int level, Block block) {
  std::string text;
  switch (block) {
    case Block::Next:
      text = Common::Substitute(Lang::VipDaily_Next(), vip(level));
      break;
    case Block::LevelZero:
      text = Common::Substitute(Lang::VipDaily_First(), vip(level));
      break;
    case Block::Own:
      text = Common::Substitute(Lang::VipDaily_Own(), vip(level));
      break;
  }
  add<GameLabel>({.x = 30, .y = y}, text, LabelStyle{.color = textColor, .size = 18, .html = true});
  addChild({.x = 2, .y = y + 25, .width = 606, .height = 75},
           Res::getImage("classicon/geniusselectbg"));
  if (block == Block::Own) {
    add<GameButton>({.x = 488, .y = y + 47}, Lang::Receive())->setEnabled(false);
    return;
  }
  add<GameButton>({.x = 488, .y = y + 47}, Lang::Charge())->on(Event::Triggered, this, [] {
    Global::windowMgr()->open(WindowIds::WINDOW_VIP_LAYER);
  });
}

}  // namespace pelor::ui::activitygroup
