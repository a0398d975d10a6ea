/*
 * Shows what one star step has changed for a hero. onCreate rebuilds the hero one star lower, and
 * that copy and the present hero together feed the header and the four growth rows. From star six
 * a line of raised spells is added below, for which the constructor has already chosen the taller
 * size. The close callback is called from onDispose.
 */
#include "ui/prompts/PlayerStarTip.h"

#include "assets/res/Res.h"
#include "engine/base/Numbers.h"
#include "engine/display/Image.h"
#include "game/data/Lang.h"
#include "game/data/common/NumberText.h"
#include "game/data/sheets/SheetPartnerStarLevelInfoData.h"
#include "game/data/sheets/SheetPartnerStartAddInfoData.h"
#include "game/model/heroes/SpellData.h"
#include "game/records/Role.h"
#include "game/rules/GameUtil.h"
#include "ui/prompts/ComparisonLab.h"
#include "ui/prompts/HeroChange.h"
#include "ui/toolkit/icons/RoleSpellIcon.h"

namespace pelor::ui::prompts {
namespace {

constexpr int spellStar = 6;
constexpr double shortHeight = 300;
constexpr double tallHeight = 400;
constexpr double firstRow = 105;
constexpr Rgb tint = 0x640015;
constexpr double spellSpacing = 100;

/// A star step without a row grows nothing.
SheetPartnerStartAddInfoData growthOf(const Role& hero) {
  const auto row = hero.startAddInfo();
  return row ? *row : SheetPartnerStartAddInfoData{};
}

}  // namespace

// The base class is initialized before the members, so the height is read from the hero before it
// is moved into hero_. Star 5 gives a height of 300, star 6 gives 400. The hero must not be null.
PlayerStarTip::PlayerStarTip(Ref<Role> hero, Callback<void(bool)> closed)
    : ScaleDisplayObjectAnimatable(GrowthFrame::Width,
                                   hero->StarLevel >= spellStar ? tallHeight : shortHeight),
      hero_(std::move(hero)),
      closed_(std::move(closed)) {}

void PlayerStarTip::onCreate() {
  ScaleDisplayObjectAnimatable::onCreate();
  frame_.addBackground(height());
  frame_.addCloseButton();
  frame_.addGlow();
  frame_.addTitle("ui/xingjiets", "xingjiets");
  // Level and quality are the hero's present ones, so of the three only the star differs between
  // the two.
  const auto before = Role::RoleDB(hero_->RoleId, 1, hero_->Level,
                                   wrappingSubtract(hero_->StarLevel, 1), hero_->QualityLevel);
  addHeroChange(*this, before, hero_);
  addRows(before);
  if (hero_->StarLevel >= spellStar) addSpells();
}

void PlayerStarTip::addRows(const Ref<Role>& before) {
  const SheetPartnerStartAddInfoData old = growthOf(*before);
  const SheetPartnerStartAddInfoData now = growthOf(*hero_);
  const auto row = [&](int index, const std::string& name, int from, int to,
                       const std::string& gainName) {
    // Both growths are turned into points at the hero's present level before they are subtracted:
    // 130 points now against 100 before shows a gain of 30.
    const int gain = wrappingSubtract(GameUtil::propGrowToValue(to, hero_->Level),
                                      GameUtil::propGrowToValue(from, hero_->Level));
    frame_.addRow(index, firstRow, tint)
        ->init(name, Common::formatAptitude(from), Common::formatAptitude(to),
               gainName + std::to_string(gain));
  };
  row(0, Lang::Power2(), old.Strength, now.Strength, Lang::Power1());
  row(1, Lang::Intellectual2(), old.Intelligence, now.Intelligence, Lang::Intellectual1());
  row(2, Lang::Agile2(), old.Agility, now.Agility, Lang::Agile1());
  row(3, Lang::Endurance2(), old.Stamina, now.Stamina, Lang::Endurance1());
}

void PlayerStarTip::addSpells() {
  const auto spells = add<Sprite>({.x = 21, .y = 300});
  const auto step = SheetPartnerStarLevelInfoData::findByPK(hero_->StarLevel, hero_->StarExp);
  // Without a row for this star and experience the sprite stays empty and no icon is added.
  if (!step) return;
  const std::vector<SpellData> slots = SpellData::getSpellList(hero_);
  std::vector<int> raised;
  for (int slot = 1; slot < SpellData::AwakeningSlot; ++slot) {
    // Only slots whose spell level this step raises are kept, by their number counted from 1.
    if (step->addLvSpell(slot) > 0) raised.push_back(slot);
  }
  // Centres the icons: two of them take 200, and half of the remaining width goes to the left.
  const double left = (GrowthFrame::Width - spellSpacing * static_cast<double>(raised.size())) / 2;
  for (std::size_t i = 0; i < raised.size(); ++i) {
    const auto icon =
        spells->add<RoleSpellIcon>({.x = left + spellSpacing * static_cast<double>(i)});
    icon->showUPallow();
    icon->setStartip(true);
    // Slots count from 1 and the list from 0, so slot 3 reads entry 2; at() throws if the list is
    // too short.
    icon->setSpell(slots.at(raised[i] - 1));
  }
}

void PlayerStarTip::onDispose() {
  frame_.stop();
  closed_(false);
  closed_.reset();
  ScaleDisplayObjectAnimatable::onDispose();
}

}  // namespace pelor::ui::prompts
