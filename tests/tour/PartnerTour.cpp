/*
 * Tours the hero screens: the list, one hero's window, the raising of spells and the awakening,
 * taking a picture at chosen moments. A test first registers the layer it shows, enters the world
 * with sample heroes, and pushes what the server would send, such as bag items. It then opens the
 * window, taps its way through, and answers the requests that the taps give rise to. That order
 * matters, as server.take() needs a request to take.
 */
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/tour/Tour.h"
#include "ui/partner/PartnerLayer.h"
#include "ui/partner/PartnerListLayer.h"
#include "ui/partner/RoleIconCell.h"
#include "ui/partner/SpellCell.h"
#include "ui/partner/SpellCellUpButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/icons/RoleSpellIcon.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

// Finds the stone's item id in the hero's sheet row, then pushes that many as a bag update. The
// row is dereferenced at once, so roleId must be in the sheet. The tests call this after enter().
void giveSoulStones(FakeServer& server, int roleId, int count) {
  const int soul = SheetPartnerInfoData::findByPK(roleId)->SoulStoneID;
  server.push().UpdateOneBagItem(ItemDB::Item(soul, count), 0);
}

TEST_P(Tour, HeroList) {
  WindowTable::provide<ui::partner::PartnerListLayer>(WindowIds::WINDOW_PARTNERLIST);
  // This is static and outlives a test, so a place left by an earlier run would shift the list and
  // change the pictures.
  ui::partner::PartnerListLayer::LastPostion = 0;
  const auto hero = sampleHero(brannoc, 12, 3, 4);
  // The nullptr holds the second slot, so that 1019 stays in the third.
  hero->EquipedList = {ItemDB::Item(1017), nullptr, ItemDB::Item(1019)};
  enter(newPlayer(), {hero, sampleHero(maelis, 30, 6, 9), sampleHero(tavi, 3, 1, 1)});
  server.push().UpdateOneBagItem(ItemDB::Item(1005, 1), 0);
  giveSoulStones(server, 105, 10);
  giveSoulStones(server, 104, 12);
  giveSoulStones(server, 106, 79);
  windows()->open(WindowIds::WINDOW_PARTNERLIST);
  picture("heroes-list");
  tap("Horde");
  picture("heroes-list-horde");
  // Orrun is short of stones: where they come from.
  tap(findAll<ui::partner::RoleIconCell>(frame).at(1));
  picture("heroes-sources");
}

TEST_P(Tour, HeroWindow) {
  WindowTable::provide<ui::partner::PartnerLayer>(WindowIds::WINDOW_PARTNER);
  // A level whose need has five figures, and spell points enough for the spells' marker.
  const auto hero = sampleHero(brannoc, 60, 3, 4);
  hero->StarExp = 4;
  hero->Exp = 12'345;
  hero->EquipedList = {ItemDB::Item(1017), nullptr, ItemDB::Item(1019)};
  const auto player = newPlayer();
  player->Money = 120'000;
  player->VipLevel = 6;
  player->SpellPoint = 20;
  enter(player, {hero});
  server.push().UpdateOneBagItem(ItemDB::Item(1018, 1), 0);
  giveSoulStones(server, brannoc, 7);
  const auto record = make<ComposeDate>();
  // The window learns which hero to show from this record. The lookup comes after enter(), which
  // brings the hero into the game.
  record->role = Global::roleMgr()->getRoleById(brannoc);
  windows()->open(WindowIds::WINDOW_PARTNER, record);
  picture("heroes-window");
  // The figures: each growth row above its property, named the same way.
  tap("Stats");
  advance(0.3);
  picture("heroes-attributes");
  tap("Spells");
  // The tap on the tab comes first, since it gives rise to this request. The second figure is a
  // time, 140 seconds ahead of the test's clock.
  server.take<request::QuerySpellPointInfo>().reply(6, now() + 140);
  picture("heroes-spells");
  // The first spell raised: its prompt rises over the icons, clear of the points' line.
  tap(findAll<ui::partner::SpellCell>(stage.get()).at(0)->upButton());
  // The reply has to come before the picture, as the spell counts as raised once the server has
  // answered; the 0.4 seconds after it let the prompt rise.
  server.take<request::PartnerUpgradeSpell>().reply(0, 2, 5, now() + 140);
  advance(0.4);
  picture("heroes-spell-raised");
}

// A spell whose growth lies in what it brings: Morwen's hound comes a level higher.
TEST_P(Tour, HeroSpellOfASummonRaised) {
  constexpr int morwen = 108;
  WindowTable::provide<ui::partner::PartnerLayer>(WindowIds::WINDOW_PARTNER);
  const auto player = newPlayer();
  player->Money = 120'000;
  player->VipLevel = 6;
  player->SpellPoint = 20;
  enter(player, {sampleHero(morwen, 60, 3, 4)});
  const auto record = make<ComposeDate>();
  record->role = Global::roleMgr()->getRoleById(morwen);
  windows()->open(WindowIds::WINDOW_PARTNER, record);
  tap("Spells");
  server.take<request::QuerySpellPointInfo>().reply(6, now() + 140);
  tap(findAll<ui::partner::SpellCell>(stage.get()).at(0)->upButton());
  server.take<request::PartnerUpgradeSpell>().reply(0, 2, 5, now() + 140);
  advance(0.4);
  picture("heroes-spell-raised-hound");
  // Its tooltip says what it does at the level reached.
  advance(1);
  // A second passes before the tap, so that the prompt of the raised spell is out of the way of
  // the tooltip.
  tap(findAll<RoleSpellIcon>(stage.get()).at(0));
  advance(1);
  picture("heroes-spell-tip-hound");
}

TEST_P(Tour, HeroAwakening) {
  WindowTable::provide<ui::partner::PartnerLayer>(WindowIds::WINDOW_PARTNER);
  enter(newPlayer(), {sampleHero(maelis, 89, 5, 11)});
  server.push().UpdateOneBagItem(ItemDB::Item(400, 20), 0);
  const auto record = make<ComposeDate>();
  record->role = Global::roleMgr()->getRoleById(maelis);
  windows()->open(WindowIds::WINDOW_PARTNER, record);
  advance(0.5);
  // The button is reached through the layer's own accessor, so the step does not hang on a label's
  // wording.
  tap(findAll<ui::partner::PartnerLayer>(frame).at(0)->awakenButton());
  picture("heroes-awakening");
}

}  // namespace
}  // namespace pelor::test
