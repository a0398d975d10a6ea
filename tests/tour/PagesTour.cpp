#include <algorithm>

#include "engine/display/Image.h"
#include "game/data/sheets/SheetErrorCodeData.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/data/sheets/SheetQuestData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/AcceptedQuestDB.h"
#include "game/records/PromptDB.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/tour/Tour.h"
#include "ui/prompts/GameNoticeContent.h"
#include "ui/prompts/LevelUpTip.h"
#include "ui/prompts/MountLevelUpTip.h"
#include "ui/prompts/PlayerStarTip.h"
#include "ui/prompts/PrompMsgLayer.h"
#include "ui/prompts/UpgradeQuality.h"
#include "ui/task/QuestLayer.h"
#include "ui/task/QuestTalk.h"
#include "ui/task/TaskCell.h"
#include "ui/task/TaskLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

Ref<AcceptedQuestDB> accepted(int id, int progress, int time = 0) {
  return record<AcceptedQuestDB>([&](auto& quest) {
    quest.QuestId = id;
    quest.TargetNum = progress;
    quest.Time = time;
  });
}

TEST_P(Tour, TaskWindow) {
  WindowTable::provide<ui::task::TaskLayer>(WindowIds::WINDOW_TASK);
  // The sample's tasks, and one for the fair that comes after the first and runs out.
  std::vector<SheetQuestData> quests;
  for (const auto quest : SheetQuestData::getDatas()) quests.push_back(*quest);
  quests.push_back({.ID = 4,
                    .GroupId = 1,
                    .Shape = 4,
                    .TargetType = 19,
                    .TargetNum = 1,
                    .RewardId = 5001,
                    .Title = "Maps for the Fair",
                    .Desc = "Carry the new town maps to the stalls before the gates open."});
  sheets.add(quests);
  enter();
  server.push().InitQuests({accepted(1, 1), accepted(2, 10), accepted(3, 0)});
  windows()->open(WindowIds::WINDOW_TASK);
  picture("tasks");

  tap(findAll<GameImageButton>(frame).at(0));
  server.take<request::ComleteQuest>().reply(0, accepted(4, 1, now() + 30 * 3600 + 125));
  picture("tasks-claimed");
  PopUpManager::removeAll();
  picture("tasks-timed");
}

// The main line's last task handed in: the window says that none is left.
TEST_P(Tour, TaskWindowWithNoneLeft) {
  WindowTable::provide<ui::task::TaskLayer>(WindowIds::WINDOW_TASK);
  enter();
  server.push().InitQuests({accepted(8, 1)});
  windows()->open(WindowIds::WINDOW_TASK);
  advance(0.5);
  tap(findAll<GameImageButton>(frame).at(0));
  server.take<request::ComleteQuest>().reply(0, nullptr);
  PopUpManager::removeAll();
  picture("tasks-none-left");
}

// Every task of the sample world, one at a time: its description ends before its cell's button.
TEST_P(Tour, EveryTaskOfTheSampleWorld) {
  WindowTable::provide<ui::task::TaskLayer>(WindowIds::WINDOW_TASK);
  enter();
  for (const auto quest : SheetQuestData::getDatas()) {
    // The store page's task is never listed.
    if (quest->TargetType == 9) continue;
    SCOPED_TRACE(quest->Title);
    server.push().InitQuests({accepted(quest->ID, 0)});
    windows()->open(WindowIds::WINDOW_TASK);
    advance(0.5);
    const auto cells = findAll<ui::task::TaskCell>(frame);
    ASSERT_EQ(cells.size(), 1u);
    const auto buttons = findAll<GameButton>(cells.front());
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_LE(findText(quest->Desc)->globalBounds().right(), buttons.front()->globalBounds().x);
    windows()->closeWindow();
  }
  // The main line after the first battle.
  server.push().InitQuests({accepted(4, 0), accepted(5, 6), accepted(6, 0)});
  windows()->open(WindowIds::WINDOW_TASK);
  picture("tasks-later");
}

TEST_P(Tour, TownspersonTalk) {
  WindowTable::provide<ui::task::QuestTalk>(WindowIds::WINDOW_QUESTTALK);
  auto ann = newPlayer();
  ann->Gold = 1250;
  ann->Money = 48'300;
  enter(ann);
  windows()->open(WindowIds::WINDOW_QUESTTALK, SheetNPCData::findByPK(30));
  picture("tasks-talk");
  // The window draws no words of its own: a townsperson's picture holds them, beneath the portrait
  // over its corner, and so spans the window.
  for (const auto& npc : SheetNPCData::getDatas()) {
    if (npc->Type != 1) continue;
    SCOPED_TRACE(npc->Name);
    windows()->open(WindowIds::WINDOW_QUESTTALK, npc);
    advance(0.5);
    const auto talks = findAll<ui::task::QuestTalk>(frame);
    ASSERT_FALSE(talks.empty());
    const auto pictures = findAll<Image>(talks.back());
    EXPECT_TRUE(std::ranges::any_of(
        pictures, [](const auto& image) { return image->width() >= ui::task::QuestTalk::Width; }));
  }
}

// The quest window is the bare frame: nothing of its own is drawn in it.
TEST_P(Tour, QuestWindow) {
  WindowTable::provide<ui::task::QuestLayer>(WindowIds::WINDOW_QUEST_LAYER);
  enter();
  windows()->open(WindowIds::WINDOW_QUEST_LAYER);
  picture("tasks-quest-window");
}

TEST_P(Tour, GrowthPopUps) {
  auto ann = newPlayer();
  ann->Power = 88;
  // Maelis at Green+1, her locked spell slots at 0, as the server sends them.
  const auto maelisAtGreen = sampleHero(maelis, 30, 7, 3);
  maelisAtGreen->SpellLevels = {1, 1, 0, 0};
  enter(ann, {maelisAtGreen});
  windows()->toopTip(make<ui::prompts::LevelUpTip>(10, 12));
  advance(1);
  picture("growth-level");

  windows()->toopTip(
      make<ui::prompts::PlayerStarTip>(sampleHero(maelis, 30, 7), Callback<void(bool)>()));
  advance(1);
  picture("growth-star");

  // A step to Blue, which opens the third spell slot.
  const auto hero = Global::roleMgr()->getRoleById(maelis);
  Global::roleMgr()->saveRoleProp(maelis);
  Global::roleMgr()->takeQualityStep(hero, 4);
  windows()->toopTip(make<ui::prompts::UpgradeQuality>(hero, Callback<void(bool)>()));
  advance(0.6);
  picture("growth-quality");
  // The score shown is the one that the hero keeps: counted again, as at the next entry, it reads
  // the same.
  Global::roleMgr()->updatePropByAll();
  EXPECT_NO_THROW(findText(std::to_string(hero->CombatScore.value())));

  PopUpManager::removeAll();
  // The sample world's mount, from the Snowmane to the Nightmare.
  windows()->popUp(make<ui::prompts::MountLevelUpTip>(4, 5));
  advance(1);
  picture("growth-mount");
}

TEST_P(Tour, ServerMessages) {
  WindowTable::provide<ui::prompts::PrompMsgLayer>(WindowIds::WINDOW_PROMPMSG_LAYER);
  sheets.add<SheetErrorCodeData>(
      {{.ID = 1, .Text = "{0} has joined your guild."},
       {.ID = 2, .Text = "Your mine in the {0} was raided by {1}, who took {2} silver."}});
  enter();
  const std::vector<std::vector<std::string>> prompts = {
      {"Corvin"}, {"Copper Hills", "Briony", "1200"}, {"Hazel"}, {"Ashen Pass", "Darrow", "450"}};
  for (std::size_t i = 0; i < prompts.size(); ++i) {
    server.push().AddShowPrompt(record<PromptDB>([&](auto& prompt) {
      prompt.StrId = prompts[i].size() == 1 ? 1 : 2;
      prompt.Args = prompts[i];
    }));
  }
  windows()->open(WindowIds::WINDOW_PROMPMSG_LAYER);
  picture("prompts");

  windows()->closeWindow();
  std::string text = "The harvest fair comes to Brightwater this week.<br/><br/>";
  for (int i = 1; i <= 6; ++i)
    text += "Day " + std::to_string(i) +
            ": games in the square, double rewards in the campaign, "
            "and a lantern walk at dusk.<br/>";
  windows()->popUp(make<ui::prompts::GameNoticeContent>("Harvest Fair", text));
  picture("prompts-notice");

  // Opened again: every message was read at the first opening.
  PopUpManager::removeAll();
  windows()->open(WindowIds::WINDOW_PROMPMSG_LAYER);
  picture("prompts-empty");
}

}  // namespace
}  // namespace pelor::test
