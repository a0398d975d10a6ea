/*
 * Lays out icons, information cards and reward panes with sample data and pictures them, a page of
 * variants at a time. Icons go into an empty framed window from openPage, and cards go straight
 * onto the screen through pin. Reward panes open by themselves and are tapped away with OK before
 * the next one. Pages and the screen keep what was added, so a test that needs a fresh start
 * clears the screen itself.
 */
#include "game/data/Enums.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetResourceTypeData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/model/heroes/GemDB.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/LifeDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/records/RoleDyncDB.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/tour/Tour.h"
#include "ui/toolkit/bars/AddExpRole.h"
#include "ui/toolkit/icons/CircleIconBase.h"
#include "ui/toolkit/icons/DropIcon.h"
#include "ui/toolkit/icons/ExpeditionIcon.h"
#include "ui/toolkit/icons/GuildMercenaryIcon.h"
#include "ui/toolkit/icons/IconBaseLab.h"
#include "ui/toolkit/icons/LifeIcon.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/icons/RoleSpellIcon.h"
#include "ui/toolkit/messages/PropUpPane.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/rewards/RewardPane.h"
#include "ui/toolkit/tooltips/CurrencyToolTip.h"
#include "ui/toolkit/tooltips/EquipTooltip.h"
#include "ui/toolkit/tooltips/GuildMercenaryToopTip.h"
#include "ui/toolkit/tooltips/ItemResIconToop.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/tooltips/PlayerTooltip.h"
#include "ui/toolkit/tooltips/PowerToolTip.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

/// Opens an empty window in the standard frame, to be filled.
Ref<Sprite> openPage(TestUi& ui, int windowId) {
  // Overrides initialize with nothing, so the window brings no content of its own to lie under the
  // icons.
  struct Page : GameWindows {
    void initialize() override {}
  };
  // Provided before the open, so that the id leads to this empty page.
  WindowTable::provide<Page>(windowId);
  ui.windows()->open(windowId);
  return ui.frame->window();
}

// The offer carries the test player's own id, so cards show it as one made by the player, not by a
// guild mate.
Ref<GuildMercenaryDB> mercenary(int heroId) {
  const auto offer = make<GuildMercenaryDB>();
  offer->playerId = TestModel::playerId;
  offer->playerName = "Ann";
  offer->invaiteMoney = 4200;
  offer->role = sampleHero(heroId, 45, 6, 4);
  return offer;
}

/// Lays a card on the screen, where it stays without opening like a pop-up.
void pin(TestUi& ui, Point at, const Ref<DisplayObject>& card) {
  // The position is set last, after the card has settled, so it holds whatever placing the card
  // did when it was added.
  ui.screen->addChild(card);
  ui.settle();
  card->setPosition(at);
}

TEST_P(Tour, ItemIcons) {
  const auto page = openPage(*this, WindowIds::WINDOW_BAGLAYER);
  int cell = 0;
  const auto show = [&](const Ref<IiconBaseData>& data) {
    // The row is worked out before cell++ moves on. Cell 12 thus stays at the end of the first
    // row, at x 714 and y 28, and cell 13 starts the second at x 30 and y 91.
    const int row = cell / 13;
    const Placement place{.x = 30 + cell++ % 13 * 57, .y = 28 + row * 63};
    return page->addChild(place, IconBase::of(data, 0.62));
  };
  for (const auto row : SheetItemData::getDatas()) {
    // Takes the sheet's first 45 rows. The count varies with the id and is 0 for ids divisible by
    // 7, so icons without a count appear among the rest.
    if (cell < 45) show(ItemDB::Item(row->ID, row->ID % 7 * row->Quality));
  }
  for (const int type : {1, 2, 4, 5, 6, 8, 9, 10, 11, 13, 14}) {
    // Amounts fall from 250,000 for type 1 to 1,275 for type 14, by whole-number division, so long
    // and short numbers are both drawn.
    show(ResourceDB::create(type, 250'000 / (type * type)));
  }
  for (const auto& gem : GemDB::getGemList(sampleHero(maelis))) show(gem);
  show(ItemDB::Item(1017))->setDisabled(true);
  // Null data still has to give an icon that can be added to the page.
  show(nullptr);
  picture("icons-items");
}

TEST_P(Tour, HeroIcons) {
  const auto page = openPage(*this, WindowIds::WINDOW_PARTNERLIST);
  for (int i = 0; i < 6; ++i) {
    // Multiplying before dividing spreads the steps: the third argument runs 1, 2, 4, 6, 8, 10 and
    // the fourth 1, 3, 6, 9, 12, 15. Dividing first would make the third grow by only one a hero.
    const auto hero = sampleHero(brannoc + i, 1 + i * 19, 1 + i * 9 / 5, 1 + i * 14 / 5);
    if (i == 5) hero->SpellLevels.push_back(1);
    page->add<RoleIcon>({.x = 36 + i * 84, .y = 30})->setData(hero);
  }
  // Never given a hero, it shows the bare icon in the seventh place of the row, 36 + 6 * 84.
  page->add<RoleIcon>({.x = 540, .y = 30});
  for (const int sex : {0, 1}) {
    page->add<PlayerIcon>({.x = 606 + sex * 80, .y = 28}, 0.9)->setPlayerInfo(sex, 8 + 60 * sex);
  }

  for (int i = 0; i < 4; ++i) {
    // One state to an icon: the second is built with the flag, the third is selected, and HpRate
    // drops 9000, 6000, 3000, 0, so the last has no health left.
    const auto icon = page->add<ExpeditionIcon>({.x = 36 + i * 84, .y = 124}, i == 1);
    icon->setRoleIcon(sampleHero(tavi + i, 30, 3, 4));
    icon->setRoleSelect(i == 2);
    icon->setRoleDync(record<RoleDyncDB>([i](auto& state) {
      state.HpRate = 9000 - 3000 * i;
      state.Mp = 400;
    }));
  }
  for (const SpellData& spell : SpellData::getSpellList(sampleHero(maelis, 40, 7, 4))) {
    // Placed by the spell's own index, not by its turn in the loop, so a gap in the list would
    // leave a gap in the row. Only index 3 gets the star tip and the upgrade mark.
    const auto icon = page->add<RoleSpellIcon>({.x = 320 + spell.index() * 74, .y = 124});
    icon->setStartip(spell.index() == 3);
    if (spell.index() == 3) icon->showUPallow();
    icon->setSpell(spell);
  }
  for (const bool isRecruited : {false, true}) {
    const auto card = page->add<GuildMercenaryIcon>({.x = isRecruited ? 140 : 28, .y = 210});
    card->setGuild(mercenary(brannoc));
    // The card does not get its hero icon from setGuild here; it is added by hand from the offer,
    // so setGuild has to come first.
    card->add<RoleIcon>({.x = 19.5, .y = 35})->setData(card->guild()->role);
    card->setRecruited(isRecruited);
  }

  // The experience bars name their heroes by id, so a player owning both is entered before they
  // are made. The page opened earlier goes on being filled.
  enter(newPlayer(), {sampleHero(brannoc, 5, 2), sampleHero(maelis, 5, 2)});
  page->add<AddExpRole>({.x = 280, .y = 225}, brannoc, 4, 60)->startAnimation();
  page->add<AddExpRole>({.x = 380, .y = 225}, maelis, 3, 0)->startAnimation();
  RecordList<IntInt> changes;
  for (const int id : {5, 6, 7}) {
    changes.push_back(record<IntInt>([id](auto& pair) {
      pair.iVal1 = id;
      // Gives 100, 40 and -20 for ids 5, 6 and 7, so a loss is shown beside the gains.
      pair.iVal2 = 400 - 60 * id;
    }));
  }
  page->add<PropUpPane>({.x = 600, .y = 310}, true)->init(changes);
  advance(0.5);
  picture("icons-heroes");
}

TEST_P(Tour, IconVariants) {
  enter(newPlayer(), {sampleHero(brannoc)});
  const auto page = openPage(*this, WindowIds::WINDOW_BAGLAYER);
  for (int i = 0; i < 7; ++i) {
    // Ids come out as 201, 302, 403, 504, 205, 306 and lastly 100, with amounts from 0 to 21,600.
    page->add<LifeIcon>({.x = 44 + i * 104, .y = 36})
        ->setData(LifeDB::create(i < 6 ? 100 * (2 + i % 4) + i + 1 : 100, i * i * 600));
    page->add<CircleIconBase>({.x = 44 + i * 104, .y = 146})
        ->setData(ItemDB::Item(std::array{1, 13, 22, 6, 5, 2011, 3102}[i], 1 + i * 7));
  }
  // The last row keeps to the columns above, 104 apart, with a different kind or setting of icon
  // in each.
  page->add<DropIcon>({.x = 44, .y = 256})->setData(ItemDB::Item(1005));
  page->add<DropIcon>({.x = 148, .y = 256})->setData(ItemDB::Item(1011));
  page->addChild({.x = 252, .y = 256}, IconBase::of(ItemDB::Item(31)))->setEnabledImage(true);
  page->add<IconBase>({.x = 356, .y = 256}, IconBase::GEM_BACKGROUND);
  const auto counted = page->add<IconBaseLab>({.x = 460, .y = 256});
  counted->setData(ItemDB::Item(21, 12));
  counted->setColor(AssetsPack::TITLE);
  counted->setScaleOff(0.6);
  picture("icons-variants");
}

TEST_P(Tour, InformationCards) {
  // Level 10 gets a maximum of 69, and the player's power is put at 60, last updated 100 seconds
  // ago, so the power card has a shortfall to tell of.
  sheets.add(SheetRoleLevelData{.Level = 10, .MaxPower = 69});
  const auto ann = newPlayer();
  ann->Power = 60;
  ann->PowerUpdateTime = now() - 100;
  enter(ann);
  // The same card is built from an item, a hero and a resource in turn.
  pin(*this, {20, 5}, make<MonsterTooltip>(ItemDB::Item(1017)));
  pin(*this, {20, 155}, make<MonsterTooltip>(sampleHero(maelis)));
  pin(*this, {20, 305}, make<MonsterTooltip>(ResourceDB::create(Enums::eResourceType_Money, 500)));
  pin(*this, {400, 5}, make<PlayerTooltip>(sampleHero(maelis)));
  pin(*this, {400, 180}, make<CurrencyToolTip>(Enums::eResourceType_Gold, 50));
  pin(*this, {400, 280}, make<PowerToolTip>());
  picture("cards-information");

  // Pinned cards have no close to tap, so they are cleared here to free their places for the next
  // set.
  screen->disposeChildren();
  pin(*this, {10, 5}, make<EquipTooltip>(ItemDB::Item(1018, 2)));
  pin(*this, {335, 5}, make<EquipTooltip>(ItemDB::Item(22, 3)));
  pin(*this, {335, 182}, make<RewardPane>(1, true, true));
  const auto renown = SheetResourceTypeData::findByPK(Enums::eResourceType_AchievementsPoint);
  pin(*this, {10, 280}, make<ItemResIconToop>(renown->Name, renown->Desc));
  pin(*this, {335, 282}, make<GuildMercenaryToopTip>(mercenary(tavi)));
  picture("cards-rewards");

  // A spell's long name goes onto two lines within its cell: Fennick's "Forked Lightning".
  screen->disposeChildren();
  constexpr int fennick = 111;
  pin(*this, {335, 182}, make<GuildMercenaryToopTip>(mercenary(fennick)));
  picture("cards-mercenary-long-name");
}

TEST_P(Tour, RewardsReceived) {
  // The coloured words are put into the sentence first, so the pane receives one finished text.
  const std::string text = Common::Substitute(Lang::Activity_FinishAndGet(),
                                              Common::setColorToString("signing in", 0xFFDE00));
  GetRewardPane::show(text, {ResourceDB::create(Enums::eResourceType_Gold, 50)});
  picture("rewards-one");
  tap("OK");
  // Mixes plain amounts with rewards whose third argument says which item or hero is meant. The
  // two heroes differ in amount, 1 and -1, to show both forms in one pane.
  GetRewardPane::show(text,
                      {ResourceDB::create(Enums::eResourceType_Money, 120'000),
                       ResourceDB::create(Enums::eResourceType_Item, 3, 22),
                       ResourceDB::create(Enums::eResourceType_PARTNER, 1, maelis),
                       ResourceDB::create(Enums::eResourceType_PARTNER, -1, tavi),
                       ResourceDB::create(Enums::eResourceType_Power, 60)},
                      true);
  advance(0.3);
  picture("rewards-many");
  tap("OK");
  // A king's war claim: two currencies with signs and the war score with a framed icon.
  GetRewardPane::show("", {ResourceDB::create(Enums::eResourceType_Gold, 500),
                           ResourceDB::create(Enums::eResourceType_Money, 200'000),
                           ResourceDB::create(Enums::eResourceType_KingWarScore, 3000)});
  picture("rewards-currencies");
  tap("OK");
  // A daily deed's chest: three rewards, the widest amount that is written out whole among them.
  GetRewardPane::show(text, {ResourceDB::create(Enums::eResourceType_Money, 99'999),
                             ResourceDB::create(Enums::eResourceType_Item, 3, 22),
                             ResourceDB::create(Enums::eResourceType_Gold, 99'999)});
  picture("rewards-three");
}

}  // namespace

}  // namespace pelor::test
