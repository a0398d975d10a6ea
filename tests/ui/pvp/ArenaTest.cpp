/*
 * Plays the arena window, its rival cards and the line-up displays against a test server that
 * holds each request until the test answers it. A test enters with a chosen number of fights, VIP
 * level, gold and defence, opens the window, answers the list of rivals it asks for, and then taps
 * or pushes updates. The window's mode follows the player's fights and waiting time, and decides
 * what its single action button does. Rank and rivals are kept in the shared data, so whether
 * opening asks the server depends on how the window was left before.
 */
#include <limits>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/WindowIds.h"
#include "game/model/DataManager.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/FormationRoleData.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/pvp/ArenaLayer.h"
#include "ui/pvp/ArenaPlayerPane.h"
#include "ui/pvp/ArenaTriggeredSprite.h"
#include "ui/pvp/DefendDetailPane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/heroes/LineUpStrip.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::IsEmpty;
using ui::pvp::ArenaLayer;

// An id of 0, the default, makes the rival a robot, whose line-up is asked for by rank instead of
// by id.
Ref<ArenaPlayerDB> rival(int rank, std::uint64_t id = 0, const std::string& name = "Rival") {
  const auto record = make<ArenaPlayerDB>();
  record->Id = EntityId(id);
  record->Name = name;
  record->Rank = rank;
  record->Level = 30;
  record->CombatPower = 1000 + rank;
  return record;
}

RecordList<ArenaPlayerDB> rivals(int count) {
  RecordList<ArenaPlayerDB> list;
  // Ranks run up from 9 and the second rival is a robot: three rivals have the ids 100, 0 and 102.
  for (int i = 0; i < count; ++i) list.push_back(rival(9 + i, i == 1 ? 0 : 100 + i));
  return list;
}

class Arena : public testing::Test, public TestUi {
 protected:
  Arena() { WindowTable::provide<ArenaLayer>(WindowIds::WINDOW_ARENALAYER); }

  // With times at 0 the window opens in the mode for buying fights. An empty defence leaves the
  // player's CombatConfig as newPlayer made it, which stands for none saved.
  void enterWith(int times, int vip = 0, int gold = 1000, std::vector<int> defence = {}) {
    const auto record = newPlayer();
    record->ArenaCombatTime = times;
    record->VipLevel = vip;
    record->Gold = gold;
    if (!defence.empty()) {
      // The config type is used as the index, so the list must be one longer than its value before
      // the line-up can be put there.
      record->CombatConfig.resize(Enums::CombatConfigType_ArenaDefend + 1);
      const auto lineUp = make<CombatConfigDB>();
      lineUp->EnabledRoles.assign(defence.begin(), defence.end());
      record->CombatConfig[Enums::CombatConfigType_ArenaDefend] = lineUp;
    }
    enter(record, {sampleHero(brannoc, 30), sampleHero(maelis, 30)});
  }

  Ref<ArenaLayer> open() {
    windows()->open(WindowIds::WINDOW_ARENALAYER);
    settle();
    const auto found = findAll<ArenaLayer>(frame);
    // Null when no arena window came up, so a caller that uses the result relies on the window
    // having opened.
    return found.empty() ? nullptr : found.front();
  }

  /// Opens the window and answers its first question.
  Ref<ArenaLayer> openAnswered(int rank = 12, int count = 3) {
    const auto layer = open();
    // Fits only an opening that asks. With rivals still kept the window sends nothing, and there
    // would be no request to take.
    server.take<request::RequestArenaInfo>().reply(rank, rivals(count));
    settle();
    return layer;
  }
};

TEST_F(Arena, KeptRivalsOpenWithoutAskingAndCloseForgetsThem) {
  enterWith(5);
  const auto first = openAnswered(5);
  EXPECT_EQ(first->cards().size(), 3U);
  EXPECT_EQ(data()->arenaRank(), 5);
  // Replaced by another window, the arena keeps them.
  windows()->open(WindowIds::WINDOW_ARENALAYER);
  settle();
  // Opening a second time sent no question, and the cards below come from the kept list.
  EXPECT_THAT(server.requests(), IsEmpty());
  const auto second = findAll<ArenaLayer>(frame).front();
  EXPECT_EQ(second->cards().size(), 3U);
  second->close();
  settle();
  // A rank of -1 marks that nothing is kept; closing sets it, whereas being replaced does not.
  EXPECT_EQ(data()->arenaRank(), -1);
  open();
  // Taking the request is itself the check that the window asked again.
  server.take<request::RequestArenaInfo>();
}

TEST_F(Arena, AFreshListReplacesTheCardsAndARefusalOrAMissingListChangesNothing) {
  enterWith(5);
  const auto layer = openAnswered(12, 3);
  ASSERT_EQ(layer->mode(), ArenaLayer::ChangePlayer);
  tap(layer->actionButton());
  tap(layer->actionButton());  // one question at a time
  server.take<request::RequestArenaInfo>().reply(11, rivals(2));
  EXPECT_THAT(server.requests(), IsEmpty());
  // The new cards are counted a second after the reply, not at once.
  advance(1);
  EXPECT_EQ(layer->cards().size(), 2U);
  EXPECT_EQ(layer->rank(), 11);

  tap(layer->actionButton());
  // A rank of -1 is a refusal: the three rivals sent along with it are ignored, and rank 11 and
  // the two cards stay.
  server.take<request::RequestArenaInfo>().reply(-1, rivals(3));
  settle();
  EXPECT_EQ(layer->rank(), 11);
  EXPECT_EQ(layer->cards().size(), 2U);
  tap(layer->actionButton());
  // An answer without a list still counts for the rank, which goes from 11 to 10, while the cards
  // stay as they were.
  server.take<request::RequestArenaInfo>().reply(10, std::nullopt);
  settle();
  EXPECT_EQ(layer->rank(), 10);
  EXPECT_EQ(layer->cards().size(), 2U);
}

TEST_F(Arena, EveryCaptionBesideAFigureEndsInAColonAsTheRanksDoes) {
  enterWith(5);
  const auto layer = openAnswered();
  const auto captions = findAll<TitleLabel>(layer.get());
  ASSERT_GE(captions.size(), 7U);  // the defence's score, and each card's rank and score
  for (const auto& caption : captions) {
    // Labels without a caption have nothing that could end in a colon.
    if (caption->title().empty()) continue;
    // The pattern has to match the whole caption, so a colon in the middle is not enough; one
    // space may follow it.
    EXPECT_THAT(caption->title(), testing::MatchesRegex(".*: ?")) << caption->value();
  }
}

TEST_F(Arena, ALongNameShrinksAndOneTooLongEvenThenIsCutSoThatNoneCrossesItsCardsFrame) {
  enterWith(5);
  const auto layer = open();
  const std::string longer = "Bertrand of the Road";
  const std::string longest = "Bertrand of the Long Road, Warden of the Marches and the Hills";
  server.take<request::RequestArenaInfo>().reply(
      12, RecordList<ArenaPlayerDB>{rival(9, 101, "Bo"), rival(10, 102, longer),
                                    rival(11, 103, longest)});
  settle();
  ASSERT_EQ(layer->cards().size(), 3U);
  std::vector<int> sizes;
  // Clear of the card's gilded frame on either side.
  constexpr double rim = 14;
  for (const auto& card : layer->cards()) {
    const auto& name = card->nameLabel();
    // Brings the label's layout up to date, so that its position, width and font size are the
    // final ones when read.
    name->validate();
    EXPECT_GE(name->x(), rim) << name->text();
    EXPECT_LE(name->x() + name->width(), ui::pvp::ArenaPlayerPane::Width - rim) << name->text();
    sizes.push_back(name->fontSize());
  }
  EXPECT_EQ(layer->cards()[0]->nameLabel()->text(), layer->cards()[0]->data()->playerName());
  // The middle name keeps its full text in a smaller font. The longest does not fit even so, and
  // ends in dots.
  EXPECT_LT(sizes[1], sizes[0]);
  EXPECT_EQ(layer->cards()[1]->nameLabel()->text(), layer->cards()[1]->data()->playerName());
  EXPECT_THAT(layer->cards()[2]->nameLabel()->text(), testing::EndsWith("..."));
}

TEST_F(Arena, TheDefenceShowsItsHeroesReversedThenItsEmptySlotsAndNoneSavedShowsFiveEmpty) {
  enterWith(5, 0, 0, {brannoc, maelis, 0, 0, 0});
  const auto layer = openAnswered();
  std::vector<int> shown;
  for (const auto& icon : layer->defence()) {
    // An empty slot has no hero behind its icon, so the cast gives null and the slot counts as 0.
    const auto hero = refCast<Role>(icon->data());
    shown.push_back(hero ? hero->RoleId.value() : 0);
  }
  // Just the heroes are turned round. Reversing the whole saved list would put the three empty
  // slots first.
  EXPECT_EQ(shown, (std::vector<int>{maelis, brannoc, 0, 0, 0}));
  EXPECT_NE(layer->scoreLine()->value(), "0");
}

TEST_F(Arena, WithoutASavedDefenceFiveEmptySlotsShowWorthNothing) {
  enterWith(5);
  const auto layer = openAnswered();
  EXPECT_EQ(layer->defence().size(), 5U);
  EXPECT_EQ(layer->scoreLine()->value(), "0");
}

TEST_F(Arena, TheRankStandsClearOfTheDefenceRow) {
  enterWith(5);
  const auto layer = openAnswered(123);
  // Compared in global coordinates, since the caption and the icons need not share a parent. The
  // rank has three digits here to take up more room.
  const Rect caption = findText("Current rank: ")->globalBounds();
  for (const auto& icon : layer->defence())
    EXPECT_TRUE(caption.intersection(icon->globalBounds()).isEmpty());
}

TEST_F(Arena, ARefusedPurchaseGivesBackTheCountedPurchaseUnlessTheServerSetItMeanwhile) {
  enterWith(0, 6, 1000);
  const auto layer = openAnswered();
  ASSERT_EQ(layer->mode(), ArenaLayer::BuyTimes);
  EXPECT_TRUE(shows("Out of fights"));
  // The purchase is counted before the server answers. First round: 0 becomes 1, and the refusal
  // takes it back to 0. Second round: 0 becomes 1, the server sets 2 meanwhile, and the refusal
  // leaves that 2 alone, as taking one off would spoil the server's own figure.
  for (const bool pushedMeanwhile : {false, true}) {
    tap(layer->actionButton());
    tap("OK");
    auto purchase = server.take<request::BuyArenaCombatTime>();
    // The button stays off while the purchase is under way, so it can't be sent twice.
    EXPECT_FALSE(layer->actionButton()->isEnabled());
    EXPECT_EQ(player()->ArenaResetCombatTime, 1) << pushedMeanwhile;
    if (pushedMeanwhile) server.push().UpdateArenaResetTimes(2);
    // An answer of 0 fights is a refusal.
    purchase.reply(0);
    settle();
    EXPECT_TRUE(layer->actionButton()->isEnabled());
    EXPECT_EQ(player()->ArenaResetCombatTime, pushedMeanwhile ? 2 : 0);
  }
  // VIP 6 allows two a day.
  server.push().UpdateArenaResetTimes(1);
  settle();
  tap(layer->actionButton());
  tap("OK");
  // The answer is the new number of fights: 5 of 5, which also leads the button back to asking for
  // new rivals.
  server.take<request::BuyArenaCombatTime>().reply(5);
  settle();
  EXPECT_TRUE(shows("More fights bought."));
  EXPECT_TRUE(shows("5 / 5"));
  EXPECT_EQ(layer->mode(), ArenaLayer::ChangePlayer);
}

TEST_F(Arena, WithoutPurchasesLeftAHigherVipIsOfferedAndAtTheTopATextSaysSo) {
  // VIP 3 allows one a day, 6 the next more; the top level has no higher one.
  enterWith(0, 3);
  // The one purchase that VIP 3 allows is used up, so the tap leads to an offer and not to a
  // request.
  player()->ArenaResetCombatTime = 1;
  auto layer = openAnswered();
  tap(layer->actionButton());
  EXPECT_TRUE(shows("At VIP 6 you may buy 2 times a day."));
  EXPECT_THAT(server.requests(), IsEmpty());
  tap("Cancel");

  // A VIP level that the sheet lacks allows none.
  player()->VipLevel = 40;
  player()->ArenaResetCombatTime = 0;
  tap(layer->actionButton());
  // None bought today, and still no purchase: the limit comes from the sheet's row for the VIP
  // level, and above 40 there is no level to offer.
  EXPECT_TRUE(shows("No resets left today."));
  EXPECT_THAT(server.requests(), IsEmpty());
  PopUpManager::removeAll();
  settle();

  // One far below the sheet's first level walks up from there, at once.
  player()->VipLevel = std::numeric_limits<int>::min();
  tap(layer->actionButton());
  EXPECT_TRUE(shows("At VIP 3 you may buy 1 times a day."));
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Arena, AChallengeWithoutFightsOrTicketOffersAPurchaseAndDuringTheWaitTheSkip) {
  enterWith(0, 6);
  const auto layer = openAnswered();
  // The argument is the rank on the card, 9 for the first rival.
  layer->paneClick(9);
  EXPECT_TRUE(shows("Spend 50 gold for 5 more fights?"));
  tap("Cancel");

  // With three fights left the wait is what stands in the way, so the same click now offers the
  // skip instead of a purchase.
  server.push().UpdateArenaCombatTimes(3);
  server.push().UpdateArenaCombatInterval(now() + 60);
  settle();
  EXPECT_EQ(layer->mode(), ArenaLayer::FastCooling);
  layer->paneClick(9);
  EXPECT_TRUE(shows("Spend 50 gold to fight again at once?"));
  tap("OK");
  tap(layer->actionButton());
  tap("OK");
  server.take<request::ResetArenaCombatCDTime>().reply(0);
  // The skip was confirmed from the card and again from the button, yet one request went out.
  EXPECT_THAT(server.requests(), IsEmpty());
  settle();
  // Here the answered 0 ends the wait, unlike the 0 that refuses a purchase.
  EXPECT_EQ(player()->ArenaCombatInterval, 0);
  EXPECT_EQ(layer->mode(), ArenaLayer::ChangePlayer);
}

TEST_F(Arena, BelowVipThreeTheSkipOffersTheVipWindow) {
  enterWith(3, 2);
  // Three fights are left but the wait is running, and VIP 2 is one short of skipping it.
  server.push().UpdateArenaCombatInterval(now() + 60);
  const auto layer = openAnswered();
  layer->paneClick(9);
  EXPECT_TRUE(shows("Skipping the wait needs VIP 3."));
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Arena, TheWaitEndsIntoNewRivals) {
  enterWith(3, 6);
  server.push().UpdateArenaCombatInterval(now() + 2);
  const auto layer = openAnswered();
  EXPECT_EQ(layer->mode(), ArenaLayer::FastCooling);
  // One second past the end of the wait, which ends by itself without a tap.
  advance(3);
  EXPECT_EQ(layer->mode(), ArenaLayer::ChangePlayer);
}

TEST_F(Arena, AReplyAfterTheHeadHasAnotherPlayerShowsTheOneTappedAndIsNotKept) {
  enterWith(5);
  const auto head = screen->add<ui::pvp::ArenaTriggeredSprite>();
  const auto tapped = rival(9, 101, "Tapped");
  head->setArenaDB(tapped);
  head->dispatch(Event::Triggered);
  auto asked = server.take<request::QueryPlayerFormationRoleInfos>();
  EXPECT_EQ(asked.FormationType, 4);
  // The head changes hands while the question about the first player is still open.
  head->setArenaDB(rival(10, 102, "Other"));
  const auto hero = make<FormationRoleData>();
  hero->RoleId = brannoc;
  hero->IsAwaken = 1;
  asked.reply(0, {hero});
  settle();
  const auto tips = findAll<ui::pvp::DefendDetailPane>(stage.get());
  ASSERT_EQ(tips.size(), 1U);
  EXPECT_EQ(tips[0]->record(), tapped);
  // The answer belongs to rival 101 and the head now shows 102, so keeping it would put a wrong
  // line-up under the new one.
  EXPECT_FALSE(head->lineUp().has_value());

  // A robot is asked for by rank; a second tap shows what was kept.
  head->setArenaDB(rival(10));
  head->dispatch(Event::Triggered);
  server.take<request::RequestArenaRobotFormationRoles>().reply(0, {});
  settle();
  head->dispatch(Event::Triggered);
  // Even the empty line-up in the answer counts as known, so the second tap does not ask again.
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Arena, ALineUpStripShowsItsHeroesFromTheLastWithoutGapsAndTheAwakened) {
  enterWith(5);
  RecordList<FormationRoleData> lineUp;
  for (const auto& [id, awake] : {std::pair{brannoc, 0}, {0, 0}, {maelis, 1}, {tavi, 0}, {0, 0}}) {
    const auto entry = lineUp.emplace_back(make<FormationRoleData>());
    entry->RoleId = id;
    entry->IsAwaken = awake;
    entry->Level = 20;
  }
  const auto missing = lineUp.emplace_back(make<FormationRoleData>());
  missing->RoleId = 987654;  // not in the sheets: an empty icon in its place
  const auto strip = screen->add<LineUpStrip>(LineUpStrip::heroesOf(lineUp));
  // Six entries, two of them with id 0: those are left out and the other four stay. An id that the
  // sheets lack is not left out and keeps its place without a hero.
  ASSERT_EQ(strip->icons().size(), 4U);
  std::vector<int> ids;
  for (const auto& hero : strip->shown()) ids.push_back(hero ? hero->RoleId.value() : 0);
  // Last entry first: the unknown one reads 0, then tavi, maelis and brannoc.
  EXPECT_EQ(ids, (std::vector<int>{0, tavi, maelis, brannoc}));
  EXPECT_EQ(strip->shown()[2]->SpellLevels.at(Role::AwakeningSpellSlot), 1);
  EXPECT_EQ(strip->shown()[1]->SpellLevels.at(Role::AwakeningSpellSlot), 0);
}

}  // namespace
}  // namespace pelor::test
