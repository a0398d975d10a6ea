/*
 * Takes pictures of the talent screens of one hero who has two talents: the tab in the partner
 * window, and the practice, strengthening and change panes. Each test starts with
 * enterWithTalents(), which puts the hero, the purse and the bag in place; hero() then fetches the
 * role that the screens are given.
 */
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/TalentDB.h"
#include "game/records/TalentProp.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/tour/Tour.h"
#include "ui/partner/PartnerLayer.h"
#include "ui/talent/StrengtheningTalentPane.h"
#include "ui/talent/TalentChangePane.h"
#include "ui/talent/TalentPracticePane.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

// Each pair is a prop id and its value, kept in the order given: {5, 720} becomes PropId 5 with
// PropVal 720. The entry is appended first and filled through the shared reference.
Ref<TalentDB> talent(std::initializer_list<std::pair<int, int>> props) {
  const auto made = make<TalentDB>();
  for (const auto& [id, value] : props) {
    const auto prop = made->Props.emplace_back(make<TalentProp>());
    prop->PropId = id;
    prop->PropVal = value;
  }
  return made;
}

class TalentsTour : public Tour {
 protected:
  void enterWithTalents() {
    WindowTable::provide<ui::partner::PartnerLayer>(WindowIds::WINDOW_PARTNER);
    const auto hero = sampleHero(brannoc, 34, 3, 4);
    hero->TalentList = {talent({{5, 720}, {6, 64}, {10, 12}}), talent({{7, 60}, {9, 22}, {12, 5}})};
    const auto player = newPlayer();
    player->Money = 120'000;
    player->Gold = 2'400;
    enter(player, {hero});
    server.push().UpdateOneBagItem(ItemDB::Item(14, 26), 0);
    settle();
  }

  // Asks the role manager on each call, so it is of use only after enterWithTalents().
  Ref<Role> hero() const { return Global::roleMgr()->getRoleById(brannoc); }
};

TEST_P(TalentsTour, Pane) {
  enterWithTalents();
  const auto record = make<ComposeDate>();
  record->role = hero();
  windows()->open(WindowIds::WINDOW_PARTNER, record);
  settle();
  tap("Talents");
  picture("talents-pane");
}

TEST_P(TalentsTour, Practice) {
  enterWithTalents();
  windows()->popUp(make<ui::talent::TalentPracticePane>(hero(), 0));
  advance(1);
  picture("talents-practice");
}

TEST_P(TalentsTour, Strengthening) {
  enterWithTalents();
  windows()->popUp(make<ui::talent::TalentPracticePane>(hero(), 0));
  advance(0.5);
  // Strengthening is reached through the practice pane's button, so that pane must be up before
  // the tap.
  tap("Strengthen");
  advance(1);
  picture("talents-strengthening");
}

TEST_P(TalentsTour, Change) {
  enterWithTalents();
  windows()->popUp(make<ui::talent::TalentChangePane>(hero(), 1, 0, Callback<void()>{}));
  advance(1);
  picture("talents-change");
}

INSTANTIATE_TEST_SUITE_P(Shapes, TalentsTour, testing::Values(450, 600));

}  // namespace
}  // namespace pelor::test
