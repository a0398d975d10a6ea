/*
 * Leads a veteran through one hero's talents in a single long journey: gear becomes stones, stones
 * open a talent, and its first property is strengthened, kept, given up and at last changed for
 * gold. Each stage starts from the panes and the records that the one before left behind, so their
 * order matters. Taps go through the panes, while results are read from the client's managers and
 * records. The sandbox counts the requests it hears, and its delayed answers leave room for a
 * second tap, which must not become a second request.
 */
#include <gmock/gmock.h>

#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/items/BagManager.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "game/records/TalentDB.h"
#include "game/records/TalentProp.h"
#include "tests/support/journey/Journey.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "ui/hall/overlay/MenuLayer.h"
#include "ui/partner/PartnerLayer.h"
#include "ui/partner/PartnerListLayer.h"
#include "ui/partner/RoleContent.h"
#include "ui/partner/RoleIconCell.h"
#include "ui/root/Game.h"
#include "ui/talent/PartnerTalentPane.h"
#include "ui/talent/StrengTalentPracticeProgress.h"
#include "ui/talent/StrengtheningTalentPane.h"
#include "ui/talent/TalentCell.h"
#include "ui/talent/TalentChangePane.h"
#include "ui/talent/TalentPracticePane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/heroes/PartnerPropPane.h"
#include "ui/toolkit/items/EquipDecompositionPane.h"
#include "ui/toolkit/items/ItemCell.h"
#include "ui/toolkit/items/TalentStoneGetPane.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using namespace ui::talent;
using ui::partner::PartnerListLayer;
using ui::partner::RoleIconCell;
namespace request = sandbox::request;

constexpr int brannoc = 101;
constexpr int talentStone = 14;

class Talents : public testing::Test, public Journey {
 protected:
  // The position is static and outlives a client, so it is reset before any list opens; otherwise
  // the list could start where an earlier test left it.
  Talents() { PartnerListLayer::LastPostion = 0; }

  template <class T>
  Ref<T> shown() const {
    // The last match is taken, the one that comes latest in the stage's order, or null if there is
    // none.
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.back();
  }

  /// Menu → Heroes → Brannoc → the talent button.
  Ref<PartnerTalentPane> openTalents() {
    wait(0.5);
    // The menu may already be open, so its picture is tapped only when it is closed.
    if (!findAll<ui::hall::MenuLayer>(stage.get()).at(0)->isOpen()) {
      tapPicture("hall/menu2");
      wait(0.5);
    }
    tapPicture("hall/1");
    waitUntil([&] { return shown<PartnerListLayer>() != nullptr; });
    wait(0.5);
    tap("Alliance");
    wait(0.5);
    Point at;
    // His cell is found by RoleId rather than by its place in the list, and tapped at its centre
    // in the stage's coordinates.
    for (const auto& cell : shown<PartnerListLayer>()->playerList()->cells()) {
      if (cell->role()->RoleId == brannoc) at = cell->globalBounds().center();
    }
    stage.tap(at);
    waitUntil([&] { return shown<ui::partner::PartnerLayer>() != nullptr; });
    wait(1);
    tap(shown<ui::partner::PartnerLayer>()->talentButton());
    waitUntil([&] { return shown<PartnerTalentPane>() != nullptr; });
    wait(0.5);
    return shown<PartnerTalentPane>();
  }

  Ref<TalentCell> firstCell() const { return findAll<TalentCell>(stage.get()).at(0); }

  /// From the talent cell to the strengthening pane of its first property.
  Ref<StrengtheningTalentPane> openStrengthening() {
    tap(firstCell());
    // The pane can be on the stage before its rows are filled, so the first row is awaited as well
    // as the pane.
    waitUntil([&] {
      const auto practice = shown<TalentPracticePane>();
      return practice && practice->progressList()[0];
    });
    wait(0.5);
    tap(shown<TalentPracticePane>()->progressList()[0]->button());
    waitUntil([&] { return shown<StrengtheningTalentPane>() != nullptr; });
    wait(0.5);
    return shown<StrengtheningTalentPane>();
  }

  // Looked up from the hero at each call, so it shows what the latest answer left there. It needs
  // an open talent: before that TalentList is empty.
  Ref<TalentProp> firstProp() const {
    const auto hero = Global::roleMgr()->getRoleById(brannoc);
    return hero->TalentList.at(0)->Props.at(0);
  }

  /// Taps the close picture of a pop-up.
  void close(const Ref<Sprite>& pane) {
    // The button is known by its picture's name, as it bears no text to tap. The return ends the
    // search at the first match.
    for (const auto& button : findAll<GameImageButton>(pane)) {
      if (button->packPart() == "close") return tap(Ref<DisplayObject>(button));
    }
    throw Error("the pop-up has no close button");
  }

  // Panes held from before belong to the client that was quit; a caller must open them again and
  // replace its references.
  void enterAgain() {
    quit();
    reachLogin();
    tapPicture("images/enter_game");
    waitForGame();
  }

  // Counts the requests of type R that reached the sandbox in the current visit, which shows a
  // double request even where the outcome looks the same.
  template <class R>
  int heard() const {
    return sandbox.game->visit().heard<R>();
  }
};

TEST_F(Talents, AVeteranBreaksGearDownOpensATalentStrengthensAndChangesIt) {
  enterAsVeteran();
  auto pane = openTalents();
  // The list has three cells even before a talent is open.
  EXPECT_EQ(pane->list()->dataProvider().length(), 3);

  // Gear into stones: one request for a double tap, and the count follows the bag.
  const int stonesBefore = Global::bagMgr()->getItemCountById(talentStone);
  tap(pane->stoneButton());
  waitUntil([&] { return shown<TalentStoneGetPane>() != nullptr; });
  wait(0.5);
  const auto gear = findAll<ItemCell>(shown<TalentStoneGetPane>()->sourceList()).at(0);
  // Kept now, because the conversion gives the item up and the events below are checked against
  // its id.
  const int gearId = gear->item()->Id;
  tap(gear);
  waitUntil([&] { return shown<EquipDecompositionPane>() != nullptr; });
  wait(0.5);
  tap("OK");
  // The bag hears of the gear given up and of the stones gained.
  std::vector<int> pushed;
  // Owns the subscription: disposing of it further down stops the handler, which writes to the
  // local `pushed`, before later steps change the bag again.
  const auto listener = make<Object>();
  Global::bagMgr()->on(GameEvent::EQUIPUPDATE, listener, [&](Event& event) {
    // An event that carries no item stack gives null here and is passed over.
    if (const auto stack = event.data().tryAs<Ref<ItemDB>>().value_or(nullptr)) {
      pushed.push_back(stack->Id);
    }
  });
  // With the answer held back for 800 ms, the second tap falls while the first request is still
  // open.
  sandbox.game->delayMillis = 800;
  tap(shown<TalentStoneGetPane>()->convertButton());
  tap(shown<TalentStoneGetPane>()->convertButton());
  waitUntil([&] { return Global::bagMgr()->getItemCountById(talentStone) > stonesBefore; });
  // Leaves a second request time to arrive before the requests are counted.
  wait(1);
  sandbox.game->delayMillis = 0;
  EXPECT_EQ(heard<request::ConvertTalentStone>(), 1);
  // The order counts as well: first the gear that went, then the stones that came, and nothing
  // more.
  EXPECT_THAT(pushed, ElementsAre(gearId, talentStone));
  listener->dispose();
  close(shown<TalentStoneGetPane>());
  wait(0.5);

  // Opening slot 1, confirmed again before the answer: one request.
  sandbox.game->delayMillis = 3000;
  // The fixed waits add up to half a second a round, so the second confirmation falls well within
  // the three seconds before the first is answered.
  for (int twice = 0; twice < 2; ++twice) {
    tap(firstCell()->graspButton());
    waitFor("Spend 5 talent stones to awaken Iron Heart?");
    wait(0.3);
    tap("OK");
    wait(0.2);
  }
  waitUntil([&] { return !Global::roleMgr()->getRoleById(brannoc)->TalentList.empty(); });
  wait(1);
  sandbox.game->delayMillis = 0;
  EXPECT_EQ(heard<request::OpenTalent>(), 1);
  // An opened talent brings three properties at once.
  EXPECT_EQ(Global::roleMgr()->getRoleById(brannoc)->TalentList.at(0)->Props.size(), 3u);

  // A strengthening tapped twice while slow: one request, then the outcome and the buttons back.
  auto strengthening = openStrengthening();
  sandbox.game->delayMillis = 800;
  tap(strengthening->buttonList()[0]->button());
  tap(strengthening->buttonList()[0]->button());
  // Outlasts the 800 ms delay and leaves time for the outcome to be shown and the buttons to come
  // back.
  wait(3);
  sandbox.game->delayMillis = 0;
  EXPECT_EQ(heard<request::IntensifyTalentProp>(), 1);
  EXPECT_TRUE(strengthening->buttonList()[0]->button()->isEnabled());

  // A held roll is asked about and kept.
  sandbox.game->act("talents.hold", {"1"});
  tap(strengthening->buttonList()[0]->button());
  waitFor("Keep the new value?");
  // Both figures are read before saving: the answer ends the waiting roll and changes the
  // property. With a value of 20 and 4 held, the property must then read 24.
  const int held = player()->IntensifyPropValue;
  const int before = firstProp()->PropVal;
  tap(Lang::Save());
  // The id names the hero whose roll awaits a decision; 0 means that none does, whether it was
  // kept or given up.
  waitUntil([&] { return player()->IntensifyTalentRoleId == 0; });
  wait(2);
  EXPECT_EQ(firstProp()->PropVal, before + held);

  // Held again and left so across a new entry: the next strengthening pane asks.
  sandbox.game->act("talents.hold", {"1"});
  tap(strengthening->buttonList()[0]->button());
  waitFor("Keep the new value?");
  enterAgain();
  // The new client must learn of the waiting roll as it enters, as nothing has been opened yet
  // that could ask for it.
  EXPECT_EQ(player()->IntensifyTalentRoleId, brannoc);
  pane = openTalents();
  strengthening = openStrengthening();
  waitFor("Brannoc has a value waiting");
  tap(Lang::GiveUp());
  waitUntil([&] { return player()->IntensifyTalentRoleId == 0; });
  wait(2);

  // A change for gold.
  const int gold = player()->Gold;
  tap(strengthening->progress()->button());
  // The pane comes first and its candidates after it, so both are awaited before the first one is
  // read.
  waitUntil([&] {
    const auto change = shown<TalentChangePane>();
    return change && !change->candidates().empty();
  });
  wait(0.5);
  const int kind = shown<TalentChangePane>()->candidates().at(0);
  // The candidates are bare kinds; proId leads from the chosen kind to the picture that selects
  // it.
  for (const auto& cell : findAll<ProSprite>(shown<TalentChangePane>())) {
    if (cell->proId() == kind) tap(cell);
  }
  wait(0.5);
  tap("OK");
  waitUntil([&] { return shown<TalentChangePane>() == nullptr; });
  wait(2);
  EXPECT_EQ(firstProp()->PropId, kind);
  // Only that gold was spent is checked, not how much.
  EXPECT_LT(player()->Gold, gold);

  // Closing both panes shows the talents' share among the properties.
  close(shown<StrengtheningTalentPane>());
  // The practice pane has to show again after the strengthening pane goes, and is then closed in
  // its turn.
  waitUntil([&] { return shown<TalentPracticePane>() != nullptr; });
  wait(1);
  close(shown<TalentPracticePane>());
  wait(0.5);
  EXPECT_EQ(shown<TalentPracticePane>(), nullptr);
  tap(Lang::Attribute());
  waitUntil([&] { return shown<PartnerPropPane>() != nullptr; });
  wait(0.5);
  // The talents' share stands in cyan beside the hero's own figures.
  const auto hero = Global::roleMgr()->getRoleById(brannoc);
  // The labels to look for, with their colour markup: a share of 12 is sought as " +12" set in
  // LABEL_BLUE. Shares of zero are left out.
  std::vector<std::string> shares;
  for (const int share : hero->TalentPropList) {
    if (share > 0) {
      shares.push_back(
          Common::setColorToString(" +" + std::to_string(share), AssetsPack::LABEL_BLUE));
    }
  }
  // With no share at all the search below could not succeed, so the test stops here, where the
  // cause is plain.
  ASSERT_FALSE(shares.empty());
  bool seen = false;
  for (const auto& row : findAll<TitleLabel>(shown<PartnerPropPane>())) {
    // One row that ends with one of the shares is enough; the row's own figure stands before it,
    // hence ends_with.
    for (const auto& share : shares) seen = seen || row->value().ends_with(share);
  }
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace pelor::test
