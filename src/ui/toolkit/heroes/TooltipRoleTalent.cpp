/*
 * Fills a tooltip with a talent's properties and the conditions for its next level. onCreate
 * builds the fixed parts once, setItemInfo only stores the records, and updata writes them into
 * those parts. requirements works out the conditions as plain data, which showRequirements then
 * turns into coloured lines. A tap on the button is passed on to the callback given at
 * construction.
 */
#include "ui/toolkit/heroes/TooltipRoleTalent.h"

#include <iterator>

#include <fmt/format.h>

#include "engine/base/Numbers.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetRoleTalentGroupData.h"
#include "game/records/IntInt.h"
#include "game/records/Role.h"
#include "game/records/RoleTalent.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/ResizePool.h"
#include "ui/toolkit/icons/TalentIcon.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/panels/PropertyBox.h"
#include "ui/toolkit/panels/TitleBlock.h"

namespace pelor {
namespace {

constexpr int heroLevelsPerTalentLevel = 4;

std::vector<std::string> linesOf(const RoleTalent& talent) {
  std::vector<std::string> lines;
  for (const auto& property : talent.propList) {
    // The sign is always written: 5 reads "+5" and -3 reads "-3".
    const std::string gain = fmt::format("  {:+}", property->arg);
    lines.push_back(PropertyBox::propertyLine(property->iVal1, property->iVal2) +
                    Common::setColorToString(gain, AssetsPack::LABEL_GREEN));
  }
  return lines;
}

}  // namespace

TooltipRoleTalent::TooltipRoleTalent(Callback<void()> creatGetItemPane)
    : creatGetItemPane_(std::move(creatGetItemPane)) {}

TooltipRoleTalent::~TooltipRoleTalent() = default;

void TooltipRoleTalent::onCreate() {
  TooltipPanel::onCreate();
  const auto icon = make<TalentIcon>();
  icon->setScaleOff(1);
  title_ = content()->add<TitleBlock>(
      TitlePlace, LabelStyle{.filter = FilterType::Outline, .html = true}, icon);

  const auto column = content()->add<HorizontalLayoutDisplay>(PropertiesPlace, PropertyBox::Width);
  column->setGap(10);
  properties_ = column->add<PropertyBox>();
  column->add<GameLabel>(Lang::RoleFateNeedTitle(),
                         LabelStyle{.size = 18, .filter = FilterType::Outline});
  requirementBox_ = column->add<PropertyBox>();

  button_ = content()->add<GameButton>({.x = 27, .y = 300, .width = 200},
                                       Lang::RoleTalentUpLevel_Formula());
  button_->on(Event::Triggered, this, &TooltipRoleTalent::buttonClick);
}

// Nothing is redrawn here, so the panel goes on showing the former talent until updata is called.
void TooltipRoleTalent::setItemInfo(Ref<RoleTalent> talent, Ref<Role> role) {
  talent_ = std::move(talent);
  role_ = std::move(role);
}

void TooltipRoleTalent::updata() {
  // A talent that its sheet lacks shows nothing rather than stop halfway.
  const bool known = talent_ && talent_->modle;
  // Hiding the content also hides what an earlier talent left in it, and the return keeps the
  // calls below from reading a missing talent or sheet row.
  content()->setVisible(known);
  if (!known) return;

  const std::string level =
      Common::setColorToString(std::to_string(talent_->level()), AssetsPack::LABEL_YELLOW);
  title_->show(talent_, talent_->name(), Common::Substitute(Lang::RoleTalentLive(), level));
  properties_->setLines(linesOf(*talent_));
  showRequirements();
  if (talent_->isMaxLevel()) {
    button_->setEnabled(false);
    button_->setLabel(Lang::RoleTalentUpLevel_Max());
  }
}

// Lists what the next level needs, the hero's level first and then the talent before this one. It
// reads talent_ and its modle unchecked, so updata must have checked both.
std::vector<TooltipRoleTalent::Requirement> TooltipRoleTalent::requirements() const {
  // At the highest level a single line says so. Its progress stays empty and it counts as met.
  if (talent_->isMaxLevel()) return {{Lang::RoleTalentUpLevel_Max()}};

  std::vector<Requirement> list;
  const auto require = [&](std::string title, int reached, int needed) {
    // Reaching the needed figure exactly is enough: 12/12 is met, 11/12 is not.
    list.push_back({std::move(title), fmt::format("{}/{}", reached, needed), needed <= reached});
  };
  const int nextLevel = wrappingAdd(talent_->level(), 1);
  // An open talent at level 2 aims for level 3 and needs hero level 4 * 3 = 12, so a hero of level
  // 10 reads "10/12". A talent not yet open goes by the OpenLevel of its sheet instead. Without a
  // hero the reached level is 0.
  require(Lang::NeedRoleLevel(), role_ ? role_->level() : 0,
          talent_->open() ? wrappingMultiply(heroLevelsPerTalentLevel, nextLevel)
                          : talent_->modle->OpenLevel);
  // A prerequisite outside the tree, or without its row, is left out, as the tree leaves it.
  const int position = talent_->modle->FrontTalentPos;
  // Positions count from 1, so anything lower means no prerequisite, and position 1 is found at
  // index 0.
  if (!role_ || position < 1) return list;
  const auto& nodes = role_->roleTalentLists();
  if (position > std::ssize(nodes) || !nodes[position - 1]->modle) return list;
  const auto& front = nodes[position - 1];
  // The talent in front must already have the level that this one is to reach: going from 2 to 3
  // needs it at 3 or more.
  require(front->name() + ": ", front->level(), nextLevel);
  return list;
}

void TooltipRoleTalent::showRequirements() {
  const auto list = requirements();
  // Lines are kept between calls and only their number is adjusted, so the loop below sets title,
  // value and colour on each one; otherwise a reused line would keep the colour of its former
  // requirement.
  resizePool(requirementLines_, list.size(), [this] {
    return requirementBox_->add<TitleLabel>("", "",
                                            TitleLabelStyle{.filterType = FilterType::Shadow});
  });
  for (std::size_t i = 0; i < list.size(); ++i) {
    TitleLabel& line = *requirementLines_[i];
    line.setTitle(list[i].title);
    line.setValue(list[i].progress);
    line.restyle().valueColor = list[i].isMet ? AssetsPack::LABEL_GREEN : AssetsPack::LABEL_RED;
  }
}

void TooltipRoleTalent::buttonClick() {
  // Disabled before the callback runs, so a further tap cannot ask for the materials twice.
  button_->setEnabled(false);
  creatGetItemPane_();
}

void TooltipRoleTalent::onDispose() {
  // Dropping the callback releases whatever it has captured.
  creatGetItemPane_ = {};
  TooltipPanel::onDispose();
}

}  // namespace pelor
