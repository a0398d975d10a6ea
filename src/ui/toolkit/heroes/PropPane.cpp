/*
 * Lists a hero's aptitudes and properties as rows of title and value. setRole marks the data
 * invalid; draw fills the rows in order through addRow, which reuses those of the last draw and
 * makes more when they run out, then hides the rest and measures the pane by the rows in use.
 * index_ counts the rows filled so far, so draw must start it at 0.
 */
#include "ui/toolkit/heroes/PropPane.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/PropConst.h"
#include "game/data/common/Colors.h"
#include "game/data/sheets/SheetPartnerStartAddInfoData.h"
#include "game/data/sheets/SheetPropTypeData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor {
namespace {

constexpr double rowX = 10;
constexpr double paneWidth = 200;

/// The properties with a row, in order: the four rates and the speed have none.
constexpr int shownProperties[] = {
    PropConst::UNIT_PROP_Strength,        PropConst::UNIT_PROP_Intelligence,
    PropConst::UNIT_PROP_Agility,         PropConst::UNIT_PROP_Stamina,
    PropConst::UNIT_PROP_MaxHp,           PropConst::UNIT_PROP_PhysicalAttack,
    PropConst::UNIT_PROP_PhysicalDefense, PropConst::UNIT_PROP_MagicAttack,
    PropConst::UNIT_PROP_MagicDefense,    PropConst::UNIT_PROP_CritRating,
    PropConst::UNIT_PROP_ResistRating,    PropConst::UNIT_PROP_HitRating,
    PropConst::UNIT_PROP_MissRating,      PropConst::UNIT_PROP_HpRegen,
    PropConst::UNIT_PROP_MpRegen,         PropConst::UNIT_PROP_MaxMp};

/// Properties not yet computed count as 0.
int at(const std::vector<int>& values, int id) {
  return id < std::ssize(values) ? values[id] : 0;
}

std::string valueText(const Role& hero, const Player* player, int id) {
  const int equipment = at(hero.EquipmentPropList, id);
  const int talents = at(hero.TalentPropList, id);
  // The total in PropList is split into its parts: 120 with 15 from equipment and 5 from talents
  // leaves 100, shown as 100 +15 +5. The player's achievements and designation are added to the
  // first number, so 10 from them makes it 110.
  int own = at(hero.PropList, id) - equipment - talents;
  if (player) own += at(player->achievementProp(), id) + at(player->designationProp(), id);
  std::string text = std::to_string(own);
  if (equipment != 0)
    text += Common::setColorToString(" +" + std::to_string(equipment), AssetsPack::LABEL_GREEN);
  if (talents != 0)
    text += Common::setColorToString(" +" + std::to_string(talents), AssetsPack::LABEL_BLUE);
  return text;
}

}  // namespace

PropPane::PropPane() = default;

PropPane::~PropPane() = default;

std::string PropPane::aptitudeText(int value) {
  // Shows hundredths to one decimal: 1255 becomes 125.5, rounds up to 126 and reads 12.6.
  return formatNumber(roundHalfUp(value / 10.0) / 10);
}

void PropPane::setRole(Ref<Role> role) {
  role_ = std::move(role);
  markInvalid(Invalid::Data);
}

void PropPane::draw() {
  if (!isInvalid(Invalid::Data) || !role_) return;
  index_ = 0;
  if (const auto aptitudes = role_->startAddInfo()) {
    addRow(Lang::Power3(), aptitudeText(aptitudes->Strength));
    addRow(Lang::Intellectual3(), aptitudeText(aptitudes->Intelligence));
    addRow(Lang::Agile3(), aptitudeText(aptitudes->Agility));
    addRow(Lang::Endurance3(), aptitudeText(aptitudes->Stamina));
  }
  const auto data = Global::dataMgr();
  // Without a player the rows still appear, with the hero's values alone.
  const auto player = data ? data->player() : nullptr;
  for (const int id : shownProperties) {
    const auto name = SheetPropTypeData::findByPK(id);
    addRow(name ? name->Name : "", valueText(*role_, player.get(), id));
  }
  // A hero without aptitudes fills 16 rows after one that filled 20; the last four are hidden, not
  // disposed, and addRow shows them again when needed.
  for (auto row = rows_.begin() + index_; row != rows_.end(); ++row) (*row)->setVisible(false);
  setMeasuredSize({paneWidth, RowHeight * index_});
}

void PropPane::addRow(const std::string& title, const std::string& value) {
  if (index_ == std::ssize(rows_)) {
    // A row gets its place from its index and keeps it, so rows must be filled from the first on.
    // isHtml is set for the coloured parts that valueText puts into the value.
    rows_.push_back(add<TitleLabel>({.x = rowX, .y = RowHeight * index_}, "", std::nullopt,
                                    TitleLabelStyle{.isHtml = true, .gap = 6}));
  }
  const auto& row = rows_[index_++];
  row->setVisible(true);
  row->setTitle(title);
  row->setValue(value);
}

}  // namespace pelor
