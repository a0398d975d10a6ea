#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/PropConst.h"
#include "game/data/sheets/SheetPropTypeData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Player.h"
#include "game/rules/GameEnums.h"
#include "game/rules/SpellEnums.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/partner/PartnerSpellPane.h"
#include "ui/partner/SpellCell.h"
#include "ui/partner/SpellCellUpButton.h"
#include "ui/partner/SpellTexts.h"
#include "ui/partner/SpellTooltip.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/popups/PopUpManager.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::partner::PartnerSpellPane;
using ui::partner::SpellCell;

class SpellPane : public testing::Test, public TestUi {
 protected:
  SpellPane() {
    const auto record = newPlayer();
    record->Money = 100'000;
    record->Gold = 1'000;
    record->VipLevel = 6;
    enter(record, {sampleHero(brannoc, 30, 1, 4)});
  }

  Ref<Role> hero() { return Global::roleMgr()->getRoleById(brannoc); }

  Ref<PartnerSpellPane> show() {
    const auto pane = screen->add<PartnerSpellPane>({.x = 500, .y = 40});
    pane->setRole(hero());
    settle();
    return pane;
  }

  void answerQuery(int count, int next) {
    server.take<request::QuerySpellPointInfo>().reply(count, next);
    settle();
  }

  static Ref<SpellCell> rowOf(const Ref<PartnerSpellPane>& pane, int index) {
    return findAll<SpellCell>(pane).at(index);
  }

  void levelUp(const Ref<PartnerSpellPane>& pane, int index) {
    tap(rowOf(pane, index)->upButton());
    server.flush();
  }
};

TEST_F(SpellPane, TheCounterShowsThePointsAndTheTimeToTheNextOne) {
  const auto pane = show();
  // Before the answer the count is not known: a level-up asks nothing, not even to buy.
  levelUp(pane, 0);
  EXPECT_THAT(server.requests(), ElementsAre("QuerySpellPointInfo"));
  EXPECT_FALSE(shows("Buy 10 spell points"));
  answerQuery(3, now() + 125);
  EXPECT_TRUE(shows("3 (02:04)"));
  EXPECT_EQ(player()->SpellPoint, 3);
  EXPECT_EQ(player()->SpellPointRecoveryTime, now() + 125);
  EXPECT_FALSE(pane->hasBuyButton());

  // A point every five minutes while the pane is open, up to VIP 6's twenty.
  advance(126);
  EXPECT_EQ(pane->pointCount(), 4);
  EXPECT_EQ(player()->SpellPoint, 4);
  EXPECT_TRUE(shows("4 (0"));
}

TEST_F(SpellPane, APointAlreadyDueComesAtOnceAndTakesTheBuyButtonAway) {
  const auto pane = show();
  answerQuery(0, now() - 5);
  EXPECT_EQ(pane->pointCount(), 1);
  EXPECT_EQ(player()->SpellPoint, 1);
  EXPECT_FALSE(pane->hasBuyButton());
}

TEST_F(SpellPane, AQueryLostWithTheConnectionLeavesThePaneOnTheRecordsPoints) {
  player()->SpellPoint = 3;
  player()->SpellPointRecoveryTime = now() + 125;
  const auto pane = show();
  server.flush();
  server.close();
  settle();
  EXPECT_EQ(pane->pointCount(), 3);
  EXPECT_TRUE(shows("3 (02:04)"));
  EXPECT_FALSE(pane->hasBuyButton());

  // With none known, a tap offers the purchase rather than doing nothing.
  player()->SpellPoint = 0;
  const auto other = show();
  server.close();
  settle();
  EXPECT_TRUE(other->hasBuyButton());
  levelUp(other, 0);
  EXPECT_TRUE(shows("Buy 10 spell points for 20 gold?"));
}

TEST_F(SpellPane, AtTheMaximumTheCounterSaysFullAndCountsNoMore) {
  const auto pane = show();
  answerQuery(20, now() + 100);
  EXPECT_TRUE(shows("20 (full)"));
  advance(400);
  EXPECT_EQ(pane->pointCount(), 20);
}

TEST_F(SpellPane, ALevelUpSpendsAPointAndAnswersEvenAfterThePaneHasGone) {
  const auto pane = show();
  answerQuery(5, now() + 200);
  levelUp(pane, 0);
  auto raise = server.take<request::PartnerUpgradeSpell>();
  EXPECT_EQ(raise.RoleID, brannoc);
  EXPECT_EQ(raise.SpellPos, 1);
  EXPECT_EQ(raise.currentLevel, 1);
  raise.reply(0, 2, 4, now() + 200);
  settle();
  EXPECT_EQ(hero()->SpellLevels.at(0), 2);
  EXPECT_EQ(pane->pointCount(), 4);

  // Gone before its answer, the next level still reaches the hero and the points the player.
  levelUp(pane, 0);
  pane->removeFromParent();
  pane->dispose();
  server.take<request::PartnerUpgradeSpell>().reply(0, 3, 3, now() + 200);
  settle();
  EXPECT_EQ(hero()->SpellLevels.at(0), 3);
  EXPECT_EQ(player()->SpellPoint, 3);
}

TEST_F(SpellPane, ALevelUpLiftsItsPromptInTheThinOutline) {
  std::vector<SheetSpellData> spells;
  for (const auto& row : SheetSpellData::getDatas()) spells.push_back(*row);
  const auto first = std::ranges::find(spells, hero()->Model->spell(1), &SheetSpellData::ID);
  ASSERT_NE(first, spells.end());
  first->levelpromptDesc = "Stronger";
  sheets.add(spells);
  const auto pane = show();
  answerQuery(5, now() + 200);
  levelUp(pane, 0);
  server.take<request::PartnerUpgradeSpell>().reply(0, 2, 4, now() + 200);
  settle();
  const auto labels = findAll<GameLabel>(pane);
  const auto prompt = std::ranges::find(labels, "Stronger", &GameLabel::text);
  ASSERT_NE(prompt, labels.end());
  EXPECT_EQ((*prompt)->filterType(), FilterType::Outline);
}

TEST_F(SpellPane, TheSamplesLevelUpPromptsNameWhatGrewAndRiseClearOfThePointsCounter) {
  // Each prompt rises 60 above the top of its row, centred over the icons: the first row's passes
  // the counter's line, which begins to the right of the icons.
  const auto pane = show();
  answerQuery(20, now() + 200);
  const auto counter = findAll<ui::partner::SkillTime>(pane).at(0)->timeLab();
  const Rect points = counter->boundsIn(*pane);
  constexpr double gap = 4;
  for (int index = 0; index < 3; ++index) {
    SCOPED_TRACE(index);
    const auto before = findAll<GameLabel>(pane);
    levelUp(pane, index);
    server.take<request::PartnerUpgradeSpell>().reply(0, 2, 19 - index, now() + 200);
    settle();
    Ref<GameLabel> prompt;
    for (const auto& label : findAll<GameLabel>(pane)) {
      if (std::ranges::find(before, label) == before.end() &&
          label->filterType() == FilterType::Outline) {
        prompt = label;
      }
    }
    ASSERT_TRUE(prompt) << "the sample's spells each give their prompt";
    // A bare "+18" beside the counter reads as spell points gained: the prompt names what grew.
    const std::string& text = prompt->text();
    EXPECT_TRUE(std::ranges::any_of(text.substr(0, text.find('+')), [](unsigned char c) {
      return std::isalpha(c) != 0;
    })) << text;
    for (int step = 0; step < 10 && prompt->parent(); ++step) {
      // With a blank between them, where "Damage" touched "Spell points:" as it passed.
      const Rect passing = prompt->boundsIn(*pane);
      const Rect spaced{passing.x - gap, passing.y, passing.width + 2 * gap, passing.height};
      EXPECT_TRUE(spaced.intersection(points).isEmpty())
          << prompt->text() << " at " << prompt->y() << " crosses the counter";
      advance(0.1);
    }
  }
}

// Every sample spell's prompt names what grew and stays as narrow as the icons' column, over which
// it is centred, so that none reaches the counter's line beside it. Every spell of a hero's slots
// gives one, with a figure that grew, be it in the spell or in the buff, totem or summon it brings:
// without it, raising the spell floats nothing.
TEST_F(SpellPane, EverySampleSpellsPromptNamesWhatGrewWithinTheIconsColumn) {
  std::set<int> heroSpells;
  for (const auto& role : SheetRoleData::getDatas()) {
    if (role->RoleType != Enums::RoleType_Partner) continue;
    heroSpells.insert({role->Spell1, role->Spell2, role->Spell3, role->Spell4, role->Spell6});
  }
  for (const auto& spell : SheetSpellData::getDatas()) {
    const std::string text = ui::partner::levelPromptText(*spell);
    SCOPED_TRACE(spell->Name);
    if (text.empty()) {
      EXPECT_FALSE(heroSpells.contains(spell->ID)) << "raising it floats no figure";
      continue;
    }
    EXPECT_EQ(text.find('{'), std::string::npos) << text;
    const auto figure = text.find_last_of("+-");
    ASSERT_NE(figure, std::string::npos) << text;
    EXPECT_GT(std::atof(text.c_str() + figure + 1), 0) << text;
    EXPECT_TRUE(std::ranges::any_of(text.substr(0, text.find('+')), [](unsigned char c) {
      return std::isalpha(c) != 0;
    })) << text;
    const auto label = screen->add<GameLabel>(
        {}, text,
        LabelStyle{.size = 14, .filter = FilterType::Outline, .align = TextAlign::Center});
    label->validate();
    EXPECT_LE(label->width(), 60) << text;
    label->dispose();
  }
}

// The tooltip of every spell of a hero's slots says what it does now under its heading, where
// Bellow, Venom or Call the Hound left the heading over nothing; every figure is filled in. A hit's
// damage or healing adds the caster's attack, at the spell's share, to the figure that the tooltip
// fills in, so the words name that share too, where "Deals 50 damage" left the attack out. The
// figure of a spell that hits more than once is that of all its hits, and the share comes with
// each, so the words say both; a passive names the property it adds to, where "Adds 20 to it."
// named none. Both call a property by the name the hero's attributes give it, where a hit's words
// said "magic attack" of what the attributes and the passives call spell power.
TEST_F(SpellPane, EverySampleSpellsTooltipWritesItsCurrentEffect) {
  const auto propertyName = [](int id) {
    const auto property = SheetPropTypeData::findByPK(id);
    std::string name = property ? property->Name : "";
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return "the hero's " + name;
  };
  std::set<int> heroSpells;
  for (const auto& role : SheetRoleData::getDatas()) {
    if (role->RoleType != Enums::RoleType_Partner) continue;
    heroSpells.insert({role->Spell1, role->Spell2, role->Spell3, role->Spell4, role->Spell6});
  }
  for (const int id : heroSpells) {
    const auto spell = SheetSpellData::findByPK(id);
    if (!spell) continue;
    SCOPED_TRACE(spell->Name);
    const std::string text = ui::partner::spellEffectText(*spell, 2);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find('{'), std::string::npos) << text;
    if (spell->UseType == Enums::SpellUseType_passivity) {
      ASSERT_TRUE(SheetPropTypeData::findByPK(spell->effectArg1));
      EXPECT_THAT(text, testing::EndsWith(" to " + propertyName(spell->effectArg1) + ".")) << text;
      continue;
    }
    if (spell->basicDmg == 0 || spell->dmgFactor <= 0) continue;
    const int hits = std::max(spell->effectTimes, 1) * std::max(spell->ShootTimes, 1);
    std::string attack = propertyName(spell->DamageType == GameEnums::DamageType_Magic
                                          ? PropConst::UNIT_PROP_MagicAttack
                                          : PropConst::UNIT_PROP_PhysicalAttack);
    if (spell->dmgFactor != 10000)
      attack = fmt::format("{}% of {}", spell->dmgFactor / 100, attack);
    if (hits > 1) {
      EXPECT_THAT(text, testing::HasSubstr(fmt::format(" {} times, for ", hits))) << text;
      EXPECT_THAT(text, testing::HasSubstr(" damage in all plus " + attack + " with each hit"))
          << text;
    } else {
      EXPECT_THAT(text, testing::HasSubstr(" plus " + attack)) << text;
    }
  }
  const auto spells = SheetSpellData::getDatas();
  const auto venom = std::ranges::find(spells, "Venom", &SheetSpellData::Name);
  ASSERT_NE(venom, spells.end());
  EXPECT_EQ(
      ui::partner::spellEffectText(**venom, 2),
      "Deals 10 damage plus the hero's attack, and poisons the foe for 96 more over 4 seconds.");
  // The attributes name a property as a player says it, where "Adds 60 to the hero's critical."
  // named an adjective.
  const auto keenEye = std::ranges::find(spells, "Keen Eye", &SheetSpellData::Name);
  ASSERT_NE(keenEye, spells.end());
  EXPECT_EQ(ui::partner::spellEffectText(**keenEye, 1), "Adds 66 to the hero's critical strike.");
}

// A spell that strikes the foes about its target or its caster does not say that it strikes them
// all, as Starfall's "Hits every foe" did of a rain that falls within 150 of the nearest foe:
// "every foe", "all foes" and "the whole" go with where they stand ("every foe in the cloud").
TEST_F(SpellPane, ASpellThatStrikesAboutOneSpotSaysSoWhereverItIsRead) {
  using namespace SpellEnums;
  const auto qualified = [](const std::string& text) {
    for (const std::string claim : {"every foe", "all foes", "the whole"}) {
      for (auto at = text.find(claim); at != std::string::npos; at = text.find(claim, at + 1)) {
        const std::string rest = text.substr(at + claim.size());
        const bool where = std::ranges::any_of(
            std::initializer_list<const char*>{" in ", " near ", " about ", " around ", " within "},
            [&](const char* word) { return rest.starts_with(word); });
        if (!where) return false;
      }
    }
    return true;
  };
  int spread = 0;
  for (const auto& spell : SheetSpellData::getDatas()) {
    if (spell->effectType != SpellEffectTargetType_AOE_CasterPos &&
        spell->effectType != SpellEffectTargetType_AOE_TargetPos)
      continue;
    ++spread;
    SCOPED_TRACE(spell->Name);
    EXPECT_TRUE(qualified(spell->desc)) << spell->desc;
    EXPECT_TRUE(qualified(ui::partner::spellEffectText(*spell, 1))) << spell->levelEffectDesc;
  }
  EXPECT_GT(spread, 4);
}

// A long name ("Call the Hound", "Forked Lightning") takes a smaller font short of the row's
// level-up button, where it ran under it; a short one keeps its size.
TEST_F(SpellPane, EverySampleSpellsNameKeepsClearOfItsRowsButton) {
  std::set<std::string> names;
  for (const auto& role : SheetRoleData::getDatas()) {
    if (role->RoleType != Enums::RoleType_Partner) continue;
    for (const int id : {role->Spell1, role->Spell2, role->Spell3, role->Spell4, role->Spell6})
      if (const auto spell = SheetSpellData::findByPK(id)) names.insert(spell->Name);
  }
  ASSERT_THAT(names, testing::Contains("Call the Hound"));
  std::vector<SheetSpellData> spells;
  for (const auto& row : SheetSpellData::getDatas()) spells.push_back(*row);
  // The hero's four rows show four names at a time.
  std::vector<SheetSpellData*> slots;
  for (int slot = 1; slot <= 4; ++slot) {
    const auto spell = std::ranges::find(spells, hero()->Model->spell(slot), &SheetSpellData::ID);
    ASSERT_NE(spell, spells.end());
    slots.push_back(&*spell);
  }
  auto name = names.begin();
  while (name != names.end()) {
    std::vector<std::string> shown;
    for (SheetSpellData* slot : slots) {
      if (name != names.end()) shown.push_back(*name++);
      slot->Name = shown.back();
    }
    sheets.add(spells);
    const auto pane = show();
    for (int index = 0; index < 4; ++index) {
      SCOPED_TRACE(slots[index]->Name);
      const auto row = rowOf(pane, index);
      const auto labels = findAll<GameLabel>(row);
      const auto label = std::ranges::find(labels, slots[index]->Name, &GameLabel::text);
      ASSERT_NE(label, labels.end()) << "cut short";
      EXPECT_LE((*label)->boundsIn(*row).right(), row->upButton()->boundsIn(*row).x);
      if (slots[index]->Name.size() <= 6) {
        EXPECT_EQ((*label)->fontSize(), 16);
      }
    }
    pane->removeFromParent();
    pane->dispose();
  }
}

TEST_F(SpellPane, ARefusedLevelUpShowsItsTextAndChangesNothing) {
  const auto pane = show();
  answerQuery(5, now() + 200);
  levelUp(pane, 1);
  server.take<request::PartnerUpgradeSpell>().reply(-4, 1, 5, now() + 200);
  settle();
  EXPECT_TRUE(shows("Not enough silver."));
  EXPECT_EQ(hero()->SpellLevels.at(1), 1);
}

TEST_F(SpellPane, WithoutPointsALevelUpOffersToBuyTenOnceForGold) {
  const auto pane = show();
  answerQuery(0, now() + 200);
  EXPECT_TRUE(pane->hasBuyButton());
  EXPECT_TRUE(shows("till a point"));
  levelUp(pane, 0);
  EXPECT_TRUE(shows("Buy 10 spell points for 20 gold?"));
  tap("OK");
  tap("Buy");
  tap("OK");
  server.flush();
  EXPECT_THAT(server.requests(), ElementsAre("BuySpellPoint"));
  // A confirmation still open when the points come buys nothing more.
  tap("Buy");
  server.push().GoldUpdated(980, 0);
  server.take<request::BuySpellPoint>().reply(0, 1, now() + 200);
  settle();
  EXPECT_EQ(pane->pointCount(), 10);
  EXPECT_EQ(player()->SpellPointBuyNum, 1);
  EXPECT_FALSE(pane->hasBuyButton());
  tap("OK");
  server.flush();
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(SpellPane, PurchasesCostMoreAsTheDayGoesOnAndStopAtTheVipLimit) {
  EXPECT_EQ(PartnerSpellPane::pointPrice(0), 20);
  EXPECT_EQ(PartnerSpellPane::pointPrice(4), 20);
  EXPECT_EQ(PartnerSpellPane::pointPrice(5), 50);
  EXPECT_EQ(PartnerSpellPane::pointPrice(9), 50);
  EXPECT_EQ(PartnerSpellPane::pointPrice(10), 100);

  player()->SpellPointBuyNum = 6;
  const auto pane = show();
  answerQuery(0, now() + 200);
  tap("Buy");
  // VIP 7 buys seven a day.
  EXPECT_TRUE(shows("Nobles of rank 7 may buy spell points 7 times a day"));
  PopUpManager::removeAll();
  settle();
  player()->VipLevel = 15;
  player()->SpellPointBuyNum = 15;
  tap("Buy");
  EXPECT_TRUE(shows("No more spell points to buy today."));
  PopUpManager::removeAll();
  settle();

  // A level far below the sheet's first buys none, and the walk to one that does starts there.
  player()->VipLevel = std::numeric_limits<int>::min();
  player()->SpellPointBuyNum = 0;
  tap("Buy");
  EXPECT_TRUE(shows("Nobles of rank 1 may buy spell points 1 times a day"));
}

TEST_F(SpellPane, LockedSlotsSayWhatOpensThemAndTheHighestLevelCannotBeRaised) {
  hero()->Level = 1;
  const auto pane = show();
  answerQuery(5, now() + 200);
  EXPECT_TRUE(shows("From Purple quality"));
  // At level 1 the first spell is as high as it goes: the button looks grey and says why.
  EXPECT_FALSE(rowOf(pane, 0)->upButton()->looksEnabled());
  levelUp(pane, 0);
  EXPECT_TRUE(shows("Raise the hero's level first."));
  EXPECT_THAT(server.requests(), IsEmpty());
  pane->list()->scrollToDisplayIndex(4);
  settle();
  EXPECT_TRUE(shows("Opens with awakening"));
}

TEST_F(SpellPane, TheTooltipFillsTheSpellsValuesForItsLevel) {
  SheetSpellData spell{.ID = 9001};
  spell.basicDmg = -20;
  spell.dmgGrow = -2;
  spell.effectTimes = 3;
  spell.targetEffectArg1_1 = 1250;
  spell.targetEffectArgGrow1_1 = 125;
  spell.levelEffectDesc = "{D} damage, {E1}%, {D} again\\nand {O}";
  spell.levelpromptDesc = "+{D} and {E1}%";
  // Level 3: n = 2. Values lose their sign, and only the first of a pair is filled.
  EXPECT_EQ(ui::partner::spellEffectText(spell, 2), "72 damage, 15%, {D} again\nand 3");
  EXPECT_EQ(ui::partner::levelPromptText(spell), "+6 and 1.3%");
  spell.targetEffectArgGrow1_1 = 1;
  EXPECT_EQ(ui::partner::spellEffectText(spell, 1), "66 damage, 12.51%, {D} again\nand 2");
}

}  // namespace
}  // namespace pelor::test
