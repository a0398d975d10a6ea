#include <cmath>
#include <set>
#include <utility>

#include <gmock/gmock.h>

#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetRelationsFateData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Player.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/fate/OtherFateToopTip.h"
#include "ui/fate/RoleFateCell.h"
#include "ui/fate/RoleFateFooterCell.h"
#include "ui/fate/RoleFateHeader.h"
#include "ui/fate/RoleFateLayer.h"
#include "ui/fate/RoleFateToopTip.h"
#include "ui/partner/PartnerLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/heroes/FateLines.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::fate::OtherFateToopTip;
using ui::fate::RoleFateFooterCell;
using ui::fate::RoleFateHeader;
using ui::fate::RoleFateLayer;
using ui::fate::RoleFateToopTip;
using ui::fate::RoleFateToopTipCell;

// Heroes of the sample world's fate rows, beside those of SampleHeroes.h.
constexpr int orrun = 104;
constexpr int ysolt = 105;

class FateWindow : public testing::Test, public TestUi {
 protected:
  FateWindow() {
    WindowTable::provide<RoleFateLayer>(WindowIds::WINDOW_ROLEFATELAYER);
    WindowTable::provide<ui::partner::PartnerLayer>(WindowIds::WINDOW_PARTNER);
    // Orrun stays unrecruited; Maelis is a three-star hero of quality 4.
    enter(newPlayer(), {sampleHero(brannoc, 30), sampleHero(maelis, 30, 3, 4), sampleHero(tavi, 30),
                        sampleHero(ysolt, 30)});
  }

  static Ref<Role> hero(int id) { return Global::roleMgr()->getRoleById(id); }

  Ref<RoleFateLayer> open(int first = brannoc) {
    record = make<ComposeDate>();
    record->role = hero(first);
    windows()->open(WindowIds::WINDOW_ROLEFATELAYER, record);
    settle();
    return window();
  }

  Ref<RoleFateLayer> window() const {
    const auto shown = findAll<RoleFateLayer>(frame);
    return shown.empty() ? nullptr : shown.front();
  }

  /// The partner's row, by its name as the row writes it.
  Ref<RoleFateFooterCell> row(int partnerId) const {
    for (const auto& cell : findAll<RoleFateFooterCell>(frame)) {
      if (cell->item() && cell->item()->NeedRoleId == partnerId) return cell;
    }
    return nullptr;
  }

  std::vector<std::string> headings() const {
    std::vector<std::string> texts;
    for (const auto& header : findAll<RoleFateHeader>(frame)) texts.push_back(header->item());
    return texts;
  }

  void select(int id) {
    for (const auto& tile : findAll<ui::fate::RoleFateCell>(frame)) {
      if (tile->item() == hero(id)) return tap(tile);
    }
    FAIL() << "no tile for " << id;
  }

  Ref<ComposeDate> record;
};

TEST_F(FateWindow, QualityLevelsAreNamedByGradeAndStep) {
  const std::vector<std::pair<int, std::string>> cases{
      {1, "White"},     {2, "Green"},     {3, "Green+1"}, {7, "Purple"}, {12, "Orange+1"},
      {13, "Orange+2"}, {15, "Orange+4"}, {0, "White"},   {16, "White"}};
  for (const auto& [level, name] : cases) EXPECT_EQ(qualityName(level), name) << level;
}

TEST_F(FateWindow, EachPartnerIsListedOnceUnderTheHeadingOfItsFirstRow) {
  open();
  EXPECT_THAT(headings(), ElementsAre("Sworn partners", "Companions"));
  // Maelis has two rows for Brannoc and one entry on the list: two headings and four partners.
  EXPECT_EQ(window()->candidateList()->dataProvider().length(), 6);
  EXPECT_TRUE(window()->heroList()->arg().as<Ref<Role>>() == hero(brannoc));

  // Ysolt's rows of Tavi begin under the second heading and go on under the first.
  select(ysolt);
  EXPECT_TRUE(window()->selected() == hero(ysolt));
  EXPECT_THAT(headings(), ElementsAre("Sworn partners", "Companions"));
  const auto cells = findAll<RoleFateFooterCell>(frame);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0]->item()->NeedRoleId, maelis);
  EXPECT_EQ(cells[1]->item()->NeedRoleId, tavi);
}

TEST_F(FateWindow, APartnerNotRecruitedCannotBeBound) {
  open();
  const auto cell = row(orrun);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->state()->text(), "Not recruited yet");
  EXPECT_FALSE(cell->button()->isEnabled());
  EXPECT_TRUE(findAll<TriggeredIcon>(cell)[0]->itemIcon()->isDisabled());
  // Its bonuses can still be read, all in red.
  tap(findAll<TriggeredIcon>(cell)[0]);
  const auto lines = findAll<RoleFateToopTipCell>(stage.get());
  ASSERT_EQ(lines.size(), 2u);
  for (const auto& line : lines) EXPECT_EQ(line->line()->color(), 0xFF0000u);
}

// A partner not recruited is shown at the stars and quality of its pair's first row: the sample's
// first row of each pair names the partner as a summons brings it, as the hero list shows the
// heroes still to be summoned (Ilvane, summoned with two stars, stood with three and purple).
TEST_F(FateWindow, APartnerNotRecruitedStandsAsTheHeroListShowsAHeroStillToBeSummoned) {
  const auto asSummoned = [](int roleId) {
    const auto partner = SheetPartnerInfoData::findByPK(roleId);
    return std::pair{partner ? partner->InitStarLevel : 1, 1};
  };
  open();
  int seen = 0;
  for (const int id : {brannoc, maelis, tavi, ysolt}) {
    select(id);
    for (const auto& cell : findAll<RoleFateFooterCell>(frame)) {
      const auto& partner = cell->partner();
      ASSERT_TRUE(partner);
      if (hero(partner->RoleId)) continue;
      ++seen;
      EXPECT_EQ(std::pair(partner->StarLevel.value(), partner->QualityLevel.value()),
                asSummoned(partner->RoleId))
          << partner->RoleId.value();
    }
  }
  EXPECT_GE(seen, 3) << "Orrun, Ilvane and Skerry, in the rows drawn";
  std::set<std::pair<int, int>> pairs;
  for (const auto& row : SheetRelationsFateData::getDatas()) {
    if (!pairs.insert({row->RoleID, row->NeedRoleId}).second) continue;
    EXPECT_EQ(std::pair(row->NeedRoleStart, row->NeedRoleQuality), asSummoned(row->NeedRoleId))
        << row->RoleID << " with " << row->NeedRoleId;
  }
}

TEST_F(FateWindow, APartnerThatTheRoleSheetLacksShowsAnEmptyIcon) {
  constexpr int unknown = 999;
  sheets.add<SheetRelationsFateData>({{.RoleID = brannoc, .NeedRoleId = unknown, .Exclusive = 1},
                                      {.RoleID = brannoc, .NeedRoleId = tavi, .PropId = 1}});
  open();
  const auto cell = row(unknown);
  ASSERT_TRUE(cell);
  const auto icon = findAll<TriggeredIcon>(cell)[0];
  EXPECT_FALSE(icon->data());
  EXPECT_EQ(cell->state()->text(), "Not recruited yet");
  EXPECT_FALSE(cell->button()->isEnabled());
  EXPECT_TRUE(row(tavi)->button()->isEnabled());
  // Its bonus reads without a name, beside an empty icon.
  tap(icon);
  const auto lines = findAll<RoleFateToopTipCell>(stage.get());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_FALSE(findAll<RoleIcon>(lines[0]).at(0)->data());
}

TEST_F(FateWindow, ABindIsWrittenOnlyOnceTheServerAcceptsIt) {
  open();
  tap(row(tavi)->button());
  auto refused = server.take<request::FateBoundRole>();
  EXPECT_EQ(refused.roleId, brannoc);
  EXPECT_EQ(refused.boundRoleId, tavi);
  refused.reply(-1);
  settle();
  EXPECT_EQ(hero(brannoc)->FateRoleId, 0);
  EXPECT_EQ(row(tavi)->state()->text(), "Free to bind, in place of any other partner");

  tap(row(tavi)->button());
  server.take<request::FateBoundRole>().reply(0);
  settle();
  EXPECT_EQ(hero(brannoc)->FateRoleId, tavi);
  EXPECT_EQ(row(tavi)->state()->text(), "Bound to this hero");
  EXPECT_EQ(row(tavi)->button()->label(), "Release");
  EXPECT_TRUE(shows("Partner bound."));

  // Another bind replaces Tavi at once, without asking: its row has said so before the tap.
  EXPECT_EQ(row(maelis)->state()->text(), "Free to bind, in place of any other partner");
  tap(row(maelis)->button());
  server.take<request::FateBoundRole>().reply(0);
  settle();
  EXPECT_EQ(hero(brannoc)->FateRoleId, maelis);
  EXPECT_EQ(row(tavi)->state()->text(), "Free to bind, in place of any other partner");
  EXPECT_EQ(row(maelis)->state()->text(), "Bound to this hero");
}

TEST_F(FateWindow, ABonusCountsOnceThePartnerMeetsItsQualityAndStars) {
  hero(brannoc)->FateRoleId = maelis;
  hero(ysolt)->FateRoleId = tavi;
  hero(maelis)->StarLevel = 2;
  const auto rows = SheetRelationsFateData::findByRoleID_NeedRoleId(brannoc, maelis);
  ASSERT_EQ(rows.size(), 2u);
  // Quality 4 is met, three stars are not.
  EXPECT_TRUE(isFateMet(*rows[0]));
  EXPECT_FALSE(isFateMet(*rows[1]));
  open();
  tap(findAll<TriggeredIcon>(row(maelis))[0]);
  const auto lines = findAll<RoleFateToopTipCell>(stage.get());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->line()->color(), 0x00FF00u);
  EXPECT_EQ(lines[1]->line()->color(), 0xFF0000u);
  EXPECT_EQ(lines[1]->line()->text(), "With Maelis at 3★ and Blue: Brannoc gains Armour +40");
}

TEST_F(FateWindow, ReleasingTheHerosOwnPartnerSaysSo) {
  hero(brannoc)->FateRoleId = maelis;
  Global::roleMgr()->updatePropByRole(hero(brannoc));
  const int bound = hero(brannoc)->CombatScore;
  open();
  tap(row(maelis)->button());
  auto release = server.take<request::FateRemoveRole>();
  EXPECT_EQ(release.roleId, brannoc);
  release.reply(0);
  settle();
  EXPECT_EQ(hero(brannoc)->FateRoleId, 0);
  EXPECT_LT(hero(brannoc)->CombatScore, bound);
  EXPECT_TRUE(shows("The partner has been released."));
  EXPECT_EQ(row(maelis)->state()->text(), "Free to bind, in place of any other partner");
}

TEST_F(FateWindow, APartnerHeldByAnotherHeroIsReleasedThroughTheQuestion) {
  hero(brannoc)->FateRoleId = maelis;
  open(ysolt);
  EXPECT_TRUE(shows("Bound to Brannoc"));
  tap(row(maelis)->button());
  EXPECT_THAT(server.requests(), IsEmpty());
  const auto question = findAll<OtherFateToopTip>(stage.get());
  ASSERT_EQ(question.size(), 1u);
  EXPECT_TRUE(shows("Maelis is bound to Brannoc"));
  tap(question[0]->button());
  tap(question[0]->button());
  auto release = server.take<request::FateRemoveRole>();
  EXPECT_EQ(release.roleId, brannoc);
  EXPECT_THAT(server.requests(), IsEmpty());
  release.reply(0);
  settle();
  EXPECT_EQ(hero(brannoc)->FateRoleId, 0);
  EXPECT_EQ(hero(ysolt)->FateRoleId, 0);
  EXPECT_TRUE(shows("The partner is free again."));
  EXPECT_EQ(row(maelis)->state()->text(), "Free to bind, in place of any other partner");
  EXPECT_TRUE(findAll<OtherFateToopTip>(stage.get()).empty());
}

TEST_F(FateWindow, AReleaseAnsweredAfterTheQuestionWasDismissedStillFreesThePartner) {
  hero(brannoc)->FateRoleId = maelis;
  Global::roleMgr()->updatePropByRole(hero(brannoc));
  const int bound = hero(brannoc)->CombatScore;
  open(ysolt);
  tap(row(maelis)->button());
  tap(findAll<OtherFateToopTip>(stage.get())[0]->button());
  auto release = server.take<request::FateRemoveRole>();
  tap(Point{5, 5});
  settle();
  ASSERT_TRUE(findAll<OtherFateToopTip>(stage.get()).empty());
  release.reply(0);
  settle();
  EXPECT_EQ(hero(brannoc)->FateRoleId, 0);
  EXPECT_LT(hero(brannoc)->CombatScore, bound);
  EXPECT_EQ(row(maelis)->state()->text(), "Free to bind, in place of any other partner");
}

TEST_F(FateWindow, ABindAnsweredAfterTheWindowClosedStillReachesTheHero) {
  open();
  tap(row(tavi)->button());
  auto bind = server.take<request::FateBoundRole>();
  window()->close();
  settle();
  bind.reply(0);
  settle();
  EXPECT_EQ(hero(brannoc)->FateRoleId, tavi);
}

TEST_F(FateWindow, ClosingReopensTheHeroWindowOnTheHeroItWasOpenedFor) {
  open();
  select(ysolt);
  record->openType = ComposeDate::ITEMLIST_TYPE;
  // The window leaves as every framed window does, before the hero window comes.
  int closed = 0;
  windows()->on(GameEvent::WINDOW_CLOSE, screen, [&] {
    ++closed;
    EXPECT_TRUE(findAll<ui::partner::PartnerLayer>(frame).empty());
  });
  window()->close();
  settle();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(window());
  const auto heroWindow = findAll<ui::partner::PartnerLayer>(frame);
  ASSERT_EQ(heroWindow.size(), 1u);
  EXPECT_TRUE(heroWindow[0]->record()->role == hero(brannoc));
  // Nothing of an earlier trip is reopened on the way back.
  EXPECT_EQ(heroWindow[0]->record()->openType, ComposeDate::PUBLIC_TYPE);
  EXPECT_TRUE(findAll<RoleFateToopTip>(stage.get()).empty());

  // The hero window's fate button leads here again.
  tap(heroWindow[0]->fateButton());
  ASSERT_TRUE(window());
  EXPECT_TRUE(window()->selected() == hero(brannoc));
}

class FateWindowOfEveryHero : public testing::Test, public TestUi {};

TEST_F(FateWindowOfEveryHero, OpensOnItsPartnersWithItsRowWholeInTheList) {
  // Every hero that a player can own, as the veteran owns them; five rows of three don't fit the
  // list, so the rows of the last heroes can't come to its top.
  RecordList<Role> heroes;
  for (const auto& row : SheetPartnerInfoData::getDatas())
    heroes.push_back(sampleHero(row->RoleId, 30));
  ASSERT_GE(heroes.size(), 13u);
  WindowTable::provide<RoleFateLayer>(WindowIds::WINDOW_ROLEFATELAYER);
  enter(newPlayer(), heroes);
  const double pitch = ui::fate::RoleFateCell::Size + 1;
  for (const auto& first : Global::roleMgr()->getRoleList(0)) {
    const auto record = make<ComposeDate>();
    record->role = first;
    windows()->open(WindowIds::WINDOW_ROLEFATELAYER, record);
    settle();
    const auto window = findAll<RoleFateLayer>(frame).at(0);
    EXPECT_GT(window->candidateList()->dataProvider().length(), 0) << first->name();

    const auto& list = window->heroList();
    const double scrolled = list->verticalScrollPosition();
    const double lastWholeRowOnTop = std::floor(list->maxVerticalScrollPosition() / pitch) * pitch;
    for (const auto& tile : findAll<ui::fate::RoleFateCell>(list)) {
      if (tile->item() != first) continue;
      EXPECT_GE(tile->y() - scrolled, 0) << first->name();
      EXPECT_LE(tile->y() + tile->height() - scrolled, list->height()) << first->name();
      // The top row is cut only for a tile that no whole row at the top would show whole.
      if (tile->y() + tile->height() <= lastWholeRowOnTop + list->height()) {
        EXPECT_DOUBLE_EQ(std::fmod(scrolled, pitch), 0) << first->name() << " " << scrolled;
        // And the row stands as near the top as a whole top row lets it.
        EXPECT_DOUBLE_EQ(scrolled, std::min(tile->y(), lastWholeRowOnTop)) << first->name();
      }
    }
    window->close();
    settle();
    PopUpManager::removeAll();
  }
}

}  // namespace
}  // namespace pelor::test
