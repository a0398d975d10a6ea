/*
 * Builds the tip for a quality step when it comes on stage. The header compares the hero with a
 * copy one quality lower, while the old life and combat score come from what the role manager
 * saved earlier, not from that copy. The block for a new spell is laid out before the title and
 * background, because its height decides the size of the tip. Disposal stops the frame and then
 * calls the close callback.
 */
#include "ui/prompts/UpgradeQuality.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"
#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/heroes/SpellData.h"
#include "game/records/Role.h"
#include "ui/prompts/ComparisonLab.h"
#include "ui/prompts/HeroChange.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/icons/RoleSpellIcon.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::prompts {
namespace {

constexpr double baseHeight = 220;
/// The height with a new spell, less the block's least height.
constexpr double skillHeight = 310;
constexpr double leastBlock = 90;
constexpr double firstRow = 105;
constexpr Rgb tint = 0x124100;
constexpr int closeAction = 56;
/// From this quality on, no quality unlocks a spell.
constexpr int lastSpellQuality = 11;
constexpr int maxHpProp = 5;

// The id is used directly as an index, so it must not be negative; one past the end of the list
// gives 0.
int propOf(const Role& hero, int id) {
  return id < std::ssize(hero.PropList) ? hero.PropList[id] : 0;
}

}  // namespace

UpgradeQuality::UpgradeQuality(Ref<Role> hero, Callback<void(bool)> closed)
    : ScaleDisplayObjectAnimatable(GrowthFrame::Width, baseHeight),
      hero_(std::move(hero)),
      closed_(std::move(closed)) {}

void UpgradeQuality::addToStageHandler() {
  Res::playSound("sound/ui/upgrade_quality");
  offerToGuide(frame_.addCloseButton(), {closeAction});

  const auto before = Role::RoleDB(hero_->RoleId, 1, hero_->Level, hero_->StarLevel,
                                   wrappingSubtract(hero_->QualityLevel, 1));
  // The copy takes the present spell levels, so that the header does not compare the hero with one
  // whose spells differ.
  before->SpellLevels = hero_->SpellLevels;
  addHeroChange(*this, before, hero_);

  const RoleManager& heroes = *Global::roleMgr();
  frame_.addRow(0, firstRow, tint)
      ->init(Lang::Life(), std::to_string(heroes.saveRoleExcludeEquipmentMaxHp()),
             std::to_string(propOf(*hero_, maxHpProp)));
  frame_.addRow(1, firstRow, tint)
      ->init(Lang::Arena_Capacity(), std::to_string(heroes.saveRoleExcludeEquipmentCombatScore()),
             std::to_string(hero_->CombatScore.value()));

  if (const double block = addNewSkill(); block > 0) {
    // A block of 90 makes the tip 310 high and one of 120 makes it 340. Without a block the height
    // stays at 220.
    setReportedSize({GrowthFrame::Width, skillHeight + block - leastBlock});
  }
  frame_.addGlow();
  frame_.addTitle("ui/jinghuacg", "jinghuacg", true);
  // Needs the final height, so it comes after the size has been reported.
  frame_.addBackground(height());
  ScaleDisplayObjectAnimatable::addToStageHandler();
}

double UpgradeQuality::addNewSkill() {
  if (hero_->QualityLevel >= lastSpellQuality) return 0;
  const auto skill = SpellData::getQualitySpell(hero_);
  // Leaves before anything is added, so that a return of 0 also means that nothing was drawn.
  if (!skill || skill->isLock() || !skill->mode()) return 0;

  const auto band = Res::getImage("images/hook_bg");
  // Added first so that the band lies under the icon and the labels; its height is set once the
  // text has been measured.
  addChild({.x = 30, .y = 200, .width = 380}, band)->setColor(tint);
  const auto icon = add<RoleSpellIcon>({.x = 40, .y = 214, .touchable = false});
  icon->setSpell(*skill);
  add<GameLabel>({.x = 115, .y = 210}, Lang::New_Skill() + skill->mode()->Name,
                 LabelStyle{.color = 0xE9B500});
  const auto description =
      add<GameLabel>({.x = 115, .y = 236, .width = 250},
                     replaceAll(skill->mode()->desc, "\\n", "\n"), LabelStyle{.wrap = true});
  description->validate();
  // A description 60 high gives a block of 110; one 30 high would give 80 and is raised to 90.
  const double block = std::max(leastBlock, description->height() + 50);
  band->setHeight(block);
  return block;
}

void UpgradeQuality::onDispose() {
  frame_.stop();
  closed_(true);
  closed_.reset();
  ScaleDisplayObjectAnimatable::onDispose();
}

}  // namespace pelor::ui::prompts
