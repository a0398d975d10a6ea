#include <algorithm>
#include <functional>
#include <vector>

#include <gmock/gmock.h>

#include "engine/display/text/TextField.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/LevelWin.h"
#include "tests/support/journey/LineUps.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Fights.h"
#include "ui/challenge/BossChallengeLayer.h"
#include "ui/challenge/BossIcon.h"
#include "ui/challenge/ChallengeCell.h"
#include "ui/challenge/ChallengeClassificationLayer.h"
#include "ui/challenge/ChallengeDetailPane.h"
#include "ui/challenge/ChallengeDifficultyCell.h"
#include "ui/challenge/ChallengeDifficultyPane.h"
#include "ui/challenge/ChallengeLayer.h"
#include "ui/combat/CombatUILayer.h"
#include "ui/combat/PlayerSpellIcon.h"
#include "ui/combatend/CombatFail.h"
#include "ui/combatend/CombatSuccess.h"
#include "ui/combatend/DamageDetailCell.h"
#include "ui/combatend/ExperienceReel.h"
#include "ui/formation/FormationLayer.h"
#include "ui/formation/RoleIconCell.h"
#include "ui/root/Game.h"
#include "ui/scene/battle/BossChallengeUI.h"
#include "ui/scene/battle/CombatScene.h"
#include "ui/scene/combat/CombatManager.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/text/DamageValueBase.h"
#include "ui/scene/text/DamageValueRole.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/counters/GameTimeCtl.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/NameLable.h"
#include "ui/toolkit/labels/TextBgPane.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowsPane.h"

namespace pelor::test {
namespace {

using namespace ui::challenge;

class Challenges : public testing::Test, public Journey {
 protected:
  template <class T>
  std::vector<Ref<T>> shown() const {
    return findAll<T>(stage.get());
  }
  template <class T>
  Ref<T> one() const {
    const auto found = shown<T>();
    return found.empty() ? nullptr : found.back();
  }
  bool inTown() const { return Global::sceneMgr()->sceneType() == Enums::SceneType_City; }

  /// The hall's challenge button: the hub once the mines are open, else the daily trials.
  void tapChallengeButton() {
    waitUntil([&] { return inTown(); });
    wait(0.5);
    tapPicture("hall/103");
    wait(0.5);
  }

  Ref<ChallengeCell> cardOf(int type) {
    const auto layer = one<ChallengeLayer>();
    if (!layer) return nullptr;
    const auto& items = layer->list()->dataProvider();
    for (int i = 0; i < items.length(); ++i) {
      if (items.itemAt(i).as<ChallengeRow>()->ID != type) continue;
      layer->list()->scrollToDisplayIndex(i);
      wait(0.5);
      return refCast<ChallengeCell>(layer->list()->rowAt(i));
    }
    return nullptr;
  }

  /// The heroes of a line-up, by role id, as it opened and as it started, and the heroes of the
  /// player's saved line-up of its kind as it opened.
  struct LineUp {
    std::vector<int> opened;
    std::vector<int> started;
    std::vector<int> saved;
  };

  /// Fills an empty line-up with the first five heroes listed and starts; says which heroes stood
  /// in the line-up as it opened and as it started. With `trade`, a line-up that opened with heroes
  /// sends them down and takes the first five listed instead.
  LineUp startFormation(bool trade = false) {
    waitUntil([&] { return one<ui::formation::FormationLayer>() != nullptr; });
    wait(0.5);
    const auto formation = one<ui::formation::FormationLayer>();
    LineUp lineUp{.opened = standing(*formation), .saved = savedFor(*formation)};
    const auto heroes = findAll<ui::formation::RoleIconCell>(formation);
    if (lineUp.opened.empty() || trade) {
      clearLineUp(*this, *formation);
      for (std::size_t i = 0; i < std::min<std::size_t>(5, heroes.size()); ++i) tap(heroes[i]);
    }
    lineUp.started = standing(*formation);
    tap(formation->startButton());
    wait(0.5);
    if (one<ui::formation::FormationLayer>() && shows("OK")) tap("OK");
    return lineUp;
  }

  /// Plays the fight, handed over to play itself, until `over` holds.
  void playTheFight(const std::function<bool()>& over) {
    waitUntil([&] { return Global::sceneMgr()->combatScene() != nullptr; });
    bool isAuto = false;
    for (int second = 0; second < 400 && !over(); ++second) {
      wait(1);
      for (const char* go : {"combat/continue", "combatui/start_combat"}) {
        if (std::ranges::count(shown<GameImageButton>(), go, &GameImageButton::url) > 0)
          tapPicture(go);
      }
      // The fight plays itself once the player hands it over.
      if (!isAuto && std::ranges::count(shown<GameImageButton>(), "combat/trusteeship",
                                        &GameImageButton::url) > 0) {
        tapPicture("combat/trusteeship");
        isAuto = true;
      }
    }
  }

  /// Plays the fight to its result, where `atTheResult` may look before Return leaves it.
  void winTheFight(const std::function<void()>& atTheResult = {}) {
    playTheFight([&] { return shows("Return"); });
    waitFor("Return");
    if (atTheResult) atTheResult();
    tap("Return");
    // Leaving the fight reopens the window that led into it.
    wait(2);
  }

  /// Plays the fight to its defeat, and leaves it.
  void loseTheFight() {
    playTheFight([&] { return one<ui::combatend::CombatFail>() != nullptr; });
    waitUntil([&] { return one<ui::combatend::CombatFail>() != nullptr; });
    EXPECT_FALSE(one<ui::combatend::CombatSuccess>());
    tap(Lang::OK());
    wait(2);
  }

  /// Closes the window shown, then walks back to one of the hub's pictures from the town.
  void reopenFromHub(std::string_view picture) {
    const auto pane = findAll<ui::Game>(stage.get()).at(0)->windowsPane();
    const auto buttons = findAll<GameImageButton>(pane);
    const auto close = std::ranges::find_if(buttons, [&](const auto& button) {
      return button->parent() == Ref<Sprite>(pane) && button->url().empty();
    });
    ASSERT_NE(close, buttons.end()) << "the window has no close button";
    stage.tap(*close);
    wait(1);
    tapChallengeButton();
    waitUntil([&] { return one<ChallengeClassificationLayer>() != nullptr; });
    tapPicture(picture);
    wait(1);
  }

  void chooseDifficulty(int difficulty) {
    waitUntil([&] { return one<ChallengeDifficultyPane>() != nullptr; });
    wait(0.5);
    tap(one<ChallengeDifficultyPane>()->cells().at(difficulty - 1)->button());
  }
};

TEST_F(Challenges, ANewcomerGoesStraightToTheDailyTrialsAndWinsTheFirstOne) {
  enterAsNewcomer();
  tapChallengeButton();
  waitUntil([&] { return one<ChallengeLayer>() != nullptr; });
  EXPECT_FALSE(one<ChallengeClassificationLayer>());
  EXPECT_TRUE(shows("Daily Trials"));

  const auto card = cardOf(1);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->status()->text(), "Tries today: 2");
  tap(card);
  waitUntil([&] { return one<ChallengeDetailPane>() != nullptr; });
  EXPECT_TRUE(shows("Drops:"));
  stage.tap({10, 10});
  wait(0.5);

  tap(card->enterButton());
  chooseDifficulty(1);
  startFormation();
  waitUntil([&] { return Global::sceneMgr()->sceneType() == Enums::SceneType_Exp; });
  EXPECT_EQ(Global::sceneMgr()->levelId(), 31001);
  winTheFight();
  waitUntil([&] { return one<ChallengeLayer>() != nullptr; });
  EXPECT_EQ(cardOf(1)->status()->text(), "Tries today: 1");
}

TEST_F(Challenges, AVeteranWinsATrialTwiceAndThenHasNoTriesLeft) {
  enterAsVeteran();
  tapChallengeButton();
  waitUntil([&] { return one<ChallengeClassificationLayer>() != nullptr; });
  tapPicture("challenge/challenge");
  waitUntil([&] { return one<ChallengeLayer>() != nullptr; });

  // The first opens with the veteran's saved line-up of the trial's kind; one hero traded for
  // another, the next opens with the heroes who fought the first.
  std::vector<int> fought;
  for (const char* left : {"Tries today: 1", "No tries left today"}) {
    tap(cardOf(1)->enterButton());
    chooseDifficulty(1);
    const bool first = fought.empty();
    const LineUp lineUp = startFormation(first);
    if (first) {
      EXPECT_EQ(lineUp.saved.size(), 5u);
      EXPECT_EQ(lineUp.opened, lineUp.saved);
      EXPECT_EQ(lineUp.started.size(), 5u);
      EXPECT_NE(lineUp.started, lineUp.opened);
    } else {
      EXPECT_EQ(lineUp.opened, fought);
      EXPECT_EQ(lineUp.saved, fought);
    }
    fought = lineUp.started;
    winTheFight();
    waitUntil([&] { return one<ChallengeLayer>() != nullptr; });
    EXPECT_EQ(cardOf(1)->status()->text(), left);
  }
  EXPECT_EQ(Global::dataMgr()->getDailyActivityCombatRemainTimes(1), 0);
  // Without a ticket Enter says so; with one it still leads on.
  const int tickets = Global::dataMgr()->getDailyActivityCombatItemCound(1);
  if (tickets > 0) sandbox.game->act("heroes.give", {"279", std::to_string(-tickets)});
  wait(0.5);
  tap(cardOf(1)->enterButton());
  EXPECT_TRUE(shows("No tries left today"));
  EXPECT_FALSE(one<ChallengeDifficultyPane>());
  sandbox.game->act("heroes.give", {"279", "1"});
  wait(0.5);
  tap(cardOf(1)->enterButton());
  waitUntil([&] { return one<ChallengeDifficultyPane>() != nullptr; });
  tap(one<ChallengeDifficultyPane>()->closeButton());

  // A counter of more fights than the day has: no negative count, nothing thrown.
  sandbox.game->act("challenges.counter", {"2", "3"});
  wait(0.5);
  reopenFromHub("challenge/challenge");
  waitUntil([&] { return one<ChallengeLayer>() != nullptr; });
  const auto ruins = cardOf(2);
  ASSERT_TRUE(ruins);
  EXPECT_EQ(ruins->status()->text(), "No tries left today");
}

TEST_F(Challenges, TheVeteranFightsTheBossOfTheDayAndSeesWhoComesNext) {
  // The player enters at two in the morning.
  reachLogin();
  const auto at = Common::localTime(double(sandbox.game->world.nowMillis()));
  const int minutes = ((24 + 2 - at.hour) % 24) * 60 - at.minute;
  sandbox.game->advance(std::chrono::minutes(minutes));
  enterAsVeteran();
  sandbox.game->act("challenges.boss", {"9"});
  tapChallengeButton();
  waitUntil([&] { return one<ChallengeClassificationLayer>() != nullptr; });
  tapPicture("challenge/challenge_boss");
  waitUntil([&] { return one<BossChallengeLayer>() != nullptr; });
  wait(1);
  auto boss = one<BossChallengeLayer>();
  ASSERT_TRUE(boss->boss());
  EXPECT_EQ(boss->boss()->ID, 9);
  EXPECT_THAT(boss->timeLeft()->timeLab()->value(), testing::StartsWith("01:5"));
  EXPECT_EQ(boss->tries()->timeLab()->value(), "1");
  ASSERT_EQ(boss->coming().size(), 2u);
  EXPECT_EQ(boss->coming()[0]->row()->ID, 10);
  EXPECT_EQ(boss->coming()[1]->row()->ID, 11);
  EXPECT_TRUE(shows("The Deep Boar"));
  EXPECT_TRUE(shows("The Ice Dragon"));
  // The coming bosses' names break within their labels, centred under their heroes.
  for (const auto& coming : boss->coming()) {
    const Rect hero = coming->icon()->globalBounds();
    for (const auto& name : findAll<NameLable>(coming)) {
      name->validate();
      EXPECT_LE(name->textField().textWidth(), name->width()) << name->text();
      const Rect label = name->globalBounds();
      EXPECT_NEAR(label.x + label.width / 2, hero.x + hero.width / 2, 1) << name->text();
    }
  }

  tap(boss->coming()[1]->icon());
  waitUntil([&] { return one<ChallengeDetailPane>() != nullptr; });
  // At two in the morning the next 04:00 is today's, so 11 wakes at tomorrow's.
  const auto tomorrow =
      Common::localTime(double(sandbox.game->world.nowMillis()) + 24 * 60 * 60 * 1000.0);
  EXPECT_EQ(
      one<ChallengeDetailPane>()->openTime()->text(),
      Common::Substitute(Lang::DateString2(), tomorrow.month, tomorrow.day, 4) + Lang::OpenBoss());
  EXPECT_THAT(one<ChallengeDetailPane>()->openTime()->text(), testing::HasSubstr("at 4:00 wakes"));
  stage.tap({10, 10});
  wait(0.5);

  // The fourth and hardest difficulty brings a Death Lord whom the veteran's saved five, of level
  // 20, do not beat: they fall, and the day's try is still there.
  tap(boss->enterButton());
  waitUntil([&] { return one<ChallengeDifficultyPane>() != nullptr; });
  ASSERT_EQ(one<ChallengeDifficultyPane>()->cells().size(), 4u);
  EXPECT_TRUE(one<ChallengeDifficultyPane>()->cells()[3]->button()->isEnabled());
  chooseDifficulty(4);
  startFormation();
  waitUntil([&] { return Global::sceneMgr()->sceneType() == Enums::SceneType_DeathLord; });
  EXPECT_EQ(Global::sceneMgr()->levelId(), 31109);
  loseTheFight();
  waitUntil([&] { return one<BossChallengeLayer>() != nullptr; });
  boss = one<BossChallengeLayer>();
  EXPECT_EQ(boss->tries()->timeLab()->value(), "1");

  tap(boss->enterButton());
  chooseDifficulty(1);
  startFormation();
  waitUntil([&] { return Global::sceneMgr()->sceneType() == Enums::SceneType_DeathLord; });
  waitUntil([&] { return one<BossChallengeUI>() != nullptr; });
  // The fight's banner names the boss that the window named; its purse comes to what it gives.
  ASSERT_TRUE(one<BossChallengeUI>()->boss());
  EXPECT_EQ(one<BossChallengeUI>()->boss()->Model->Name, "The Death Lord");
  const std::int64_t silver = player()->Money.value();
  // The boxes that fall count one an item, as the bundles' entries of two items throw two; the
  // result lists each entry once with its count, among them the talent stones that never fall.
  const auto level = SheetDungeonLevelData::findByPK(31009);
  ASSERT_TRUE(level);
  int entries = 0;
  int boxes = 0;
  for (const int bundle : {level->LevelRewardId, level->WorldRewardId}) {
    for (const auto& reward : SheetRewardData::findByID(bundle)) {
      if (reward->rewardType != Enums::eResourceType_Item) continue;
      ++entries;
      if (reward->RewardId != Enums::ITEMID_TALENTSTONE) boxes += reward->RewardNum;
    }
  }
  winTheFight([&] {
    const auto huds = shown<ui::combat::CombatUILayer>();
    ASSERT_FALSE(huds.empty());
    const std::int64_t gained = player()->Money.value() - silver;
    EXPECT_EQ(gained, 500);
    EXPECT_EQ(huds[0]->moneyCounter()->lab()->text(), std::to_string(gained));
    EXPECT_EQ(huds[0]->boxCounter()->lab()->text(), std::to_string(boxes));
    const auto result = one<ui::combatend::CombatSuccess>();
    ASSERT_TRUE(result && result->reel());
    EXPECT_EQ(result->reel()->dropIcons().size(), static_cast<std::size_t>(entries));
  });
  waitUntil([&] { return one<BossChallengeLayer>() != nullptr; });
  boss = one<BossChallengeLayer>();
  EXPECT_EQ(boss->tries()->timeLab()->value(), "0");

  // Without a boss of the day the window still opens, and Enter says there are no tries.
  sandbox.game->act("challenges.close", {"9", "10", "11"});
  wait(0.5);
  reopenFromHub("challenge/challenge_boss");
  waitUntil([&] { return one<BossChallengeLayer>() != nullptr; });
  boss = one<BossChallengeLayer>();
  ASSERT_TRUE(boss);
  EXPECT_FALSE(boss->boss());
  tap(boss->enterButton());
  EXPECT_TRUE(shows("No tries left today"));
}

// The Ice Dragon, boss of the day, fought at its first difficulty by the veteran's saved five: the
// boss falls, the result gives what the server gave, the day's try is spent on both sides, and the
// boss window that the fight reopens closes to the town, as the hub opened it with no way back.
TEST_F(Challenges, TheVeteranBringsDownTheIceDragonAndIsPaidWhatTheServerGave) {
  enterAsVeteran();
  sandbox.game->act("challenges.boss", {"11"});
  tapChallengeButton();
  waitUntil([&] { return one<ChallengeClassificationLayer>() != nullptr; });
  tapPicture("challenge/challenge_boss");
  waitUntil([&] { return one<BossChallengeLayer>() != nullptr; });
  wait(1);
  ASSERT_TRUE(one<BossChallengeLayer>()->boss());
  EXPECT_EQ(one<BossChallengeLayer>()->boss()->ID, 11);
  EXPECT_EQ(one<BossChallengeLayer>()->tries()->timeLab()->value(), "1");

  tap(one<BossChallengeLayer>()->enterButton());
  chooseDifficulty(1);
  startFormation();
  waitUntil([&] { return Global::sceneMgr()->sceneType() == Enums::SceneType_IceDragon; });
  EXPECT_EQ(Global::sceneMgr()->levelId(), 31011);
  ASSERT_TRUE(sandbox.game->visit().character->fight);
  EXPECT_EQ(sandbox.game->visit().character->fight->levelId, 31011);
  waitUntil([&] { return one<BossChallengeUI>() && one<BossChallengeUI>()->boss(); });
  const auto boss = one<BossChallengeUI>()->boss();
  EXPECT_EQ(boss->Model->Name, "The Ice Dragon");
  const std::int64_t silver = sandbox.game->visit().player().Money.value();
  // The silver of the level and of its bundles' purses, as the server pays a won level.
  const auto level = SheetDungeonLevelData::findByPK(31011);
  ASSERT_TRUE(level);
  int paid = level->Money;
  for (const int bundle : {level->LevelRewardId, level->WorldRewardId}) {
    for (const auto& reward : SheetRewardData::findByID(bundle)) {
      if (reward->rewardType == Enums::eResourceType_Money) paid += reward->RewardNum;
    }
  }
  winTheFight([&] {
    const auto result = one<ui::combatend::CombatSuccess>();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->hasStars());
    // The dragon is down: the whole of its hit points taken, its bar empty.
    const auto ui = one<BossChallengeUI>();
    ASSERT_TRUE(ui && ui->tracked());
    EXPECT_GT(ui->tracked()->maxHp(), 0);
    EXPECT_EQ(ui->tracked()->hp(), 0);
    EXPECT_NEAR(ui->hpBar()->width(), 0, 0.5);
    // The purse and the silver counted on the result are the server's payment.
    waitUntil([&] { return sandbox.game->visit().player().Money.value() == silver + paid; });
    EXPECT_EQ(player()->Money.value(), silver + paid);
    EXPECT_EQ(shown<ui::combat::CombatUILayer>().at(0)->moneyCounter()->lab()->text(),
              std::to_string(paid));
    EXPECT_EQ(resultAmounts(*this).at(Enums::eResourceType_Money), paid);
    EXPECT_TRUE(shows("Lv." + std::to_string(Global::dataMgr()->playerLevel().value())));
  });
  EXPECT_EQ(sandbox::challengeCounter(sandbox.game->visit(), 11)->Times, 1);
  waitUntil([&] { return one<BossChallengeLayer>() != nullptr; });
  EXPECT_EQ(one<BossChallengeLayer>()->tries()->timeLab()->value(), "0");

  tap(one<BossChallengeLayer>()->windowClose());
  waitUntil([&] { return inTown() && !one<BossChallengeLayer>(); });
  wait(1);
  EXPECT_FALSE(one<ChallengeClassificationLayer>());
}

// The boss of the day comes in three waves, and the fight's countdown gives each wave its own 90
// seconds, starting again at 01:30 as the next wave comes. The damage statistics time the whole
// fight, every wave from its start to its stop: the seconds that the three countdowns ran until
// each wave's stop come to the statistics' time, and each hero's damage a second is its damage over
// those whole seconds. The countdown runs on through the ten seconds that the player waits before
// each next wave; the statistics do not count them.
TEST_F(Challenges, TheBossOfTheDaysWavesCountDownEachAnewAndTheStatisticsTimeThemAll) {
  enterAsVeteran();
  sandbox.game->act("challenges.boss", {"11"});
  tapChallengeButton();
  waitUntil([&] { return one<ChallengeClassificationLayer>() != nullptr; });
  tapPicture("challenge/challenge_boss");
  waitUntil([&] { return one<BossChallengeLayer>() != nullptr; });
  wait(1);
  tap(one<BossChallengeLayer>()->enterButton());
  chooseDifficulty(1);
  startFormation();
  waitUntil([&] { return Global::sceneMgr()->sceneType() == Enums::SceneType_IceDragon; });

  // The countdown as it reads, in seconds, sampled as the fight is played, each wave's until its
  // stop, when the statistics' time stands still.
  std::vector<int> waveStarts;
  std::vector<int> waveEnds;
  int offeredFor = 0;
  double timed = 0;
  for (int step = 0; step < 4000 && !shows("Return"); ++step) {
    wait(0.1);
    // The player casts each ultimate as it is ready, and looks at the field for ten seconds
    // before going on to the next wave: no fight is fought meanwhile.
    for (const auto& icon : shown<ui::combat::PlayerSpellIcon>()) {
      if (icon->isReady()) stage.tap(icon->globalBounds().center());
    }
    const auto scene = refCast<CombatScene>(Global::sceneMgr()->combatScene());
    const auto onward = scene ? scene->passButton() : nullptr;
    offeredFor = onward && onward->isOnStage() && onward->numChildren() > 0 ? offeredFor + 1 : 0;
    if (offeredFor == 100) stage.tap(onward->childAt(0));

    const auto huds = shown<ui::combat::CombatUILayer>();
    if (huds.empty() || !huds[0]->countdown()) continue;
    const std::string text = huds[0]->countdown()->lab()->text();
    if (text.size() != 5 || text[2] != ':') continue;
    const int seconds = std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3));
    if (waveEnds.empty() || seconds > waveEnds.back()) {
      waveStarts.push_back(seconds);
      waveEnds.push_back(seconds);
    }
    const double timing = Global::combatMgr()->damageValueBase()->combatTimes;
    if (timing > timed) waveEnds.back() = seconds;
    timed = timing;
  }
  waitFor("Return");
  ASSERT_EQ(waveStarts.size(), 3u) << "three waves, each with a countdown of its own";
  double counted = 0;
  for (std::size_t wave = 0; wave < 3; ++wave) {
    SCOPED_TRACE(wave);
    EXPECT_GE(waveStarts[wave], 87) << "the wave starts with a full countdown";
    EXPECT_LT(waveEnds[wave], waveStarts[wave]);
    counted += 90 - waveEnds[wave];
  }
  const double time = Global::combatMgr()->damageValueBase()->combatTimes;

  // Each countdown shows whole seconds down, redrawn every 0.4 s of the fight.
  EXPECT_NEAR(time, counted, 3 * 1.4) << "the countdowns ran " << counted << " s";

  tap("Damage statistics");
  waitFor("Your damage");
  const auto rows = shown<ui::combatend::DamageDetailCell>();
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    ASSERT_TRUE(row->data());
    EXPECT_DOUBLE_EQ(row->perSecond(), row->data()->damages / double(int(time)));
  }
  tapPicture("images/quit");
  tap("Return");
}

}  // namespace
}  // namespace pelor::test
