/*
 * Opens tooltips and small pop-ups one after another over an entered player and saves a picture of
 * each. A test enters first, with the player and heroes that its panes need, then repeats one pair
 * of steps: show a pane through showDefaultTooltip() or windows(), and call pictureAndClear(). The
 * panes get sample heroes and resources made on the spot, and empty callbacks where they ask for
 * one. Several tests share a hero between the player's band and the pane, so both show the same
 * state.
 */
#include <algorithm>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/model/heroes/GemDB.h"
#include "game/model/heroes/SpellData.h"
#include "game/records/ItemDB.h"
#include "game/records/LadderTeam.h"
#include "game/records/LifeDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/tour/Tour.h"
#include "ui/guild/EditorGuildMsg.h"
#include "ui/guild/GuildContributePane.h"
#include "ui/guild/GuildFind.h"
#include "ui/guild/GuildGiveItemPane.h"
#include "ui/guild/OpenCakeConfirmPane.h"
#include "ui/partner/AwakenPaneLayer.h"
#include "ui/partner/AwakenSucessPane.h"
#include "ui/partner/GemToolPane.h"
#include "ui/partner/PartnerGemPane.h"
#include "ui/partner/SpellTooltip.h"
#include "ui/player/CompteCode.h"
#include "ui/pvp/LadderTeamEffect.h"
#include "ui/signin/LoginRewardTip.h"
#include "ui/toolkit/life/LifeGambleToopTip.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/rewards/RewardPane.h"
#include "ui/toolkit/tooltips/DefaultTooltip.h"
#include "ui/toolkit/tooltips/ItemResIconToop.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/tooltips/PowerToolTip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

/// Draws what the pop-up stack shows, then clears it for the next.
class TooltipsTour : public Tour {
 protected:
  // Waits a moment so that the pane has time to open, and clears only after the picture is saved.
  // Without the clearing, the next pane would be drawn over this one.
  void pictureAndClear(std::string_view name) {
    advance(1);
    picture(name);
    PopUpManager::removeAll();
  }
};

// The tooltip that a tapped icon opens, of each kind: an item, a piece of equipment as a reward,
// silver and a hero.
TEST_P(TooltipsTour, TheTooltipsOfIcons) {
  enter();
  showDefaultTooltip(ItemDB::Item(1017));
  pictureAndClear("tooltip-item");
  // The same id 1017 as above, now inside a resource. create() takes the amount second and the
  // item's id third; silver and gold need no id.
  showDefaultTooltip(ResourceDB::create(Enums::eResourceType_Item, 1, 1017));
  pictureAndClear("tooltip-equipment");
  showDefaultTooltip(ResourceDB::create(Enums::eResourceType_Money, 48'300));
  pictureAndClear("tooltip-silver");
  showDefaultTooltip(sampleHero(maelis, 30, 7, 3));
  pictureAndClear("tooltip-hero");
}

TEST_P(TooltipsTour, CardsOfTheHallAndTheirRewards) {
  // A level's gift has taken the stamina past its maximum of 61: the card says it is full.
  auto ann = newPlayer();
  ann->Level = 2;
  // 74 is 13 above the maximum of 61. The fields are set before enter() takes the record.
  ann->Power = 74;
  ann->PowerUpdateTime = 0;
  enter(ann);
  windows()->toopTip(make<PowerToolTip>());
  pictureAndClear("tooltip-stamina");
  windows()->toopTip(make<MonsterTooltip>(sampleHero(brannoc, 12, 3, 2)));
  pictureAndClear("tooltip-monster");
  windows()->toopTip(make<RewardPane>(
      RecordList<ResourceDB>{ResourceDB::create(Enums::eResourceType_Gold, 30),
                             ResourceDB::create(Enums::eResourceType_Money, 5000),
                             ResourceDB::create(Enums::eResourceType_Item, 2, 22)}));
  pictureAndClear("tooltip-rewards");
  windows()->toopTip(make<ItemResIconToop>("Awakening stone", "Raises a hero's awakening."));
  pictureAndClear("tooltip-resource");
  windows()->toopTip(
      make<ui::signin::LoginRewardTip>(ResourceDB::create(Enums::eResourceType_Gold, 50), 3));
  pictureAndClear("tooltip-sign-in-reward");
}

TEST_P(TooltipsTour, PopUpsOfHeroesGuildAndCodes) {
  enter(newPlayer(), {sampleHero(maelis, 30, 7, 3)});
  // As a hero comes out of its awakening, with the new spell at level 1.
  const auto awakened = sampleHero(maelis, 90, 7, 11);
  // The level is appended, so the levels that sampleHero() gave keep their places.
  awakened->SpellLevels.push_back(1);
  windows()->toopTip(make<ui::partner::AwakenSucessPane>(awakened));
  pictureAndClear("heroes-awakened");
  // The callback is empty because the test draws the pane and clears it without tapping a button
  // in it.
  windows()->popUp(make<ui::guild::EditorGuildMsg>("Raid at dusk, bring potions.",
                                                   Callback<void(const std::string&)>{}));
  pictureAndClear("guild-notice-edit");
  windows()->popUp(make<ui::guild::GuildFind>(Callback<void(const RecordList<GuildDD>&)>{}));
  pictureAndClear("guild-find");
  windows()->toopTip(make<ui::guild::GuildContributePane>());
  pictureAndClear("guild-contribute");
  windows()->popUp(make<ui::guild::OpenCakeConfirmPane>(ui::guild::GuildGiveItemPane::CakeType));
  pictureAndClear("guild-cake");
  windows()->popUp(make<ui::player::CompteCode>());
  pictureAndClear("player-code");
}

TEST_P(TooltipsTour, TheHeroesSpellsGemsStonesAndLadderTeam) {
  // One hero object serves the player's band, the spell list and the gem pane, so the three agree
  // on its level and quality.
  const auto maelisAt40 = sampleHero(maelis, 40, 7, 4);
  enter(newPlayer(), {maelisAt40, sampleHero(brannoc, 30, 5, 3), sampleHero(tavi, 30, 5, 3)});
  const auto spells = SpellData::getSpellList(maelisAt40);
  // front() on an empty list is undefined behaviour, so the assertion ends the test before it gets
  // there. The gems below are guarded in the same way.
  ASSERT_FALSE(spells.empty());
  windows()->toopTip(make<ui::partner::SpellTooltip>(spells.front()));
  pictureAndClear("heroes-spell");
  // A passive, open from the purple quality, names the property that it adds to.
  const auto ofAPurpleMaelis = SpellData::getSpellList(sampleHero(maelis, 60, 7, 7));
  const auto passive =
      std::ranges::find(ofAPurpleMaelis, Enums::SpellUseType_passivity,
                        [](const SpellData& slot) { return slot.mode()->UseType; });
  // This must come before the isLock() check, which reads through the iterator and may not do so
  // at the end of the list.
  ASSERT_NE(passive, ofAPurpleMaelis.end());
  ASSERT_FALSE(passive->isLock());
  windows()->toopTip(make<ui::partner::SpellTooltip>(*passive));
  pictureAndClear("heroes-spell-passive");
  const auto gems = GemDB::getGemList(maelisAt40);
  ASSERT_FALSE(gems.empty());
  const auto gem = make<ui::partner::GemToolPane>();
  // The pane is filled with the gem's item and its hero before it goes on the stage.
  gem->show(gems.front()->needItem(), maelisAt40, {});
  windows()->toopTip(gem);
  pictureAndClear("heroes-gem");
  windows()->toopTip(make<LifeGambleToopTip>(LifeDB::create(302, 600)));
  pictureAndClear("life-stone-won");
  const auto team = make<LadderTeam>();
  team->Roles = {brannoc, maelis, tavi};
  const auto effect = make<ui::pvp::LadderTeamEffect>(team, Callback<void()>{});
  effect->setTargetY(200);
  windows()->popUp(effect, {.isModal = true});
  // Half the wait of pictureAndClear(), and nothing is cleared afterwards, as this is the last
  // picture of the test.
  advance(0.5);
  picture("pvp-ladder-team-effect");
}

// The instantiation of Tour does not reach fixtures derived from it, so without this line these
// tests would not run. The heights repeat the two in Tour.cpp, where saveTourPicture() names a
// picture "16x9" at 450 and "4x3" at other heights.
INSTANTIATE_TEST_SUITE_P(Screens, TooltipsTour, testing::Values(450, 600));

}  // namespace
}  // namespace pelor::test
