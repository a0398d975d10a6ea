/*
 * Exercises the equipment window, the panel that opens from a slot, and the feed list inside it.
 * Tests grant pieces and feed items by server pushes, open a slot, pick units and send an upgrade,
 * which the scripted server answers with a result, a level and an experience value. The piece in
 * the player's record is the shared state: replies change it, and the slot's textures and the
 * panel have to follow. The panel lives outside the window's frame, so it is searched for from the
 * stage.
 */
#include <gmock/gmock.h>

#include "engine/display/Image.h"
#include "engine/display/text/TextField.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetPlayerEquipmentData.h"
#include "game/data/sheets/SheetPropTypeData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/PlayerEquipmentDB.h"
#include "tests/support/monkey/Reachable.h"
#include "tests/support/ui/TestUi.h"
#include "ui/equip/EquipLayer.h"
#include "ui/equip/PlayerEquipEatCell.h"
#include "ui/equip/PlayerEquipEatList.h"
#include "ui/equip/PlayerEquipItemBussiness.h"
#include "ui/equip/PlayerEquipItemPanel.h"
#include "ui/equip/PlayerEquipItemToopTip.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/popups/UpdateEquipSuccess.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::equip::EquipLayer;
using ui::equip::PlayerEquipItemPanel;

// Both banners go to slot 0 and the crown to slot 9; oil and ember are feed items worth 10 and 60
// experience.
constexpr int banner = 701;
constexpr int secondBanner = 702;
constexpr int crown = 703;
constexpr int oil = 801;
constexpr int ember = 802;

class Equipment : public testing::Test, public TestUi {
 protected:
  Equipment() {
    WindowTable::provide<EquipLayer>(WindowIds::WINDOW_EQUIP);
    // UseArg1 depends on Type: for the pieces, type 7, it is the slot, and for the feed items,
    // type 8, the experience that one unit gives.
    sheets.add<SheetItemData>(
        {{.ID = banner, .Name = "Banner", .Type = 7, .Quality = 1, .UseArg1 = 0, .Icon = 1},
         {.ID = secondBanner,
          .Name = "Other Banner",
          .Type = 7,
          .Quality = 1,
          .UseArg1 = 0,
          .Icon = 1},
         {.ID = crown, .Name = "Crown", .Type = 7, .Quality = 1, .UseArg1 = 9, .Icon = 1},
         {.ID = oil, .Name = "Oil", .Type = 8, .Quality = 2, .UseArg1 = 10, .Icon = 1},
         {.ID = ember, .Name = "Ember", .Type = 8, .Quality = 4, .UseArg1 = 60, .Icon = 1}});
    sheets.add<SheetPropTypeData>({{.ID = 6, .Name = "Attack"}});
    // Levels 1 to 4 each need 50 experience to pass. Level 5 needs 0 because it is the top, so a
    // fresh piece at level 3 is 100 away from it.
    for (const int id : {banner, secondBanner, crown}) {
      for (int level = 1; level <= 5; ++level)
        sheets.add(SheetPlayerEquipmentData{.Id = id,
                                            .Level = level,
                                            .NeedExp = level < 5 ? 50 : 0,
                                            .Prop1 = 6,
                                            .PropValue1 = 10 * level});
    }
    enter();
  }

  // Returns the player's own record rather than the pushed one, so a test can watch later replies
  // change it. Tests grant an id once each, which makes back() the piece just added.
  Ref<PlayerEquipmentDB> grant(int id, int level, int exp = 0) {
    const auto piece = record<PlayerEquipmentDB>([&](auto& record) {
      record.Id = id;
      record.Level = level;
      record.Exp = exp;
    });
    server.push().UpdatePlayerEquipment(piece);
    settle();
    return player()->PlayerEquipment.back();
  }

  // The count is the new total, not an addition: giving 3 and then 2 leaves 2, and giving 0 leaves
  // none.
  void give(int id, int count) {
    server.push().UpdateOneBagItem(ItemDB::Item(id, count), 0);
    settle();
  }

  Ref<EquipLayer> openWindow() {
    windows()->open(WindowIds::WINDOW_EQUIP);
    settle();
    return findAll<EquipLayer>(frame).at(0);
  }

  // Opens the window, taps the slot and allows a second for the panel to appear. The result is
  // null when nothing opened, as with an empty slot.
  Ref<PlayerEquipItemPanel> openPiece(int slot) {
    tap(openWindow()->slots().at(slot));
    advance(1);
    const auto shown = findAll<PlayerEquipItemPanel>(stage.get());
    return shown.empty() ? nullptr : shown.front();
  }

  /// What the window's slot draws: its frame tells the piece's level.
  std::vector<const Texture*> drawn(int slot) {
    // The pointers serve only to compare two drawings. They hold no reference to the textures, so
    // they shouldn't be followed later.
    std::vector<const Texture*> textures;
    const auto window = findAll<EquipLayer>(frame).at(0);
    for (const auto& image : findAll<Image>(window->slots().at(slot)))
      textures.push_back(image->texture().get());
    return textures;
  }

  // Triggers the upgrade on the business object itself, without needing the Confirm button on the
  // stage.
  static void upgrade(const Ref<PlayerEquipItemPanel>& panel) {
    panel->business()->dispatch(Event::Triggered);
  }
};

TEST_F(Equipment, EachSlotHoldsTheFirstPieceForItAndAnEmptyOneOpensNothing) {
  // The banner comes first at level 2 and the other at level 4. Slot 0 must keep the first, so
  // neither a higher level nor a later grant wins.
  grant(banner, 2);
  grant(secondBanner, 4);
  grant(crown, 1);
  const auto window = openWindow();
  ASSERT_EQ(window->slots().size(), 10u);
  EXPECT_EQ(EquipLayer::pieceFor(0)->Id, banner);
  EXPECT_EQ(EquipLayer::pieceFor(9)->Id, crown);
  EXPECT_FALSE(EquipLayer::pieceFor(1));
  EXPECT_TRUE(window->slots()[0]->data());
  EXPECT_FALSE(window->slots()[1]->data());
  tap(window->slots()[1]);
  advance(1);
  EXPECT_THAT(findAll<PlayerEquipItemPanel>(stage.get()), IsEmpty());
}

// The player's name stands on the dark head of the card, above its gold rule, as a long name does.
TEST_F(Equipment, ThePlayersNameStandsOnTheCardsHeadAboveItsGoldRule) {
  const auto window = openWindow();
  const auto name = refCast<TextField>(findText(player()->playerName()));
  ASSERT_TRUE(name);
  // The card's picture, from 10 down, has its head from 1 to 25 and the rule beneath.
  constexpr double headTop = 10 + 1;
  constexpr double ruleTop = 10 + 25;
  // Measured in the window's own coordinates, the same ones as the limits of 11 and 35.
  const Rect at = name->boundsIn(*window);
  EXPECT_GE(at.y, headTop);
  EXPECT_LE(at.y + name->textHeight(), ruleTop);
}

// The best power line keeps within the card's rims, as far in on the left as on the right.
TEST_F(Equipment, TheBestPowerLineStandsWithinTheCardsRimsOnBothSides) {
  const auto window = openWindow();
  const auto title = refCast<TextField>(findText(Lang::Max_Power()));
  const auto figure =
      refCast<TextField>(findText(std::to_string(Global::roleMgr()->getMaxCombatScore())));
  ASSERT_TRUE(title);
  ASSERT_TRUE(figure);
  // The card's picture stands from 20 to 270, its gold rims 9 wide.
  constexpr double cardLeft = 20;
  constexpr double cardRight = 20 + 250;
  constexpr double rim = 9;
  // Glyph bounds are relative to their own field, and the two fields stand at different places.
  // Going through global to window coordinates makes the two ends comparable.
  const auto inWindow = [&](const TextField& field, const Rect& glyph) {
    return window->globalToLocal(field.localToGlobal({glyph.x, glyph.y}));
  };
  const Rect first = title->charBounds(0);
  // The last digit's index comes from the text's length, so the figure must not be empty;
  // to_string gives at least one digit.
  const Rect last = figure->charBounds(figure->text().size() - 1);
  const double start = inWindow(*title, first).x;
  const double end = inWindow(*figure, last).x + last.width;
  EXPECT_GE(start - cardLeft, rim);
  // The margins may differ by 2 at most. With at least 9 on the left, the right one can't fall
  // below 7.
  EXPECT_NEAR(start - cardLeft, cardRight - end, 2);
}

TEST_F(Equipment, APieceAtTheTopHasNoFeedListAndItsButtonSaysSo) {
  grant(banner, 5);
  // Feed items are in the bag, so the missing list is due to the level and not to a lack of things
  // to feed.
  give(oil, 3);
  const auto panel = openPiece(0);
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->eatList());
  EXPECT_TRUE(shows("This is at its highest level."));
  upgrade(panel);
  EXPECT_TRUE(shows("This piece is at its highest level."));
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Equipment, WithoutFeedItemsNothingCanBeChosenOrSent) {
  grant(banner, 1);
  const auto panel = openPiece(0);
  // Below the top level the list exists even with nothing to show, and adding automatically must
  // cope with it being empty.
  ASSERT_TRUE(panel->eatList());
  EXPECT_THAT(panel->eatList()->entries(), IsEmpty());
  panel->eatList()->autoAdd();
  EXPECT_EQ(panel->business()->selectLength(), 0);
  tap("Confirm");
  EXPECT_TRUE(shows("Choose tempering items first."));
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Equipment, TheUnitThatReachesTheTopIsTakenAndTheNextRefused) {
  // Levels 3 and 4 still need 100.
  grant(banner, 3);
  give(ember, 3);
  const auto panel = openPiece(0);
  const auto& list = panel->eatList();
  // Each unit has its own entry, so three embers make three entries to pick one by one.
  ASSERT_EQ(list->entries().size(), 3u);
  list->pick(list->entries()[0]);
  // The first ember gives 60 of the 100 needed, so a second is allowed though it overshoots to
  // 120. The third is refused because the top is already reached.
  list->pick(list->entries()[1]);
  EXPECT_EQ(panel->business()->eatExp(), 120);
  EXPECT_TRUE(shows("Experience: +120"));
  list->pick(list->entries()[2]);
  EXPECT_TRUE(shows(Lang::Life_error()));
  EXPECT_EQ(panel->business()->selectLength(), 2);
  // A picked unit is put back by a second tap.
  list->pick(list->entries()[0]);
  EXPECT_EQ(panel->business()->eatExp(), 60);
}

TEST_F(Equipment, AtMostFiveUnitsArePickedByHandOrByTheAutoAdd) {
  grant(banner, 1);
  // Five units of oil give 50, far from the 200 between level 1 and the top, so it is the limit of
  // five units that stops the picking.
  give(oil, 7);
  const auto panel = openPiece(0);
  const auto& list = panel->eatList();
  const auto& entries = list->entries();
  ASSERT_EQ(entries.size(), 7u);
  // Two picked past the first five: the walk over the first five stops at five in all.
  list->pick(entries[5]);
  list->pick(entries[6]);
  // With two already chosen, the walk can add only three, from entries 0 to 2. Entry 4 stays
  // unpicked, so picking it next tries a sixth unit rather than putting one back.
  list->autoAdd();
  EXPECT_EQ(panel->business()->selectLength(), 5);
  EXPECT_THAT(panel->business()->getSelectItemIdList(), ElementsAre(oil, oil, oil, oil, oil));
  list->pick(entries[4]);
  EXPECT_EQ(panel->business()->selectLength(), 5);

  settle();
  for (const auto& cell : findAll<ui::equip::PlayerEquipEatCell>(panel)) {
    const bool first = cell->item() == entries[0];
    const bool picked = panel->business()->checkSelectItem(cell->item());
    // The mark must agree with the choice on every cell found, so unpicked entries are checked as
    // well as picked ones.
    EXPECT_EQ(cell->isMarked(), picked);
    if (first) {
      EXPECT_TRUE(picked);
    }
  }
}

TEST_F(Equipment, AnUpgradeIsSentOnceAndALevelGainedShowsTheLevelUp) {
  // Starting at 20, two embers make 140. Two levels at 50 each leave 40, which is the level 3 and
  // experience 40 that the reply carries.
  const auto piece = grant(banner, 1, 20);
  give(ember, 2);
  const auto panel = openPiece(0);
  const auto before = drawn(0);
  panel->eatList()->autoAdd();
  tap("Confirm");
  // The first upgrade is still waiting for its answer, so this tap must not send another.
  tap("Confirm");
  auto asked = server.take<request::UpgradePlayerEquipment>();
  EXPECT_EQ(asked.id, banner);
  EXPECT_THAT(asked.list, ElementsAre(ember, ember));
  EXPECT_THAT(server.requests(), IsEmpty());

  // The bag update comes before the reply, so the list has already lost its items when the upgrade
  // is confirmed.
  give(ember, 0);
  asked.reply(0, 3, 40);
  advance(1);
  EXPECT_EQ(piece->Level, 3);
  EXPECT_EQ(piece->Exp, 40);
  // A gained level replaces the panel with a single success pop-up, and the slot behind shows
  // another frame.
  EXPECT_THAT(findAll<PlayerEquipItemPanel>(stage.get()), IsEmpty());
  EXPECT_EQ(findAll<UpdateEquipSuccess>(stage.get()).size(), 1u);
  EXPECT_NE(drawn(0), before);
}

TEST_F(Equipment, AnUpgradeWithoutALevelEmptiesTheChoiceAndReloadsTheList) {
  const auto piece = grant(banner, 1);
  give(oil, 3);
  const auto panel = openPiece(0);
  panel->eatList()->pick(panel->eatList()->entries()[0]);
  upgrade(panel);
  give(oil, 2);
  // One oil brings 10 of the 50 needed, so the level stays at 1. The panel remains open, with its
  // choice cleared and the two remaining units listed.
  server.take<request::UpgradePlayerEquipment>().reply(0, 1, 10);
  advance(1);
  EXPECT_EQ(piece->Exp, 10);
  EXPECT_EQ(panel->business()->selectLength(), 0);
  EXPECT_EQ(panel->eatList()->entries().size(), 2u);
  EXPECT_FALSE(shows("Experience: +"));

  // Refused: nothing changes, and the choice stays.
  panel->eatList()->pick(panel->eatList()->entries()[0]);
  upgrade(panel);
  // A refusal carries zeros for level and experience; they must not reach the piece, which keeps
  // its 10.
  server.take<request::UpgradePlayerEquipment>().reply(-2, 0, 0);
  advance(1);
  EXPECT_EQ(piece->Exp, 10);
  EXPECT_EQ(panel->business()->selectLength(), 1);
}

TEST_F(Equipment, AReplyAfterThePopUpHasClosedStillRaisesThePiece) {
  const auto piece = grant(banner, 1);
  give(oil, 1);
  const auto panel = openPiece(0);
  const auto before = drawn(0);
  panel->eatList()->autoAdd();
  upgrade(panel);
  // Closes the panel while the request is still open, so the reply must be handled without it.
  PopUpManager::removeAll();
  settle();
  // One oil wouldn't reach level 2 by itself: the piece takes the level that the server names,
  // with no reckoning of its own.
  server.take<request::UpgradePlayerEquipment>().reply(0, 2, 0);
  settle();
  EXPECT_EQ(piece->Level, 2);
  // The window hears no event: the piece's frame is redrawn by the tempering alone.
  EXPECT_NE(drawn(0), before);
}

}  // namespace
}  // namespace pelor::test

namespace pelor::test {
namespace {

// The piece's panel and the feed list meet at the screen's middle, which is also the middle of the
// dimmed overlay: a tap there lands on the panel, so random play must not count it a way out.
TEST_F(Equipment, EveryWayOutThatRandomPlaySeesBesideTheFeedListClosesThePopUp) {
  // Level 4 is one below the top, so the feed list is still there to take part in the layout.
  grant(banner, 4);
  give(oil, 4);
  const auto panel = openPiece(0);
  ASSERT_TRUE(panel && panel->eatList());
  for (const auto& control : reachableControls(*stage.get())) {
    // Only the first marked way out is tapped, since it should close the pop-up and so end the
    // test. If none is marked, the tap near the corner further down has to close it instead.
    if (!WayOut::isMarked(*control.object)) continue;
    tap(control.at);
    advance(1);
    EXPECT_TRUE(panel->isDisposed())
        << describe(*control.object) << " at " << control.at.x << ", " << control.at.y;
    return;
  }
  tap(Point{4, 4});
  advance(1);
  EXPECT_TRUE(panel->isDisposed());
}

}  // namespace
}  // namespace pelor::test
