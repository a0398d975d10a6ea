/*
 * Fills a celebration pop-up with five old-to-new rows: four properties read from the mount
 * property sheet, then the combat score that the role manager gives for each level. onCreate plays
 * the sound, adds the frame's parts and then the rows, working from the two levels stored at
 * construction. On disposal the frame is stopped before the base class takes over.
 */
#include "ui/prompts/MountLevelUpTip.h"

#include "assets/res/Res.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetMountPropData.h"
#include "game/model/heroes/RoleManager.h"
#include "ui/prompts/ComparisonLab.h"

namespace pelor::ui::prompts {
namespace {

constexpr double tipHeight = 315;
constexpr double firstRow = 55;
constexpr Rgb tint = 0x640015;

/// What the first row of the property at the mount level adds; 0 without one.
int propertyAt(int mountLevel, int propId) {
  for (const auto row : SheetMountPropData::findByMountId(mountLevel)) {
    if (row->PropId == propId) return row->PropValue;
  }
  return 0;
}

}  // namespace

MountLevelUpTip::MountLevelUpTip(int oldLevel, int newLevel)
    : SpritePane(GrowthFrame::Width, tipHeight), oldLevel_(oldLevel), newLevel_(newLevel) {}

void MountLevelUpTip::onCreate() {
  SpritePane::onCreate();
  Res::playSound("sound/ui/mount");
  frame_.addBackground(tipHeight);
  frame_.addCloseButton();
  frame_.addGlow();
  frame_.addTitle("ui/jinghuacg", "jinghuacg");

  const auto row = [&](int index, const std::string& name, int from, int to) {
    frame_.addRow(index, firstRow, tint)->init(name, std::to_string(from), std::to_string(to));
  };
  const std::string names[] = {Lang::Power(), Lang::Intellectual(), Lang::Agile(),
                               Lang::Endurance()};
  // Property ids count from 1, but rows and names count from 0: id 3 reads names[2] and lands in
  // row 2. The score follows in row 4.
  for (int prop = 1; prop <= 4; ++prop) {
    row(prop - 1, names[prop - 1], propertyAt(oldLevel_, prop), propertyAt(newLevel_, prop));
  }
  const auto& heroes = *Global::roleMgr();
  row(4, Lang::Arena_Capacity(), heroes.getMountCombatByLevel(oldLevel_),
      heroes.getMountCombatByLevel(newLevel_));
}

void MountLevelUpTip::onDispose() {
  frame_.stop();
  SpritePane::onDispose();
}

}  // namespace pelor::ui::prompts
