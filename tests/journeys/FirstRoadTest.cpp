#include <gmock/gmock.h>

#include "engine/runtime/Http.h"
#include "game/data/DisplayData.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetLoginRewardData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Player.h"
#include "tests/support/journey/GuidedJourney.h"
#include "ui/combat/CombatUILayer.h"
#include "ui/combat/PlayerSpellIcon.h"
#include "ui/combatend/CombatSuccess.h"
#include "ui/gamble/FlyIconEffect.h"
#include "ui/level/LevelCell.h"
#include "ui/level/LevelFlagPane.h"
#include "ui/prompts/LevelUpTip.h"
#include "ui/recharge/VIPLayer.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/heroes/PartnerRewardEffect.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TextBgPane.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/toolkit/windows/WindowsPane.h"

namespace pelor::test {
namespace {

using ui::prompts::LevelUpTip;

/// The hero whom the first gold summons brings.
constexpr int skerry = 106;
/// The hero of the first purchase's gift, whom no summons of the guide brings.
constexpr int isra = 115;
constexpr int mapOfTheRealm = 13;
/// What each of the first levels costs when it is won.
constexpr int levelCost = 6;

/// A new player's first road, from the creation of the character to the second claimed task: the
/// opening fight and the guided summons and first level, the first task, the first purchase of gold
/// with its gift, and two more levels of the campaign up to level 4.
class FirstRoad : public testing::Test, public GuidedJourney {
 protected:
  Ref<LevelUpTip> levelUpTip() const {
    const auto tips = findAll<LevelUpTip>(stage.get());
    return tips.empty() ? nullptr : tips.back();
  }

  bool fightIsOn() const {
    return Global::sceneMgr()->sceneType() != Enums::SceneType_City &&
           Global::sceneMgr()->combatScene();
  }

  /// Notes, while the player goes on, what the level-up pop-up must never do.
  void watchTheLevelUps() {
    if (player()->Level != levelSeen) {
      levelSeen = player()->Level;
      powerBeforeTheRise = powerSeen;
    }
    powerSeen = player()->Power;
    if (!levelUpTip()) return;
    if (fightIsOn()) tipsOverAFight.push_back(player()->Level);
    if (step()) tipsUnderTheGuide.push_back(player()->Level);
  }

  /// Follows the guide, or goes on unguided, until the condition holds.
  void playUntil(const std::function<bool()>& condition) {
    followUntil([&] {
      watchTheLevelUps();
      return condition();
    });
  }

  /// Waits for the pop-up of the new level, checks what it says of the power, and closes it by its
  /// button. The level won, which brought the rise, cost its power with it.
  void closeTheLevelUp(int level) {
    waitUntil([&] {
      watchTheLevelUps();
      return levelUpTip() != nullptr;
    });
    wait(0.5);
    const auto texts = textsWithin(levelUpTip());
    const auto power = std::ranges::find(texts, Lang::Curr_Power());
    ASSERT_LT(std::distance(texts.begin(), power), std::ssize(texts) - 2);
    // What the pop-up calls the gain, the player has gained.
    const int gain = SheetRoleLevelData::findByPK(level)->AddPower;
    EXPECT_EQ(*std::next(power, 2), std::to_string(player()->Power.value())) << "level " << level;
    EXPECT_EQ(player()->Power, powerBeforeTheRise - levelCost + gain) << "level " << level;
    // And the power before is what the player held once the level was paid, before the rise.
    EXPECT_EQ(*std::next(power, 1), std::to_string(powerBeforeTheRise - levelCost))
        << "level " << level;
    EXPECT_EQ(player()->Level, level);
    tap(findAll<GameImageButton>(levelUpTip()).front());
    EXPECT_FALSE(levelUpTip()) << "level " << level;
  }

  /// Taps the town's glowing quest button, which leads to the elder and her tasks, and claims
  /// the one that is done.
  void claimTheTaskAtTheElder(const std::string& title) {
    tapPicture("hall/combat");
    waitUntil([&] { return windowIsOpen(WindowIds::WINDOW_TASK); });
    waitFor(title);
    wait(0.5);
    tapPicture("quest/getreward");
    waitFor("For " + title + " you receive:");
    tap("OK");
    wait(0.5);
  }

  /// Plays a level of the campaign from the town: the map, its flag, the line-up and the fight,
  /// casting each ultimate that is ready, and the victory. The countdown waits while the band
  /// waits for the tap onward.
  void playLevel(int level) {
    Global::sceneMgr()->MoveToNpc(mapOfTheRealm);
    waitUntil([&] { return windowIsOpen(WindowIds::WINDOW_LEVELLAYER); });
    wait(1);
    tap(flagOf(level));
    tapPictureOnceShown("combat/continue");
    tapPictureOnceShown("combatui/start_combat");
    // A line-up of fewer than five heroes asks first.
    wait(0.5);
    if (!fightIsOn() && shows(Lang::OK())) tap(Lang::OK());
    playUntil([&] {
      if (findAll<ui::combatend::CombatSuccess>(stage.get()).empty()) {
        castReadyUltimates();
        noteTheWaveCounter();
        return false;
      }
      return shows(Lang::Return());
    });
    wait(0.5);
    tap(Lang::Return());
    // Back on the map, or in town once a task is done.
    playUntil([&] { return inTown() || onTheMap(); });
  }

  void tapPictureOnceShown(std::string_view path) {
    waitUntil([&] {
      return std::ranges::count(findAll<GameImageButton>(stage.get()), path,
                                &GameImageButton::url) > 0;
    });
    wait(0.5);
    tapPicture(path);
  }

  /// The map may stand beneath a pop-up that has frozen it into a picture.
  bool onTheMap() const {
    return !fightIsOn() && !inTown() &&
           Global::windowMgr()->currentAction == WindowIds::WINDOW_LEVELLAYER;
  }

  void leaveTheMap() {
    if (!onTheMap()) return;
    wait(0.5);
    closeWindowByItsButton();
    waitUntil([&] { return inTown(); });
  }

  Ref<DisplayObject> flagOf(int level) const {
    for (const auto& cell : findAll<ui::level::LevelCell>(stage.get())) {
      for (const auto& flag : cell->flags()) {
        if (flag->level() == level && flag->isOnStage()) return flag;
      }
    }
    throw Error("no flag of level {}", level);
  }

  void castReadyUltimates() {
    for (const auto& icon : findAll<ui::combat::PlayerSpellIcon>(stage.get())) {
      if (icon->isReady()) stage.tap(icon->globalBounds().center());
    }
  }

  /// The wave counter shows a wave from the fight's first frame on.
  void noteTheWaveCounter() {
    const auto huds = findAll<ui::combat::CombatUILayer>(stage.get());
    if (huds.empty() || !huds[0]->waveLabel() || Global::sceneMgr()->levelId() <= 0) return;
    if (huds[0]->waveLabel()->text().empty()) ++framesWithoutAWave;
  }

  /// Buys the cheapest gold as a browser would pay for it.
  void buyGold() {
    Global::windowMgr()->open(WindowIds::WINDOW_VIP_LAYER);
    waitFor("180 gold");
    tap("180 gold");
    waitUntil([&] { return !runtime.application().openedAddresses.empty(); });
    bool paid = false;
    const auto transfer =
        HttpTransfer::fetch({.url = runtime.application().openedAddresses.back()},
                            {client.get(), [&](const HttpResponse&) { paid = true; }});
    waitUntil([&] { return paid; });
  }

  /// Taps the way out of the window that is shown.
  void closeWindowByItsButton() {
    const auto panes = findAll<WindowsPane>(stage.get());
    ASSERT_FALSE(panes.empty());
    const auto way = WayOut::find(*panes.back());
    ASSERT_TRUE(way);
    tap(way);
    wait(0.5);
  }

  int levelSeen = 0;
  int powerSeen = 0;
  int powerBeforeTheRise = 0;
  std::vector<int> tipsOverAFight;
  std::vector<int> tipsUnderTheGuide;
  int framesWithoutAWave = 0;
};

TEST_F(FirstRoad, ANewcomerGoesFromCreationToTheSecondClaimedTask) {
  enterAsNewcomer();

  // The opening fight, and the guide through the first summons.
  playUntil([&] { return shows("Let him run. Brightwater stands"); });
  playUntil([&] { return shows("OK") && !talks(); });
  tap("OK");
  playUntil([&] { return inTown() && talks(); });
  playUntil([&] { return windowIsOpen(WindowIds::WINDOW_GAMEBLEPARTNER); });
  // A free silver summons, then the free gold one, whose hero, a new one, shows in the summary
  // with the stars that it has.
  // The summary seen last is held, so that the next one, made after it went, can't take its
  // address and pass for it.
  std::vector<int> summaryStars;
  Ref<ui::gamble::FlyIconEffect> summarySeen;
  playUntil([&] {
    const auto summaries = findAll<ui::gamble::FlyIconEffect>(stage.get());
    if (!summaries.empty() && summaries[0]->okButton() && summaries[0] != summarySeen) {
      summarySeen = summaries[0];
      for (const auto& icon : findAll<RoleIcon>(summaries[0])) {
        if (const auto hero = refCast<IRole>(icon->data())) summaryStars.push_back(hero->star());
      }
    }
    return !windowIsOpen(WindowIds::WINDOW_GAMEBLEPARTNER) && inTown();
  });
  EXPECT_TRUE(Global::roleMgr()->getRoleById(skerry));
  ASSERT_FALSE(summaryStars.empty());
  EXPECT_EQ(summaryStars.back(), SheetPartnerInfoData::findByPK(skerry)->InitStarLevel);

  // The first level, where the guide leads; its level-up waits until the player is back in town.
  Global::sceneMgr()->MoveToNpc(mapOfTheRealm);
  playUntil([&] { return !inTown(); });
  playUntil([&] { return inTown() && !windowIsOpen(WindowIds::WINDOW_LEVELLAYER) && !step(); });
  closeTheLevelUp(2);

  // The guide's last word is of the first task, which the glowing quest button leads to.
  claimTheTaskAtTheElder("A New Arrival");
  EXPECT_TRUE(shows("Seasoned Traveller"));
  EXPECT_TRUE(shows("2/4"));
  closeWindowByItsButton();

  // The first purchase of gold: its gift comes over the VIP window, and holds a hero whom the
  // newcomer has not met yet.
  ASSERT_FALSE(Global::roleMgr()->getRoleById(isra));
  buyGold();
  waitFor(Lang::Gift_Bag2());
  EXPECT_TRUE(windowIsOpen(WindowIds::WINDOW_FIRST_RECHARGE_LAYER));
  EXPECT_THAT(findAll<ui::recharge::VIPLayer>(stage.get()), testing::IsEmpty());
  tap(Lang::Gift_Bag2());
  // The hero's pop-up comes over the summary of the gift, and greets her as new once she stands
  // there.
  waitUntil([&] {
    const auto reveals = findAll<PartnerRewardEffect>(stage.get());
    return !reveals.empty() && (reveals.back()->childByName("haverole") ||
                                reveals.back()->childByName("get_role_text"));
  });
  wait(1);
  const auto reveal = findAll<PartnerRewardEffect>(stage.get()).back();
  EXPECT_TRUE(reveal->childByName("get_role_text"));
  EXPECT_FALSE(reveal->childByName("haverole"));
  tap("OK");
  waitUntil([&] { return findAll<PartnerRewardEffect>(stage.get()).empty(); });
  EXPECT_TRUE(Global::roleMgr()->getRoleById(isra));
  tap("OK");
  wait(0.5);
  // The seventh day of logging in brings a hero too, and one whom the newcomer has not met by now.
  const auto seventhDay = SheetLoginRewardData::findByPK(7);
  ASSERT_TRUE(seventhDay);
  EXPECT_EQ(seventhDay->ResType, Enums::eResourceType_PARTNER);
  EXPECT_FALSE(Global::roleMgr()->getRoleById(seventhDay->ResId));

  // Two more levels, each with its level-up once the fight is left, the second to level 4.
  playLevel(2);
  closeTheLevelUp(3);
  leaveTheMap();
  playLevel(3);
  closeTheLevelUp(4);
  leaveTheMap();

  claimTheTaskAtTheElder("Seasoned Traveller");
  EXPECT_TRUE(shows("The First Battle"));

  EXPECT_THAT(tipsOverAFight, testing::IsEmpty());
  EXPECT_THAT(tipsUnderTheGuide, testing::IsEmpty());
  EXPECT_EQ(framesWithoutAWave, 0);
}

}  // namespace
}  // namespace pelor::test
