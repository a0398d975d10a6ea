/*
 * Checks the panes shown after a fight: tip cards, the guild settlement, the guild fight's closing
 * clip and a player's roster. The settlement asks the server for its dungeon's result and fills
 * itself from the reply, so those tests open it, take the request, answer it and settle before
 * reading icons and labels. Labels are compared in the order in which they are found, with the
 * ranking at the end.
 */
#include <set>
#include <string>
#include <tuple>

#include <gmock/gmock.h>

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationInfo.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/base/Error.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/display/Image.h"
#include "engine/render/RootTexture.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/ItemDB.h"
#include "game/records/PlayerDamageDB.h"
#include "game/records/PlayerLevelDB.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/combatend/CombatFailWarningPane.h"
#include "ui/combatend/GuildCombatPane.h"
#include "ui/combatend/PlayerDetailPane.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/rewards/GuildSettlementPane.h"

namespace pelor::test {
namespace {

using namespace ui::combatend;
using testing::ElementsAre;
using testing::IsEmpty;

class Panes : public testing::Test, public TestUi {
 protected:
  static RecordList<ItemDB> items(int count) {
    RecordList<ItemDB> found;
    for (int i = 0; i < count; ++i) found.push_back(ItemDB::Item(1017));
    return found;
  }

  // Entries share one id and differ in name and amount, which is all the ranking tests look at.
  static Ref<PlayerDamageDB> damage(const std::string& name, int amount) {
    const auto entry = make<PlayerDamageDB>();
    entry->player->Id = EntityId(0x0040'0000'0000'0009);
    entry->player->Name = name;
    entry->damage = amount;
    return entry;
  }

  /// The icons' rows, from the top, by how many each holds.
  static std::vector<int> iconRows(const Ref<DisplayObject>& pane) {
    // The map sorts by y, so the counts come out from the top row down.
    std::map<double, int> rows;
    for (const auto& icon : findAll<IconBase>(pane)) ++rows[icon->y()];
    std::vector<int> counts;
    for (const auto& [y, count] : rows) counts.push_back(count);
    return counts;
  }

  static std::vector<std::string> texts(const Ref<DisplayObject>& root) {
    std::vector<std::string> found;
    for (const auto& label : findAll<GameLabel>(root)) found.push_back(label->text());
    return found;
  }
};

TEST_F(Panes, EachTipCardLeadsToItsWindow) {
  const struct {
    int kind;
    int window;
    std::string title;
  } cases[] = {{1, 601, "Recruit heroes"},
               {2, 63, "Level up heroes"},
               {3, 21, "Train spells"},
               {4, 21, "Equip heroes"}};
  for (const auto& c : cases) {
    const auto card = screen->add<CombatFailWarningPane>(c.kind);
    // The card carries the id of the window it leads to as its argument.
    EXPECT_EQ(card->arg.as<int>(), c.window) << c.kind;
    EXPECT_EQ(texts(card).at(0), c.title);
  }
  // Kinds end at 4; the next one is refused with an error instead of giving an empty card.
  EXPECT_THROW(make<CombatFailWarningPane>(5), Error);
}

TEST_F(Panes, TheSettlementAsksForItsDungeonAndShowsTheReplyInOrder) {
  enter();
  const auto pane = make<GuildSettlementPane>(4);
  windows()->popUp(pane);
  auto asked = server.take<request::RequestGuildCombatResult>();
  EXPECT_EQ(asked.id, 4);
  asked.reply(1, 7, items(11), {damage("Wren", 10), damage("Odo", 900), damage("Pell", 50)});
  settle();
  // A row holds ten icons, so eleven items make a full row and one more.
  EXPECT_THAT(iconRows(pane), ElementsAre(10, 1));
  const auto shown = texts(pane);
  // The last six labels are the ranking, two for each member. The reply's order is kept and not
  // sorted by damage: 900 stays second behind 10.
  EXPECT_THAT(std::vector(shown.end() - 6, shown.end()),
              ElementsAre("1. S1.Wren", "(Damage 10)", "2. S1.Odo", "(Damage 900)", "3. S1.Pell",
                          "(Damage 50)"));
  EXPECT_TRUE(findText("Progress: the guild reached stage 7"));

  int closings = 0;
  pane->on(Event::Close, screen, [&] { ++closings; });
  tap(findAll<GameImageButton>(pane).at(0));
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(PopUpManager::isPopUp(pane));
}

TEST_F(Panes, ASettlementWithoutSpoilsOrRankingKeepsItsFixedLines) {
  enter();
  const auto pane = make<GuildSettlementPane>(2);
  windows()->popUp(pane);
  // No items and no ranking: the headings stay and no icon appears.
  server.take<request::RequestGuildCombatResult>().reply(0, 0, {}, {});
  settle();
  EXPECT_THAT(findAll<IconBase>(pane), IsEmpty());
  EXPECT_TRUE(findText("Spoils: what a felled boss drops goes to the guild's storehouse"));
  EXPECT_TRUE(findText("Members by damage dealt"));
}

TEST_F(Panes, ASettlementSkipsAbsentRankingEntriesAndNamesNoOneForAnEntryWithoutItsMember) {
  enter();
  const auto pane = make<GuildSettlementPane>(3);
  windows()->popUp(pane);
  // The missing entry takes no number, so Pell moves up to 2.
  server.take<request::RequestGuildCombatResult>().reply(
      0, 2, {}, {damage("Wren", 10), nullptr, damage("Pell", 5)});
  settle();
  auto shown = texts(pane);
  EXPECT_THAT(std::vector(shown.end() - 4, shown.end()),
              ElementsAre("1. S1.Wren", "(Damage 10)", "2. S1.Pell", "(Damage 5)"));

  // The wire always carries the member, but a ranking made in code may leave it out.
  const auto nameless = damage("Odo", 40);
  nameless->player = nullptr;
  // Filled directly, without a request. The entry without a member keeps its rank and damage and
  // shows just its number where the name would be.
  pane->showResult(0, 2, {}, {nameless, damage("Pell", 5)});
  shown = texts(pane);
  EXPECT_THAT(std::vector(shown.end() - 4, shown.end()),
              ElementsAre("1.", "(Damage 40)", "2. S1.Pell", "(Damage 5)"));
}

TEST_F(Panes, TheSettlementsScrollAreaLiesClearOfItsCloseButtonAndWithinThePanel) {
  enter();
  const auto pane = make<GuildSettlementPane>(2);
  windows()->popUp(pane);
  server.take<request::RequestGuildCombatResult>().reply(0, 0, {}, {});
  settle();
  // Both areas are measured in the pane's own coordinates, so they can be compared.
  const Rect close = pane->closeButton()->boundsIn(*pane);
  const Rect area = findAll<ScrollContainer>(pane).at(0)->boundsIn(*pane);
  // An empty button area would overlap nothing and let the next check pass without meaning.
  ASSERT_FALSE(close.isEmpty());
  EXPECT_TRUE(close.intersection(area).isEmpty()) << close.bottom() << " " << area.y;
  EXPECT_LE(area.bottom(), GuildSettlementPane::Height);
}

TEST_F(Panes, TheGuildEndPlaysItsClipThenEmbedsTheSettlementUntilItCloses) {
  enter();
  const auto pane = screen->add<GuildCombatPane>(3);
  int closings = 0;
  pane->on(Event::Close, screen, [&] { ++closings; });
  advance(0.5);
  // Half a second in, the clip is still playing; by two seconds it has made way for the
  // settlement.
  EXPECT_FALSE(pane->settlement());
  advance(1.5);
  ASSERT_TRUE(pane->settlement());
  server.take<request::RequestGuildCombatResult>().reply(0, 2, {}, {});
  // Closing the embedded settlement raises the outer pane's own Close event once and removes the
  // settlement from it.
  tap(findAll<GameImageButton>(pane->settlement()).at(0));
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(pane->settlement());
  EXPECT_EQ(pane->numChildren(), 1);
}

// At the relay's end the gate that shut between its fights shuts once more: the same two wings,
// so that the pack that both share holds one pair of pictures the height of the screen.
TEST_F(Panes, TheGuildEndShutsTheWingsOfTheGateBetweenTheRelaysFights) {
  enter();
  const auto group = Res::createGroup();
  group->loadAnimPack("ui/guild_open", "gate");
  bool loaded = false;
  group->start({group.get(), [&loaded] { loaded = true; }});
  advance(0.1);
  ASSERT_TRUE(loaded);
  const auto pack = group->getAnimationPack("gate");
  // Plays a clip to its end and collects its tall pictures by root texture and position in it.
  // Clips that draw the same art therefore give equal sets, even through different texture
  // objects.
  const auto pictures = [&](const std::string& name) {
    const auto clip = pack->createAnimation(name);
    screen->addChild(clip);
    clip->advanceTime(clip->animationInfo()->totalDuration());
    std::set<std::tuple<const RootTexture*, double, double>> shown;
    for (const auto& image : findAll<Image>(clip)) {
      auto& texture = *image->texture();
      // Pictures lower than the 450 high screen are no wings and are left out.
      if (texture.height() >= 450)
        shown.emplace(&texture.root(), texture.toRoot().tx, texture.toRoot().ty);
    }
    return shown;
  };
  const auto between = pictures("await");
  // Exactly two, so that the comparison below can't succeed on two empty sets.
  EXPECT_EQ(between.size(), 2u);
  EXPECT_EQ(pictures("close"), between);
}

TEST_F(Panes, AGuildEndDisposedWhileLoadingShowsNothingLater) {
  enter();
  const auto pane = screen->add<GuildCombatPane>(3);
  // Disposed before any time has passed. Three seconds are more than the clip and the settlement
  // need, yet nothing appears and no request goes out.
  pane->dispose();
  advance(3);
  EXPECT_FALSE(pane->settlement());
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Panes, ASideShowsItsRosterFromTheLastEntryLeavingOutEmptyOnes) {
  enter();
  const auto player = make<ArenaPlayerDB>();
  player->Id = EntityId(0x0040'0000'0000'0009);
  player->Name = "Ann";
  player->Level = 30;
  RecordList<CombatRoleDB> roster;
  // The id 0 marks an empty place. Read from the end without it, the list gives 104, tavi, maelis,
  // brannoc.
  for (const int id : {brannoc, maelis, 0, tavi, 104}) {
    const auto entry = make<CombatRoleDB>();
    entry->roleId = id;
    entry->level = 12;
    roster.push_back(entry);
  }
  const auto side = screen->add<PlayerDetailPane>(player, roster);
  std::vector<int> shown;
  for (const auto& icon : side->icons()) shown.push_back(refCast<Role>(icon->data())->RoleId);
  EXPECT_THAT(shown, ElementsAre(104, tavi, maelis, brannoc));
  EXPECT_TRUE(findText("S1.Ann"));
}

}  // namespace
}  // namespace pelor::test
