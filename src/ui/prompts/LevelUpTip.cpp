#include "ui/prompts/LevelUpTip.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/prompts/ComparisonLab.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/GuideTargets.h"

namespace pelor::ui::prompts {
namespace {

constexpr double tipHeight = 270;
constexpr double firstRow = 70;
constexpr Rgb tint = 0x1A3F71;
constexpr int closeAction = 109;

/// A level without a row counts as one that gives nothing.
SheetRoleLevelData levelRow(int level) {
  const auto row = SheetRoleLevelData::findByPK(level);
  return row ? *row : SheetRoleLevelData{.Level = level};
}

/// The stamina that every level of the rise brought, so that a rise of several levels at once
/// starts from the stamina the player had before it. Walks the sheet, not the span of levels, which
/// comes from the server.
int powerGained(int oldLevel, int newLevel) {
  int gained = 0;
  for (const auto row : SheetRoleLevelData::getDatas()) {
    if (row->Level > oldLevel && row->Level <= newLevel)
      gained = wrappingAdd(gained, row->AddPower);
  }
  return gained;
}

}  // namespace

LevelUpTip::LevelUpTip(int oldLevel, int newLevel)
    : ScaleDisplayObjectAnimatable(GrowthFrame::Width, tipHeight),
      oldLevel_(oldLevel),
      newLevel_(newLevel) {}

void LevelUpTip::addToStageHandler() {
  const SheetRoleLevelData before = levelRow(oldLevel_);
  const SheetRoleLevelData after = levelRow(newLevel_);
  const int power = Global::dataMgr()->player()->Power;
  frame_.addBackground(tipHeight);
  offerToGuide(frame_.addCloseButton(), {closeAction});
  frame_.addGlow();
  frame_.addTitle("ui/zhanduisj", "zhanduisj");

  const auto row = [&](int index, const std::string& name, int from, int to) {
    frame_.addRow(index, firstRow, tint)
        ->init(name, std::to_string(from), std::to_string(to), "", true);
  };
  row(0, Lang::Crop_Level(), oldLevel_, newLevel_);
  // A player who holds less than the rise brought, as when a server skipped levels without their
  // stamina, had none before it, never less.
  row(1, Lang::Curr_Power(),
      std::max(0, wrappingSubtract(power, powerGained(oldLevel_, newLevel_))), power);
  row(2, Lang::Power_Full_Value(), before.MaxPower, after.MaxPower);
  row(3, Lang::Hero_Level_Max_Value(), before.PartnerLevel, after.PartnerLevel);
  ScaleDisplayObjectAnimatable::addToStageHandler();
}

void LevelUpTip::onDispose() {
  frame_.stop();
  ScaleDisplayObjectAnimatable::onDispose();
}

}  // namespace pelor::ui::prompts
