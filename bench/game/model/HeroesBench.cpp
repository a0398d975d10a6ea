/*
 * Times the recomputation of 100 heroes whose equipment, gems, talents and other slots are filled.
 * Sheets are generated first, then heroes that refer to their rows, and both enter a test model
 * before the timed loop starts. The numbers in the two generators have to agree: an id or level
 * changed in one needs its counterpart in the other, or the work measured may shrink.
 */
#include <benchmark/benchmark.h>

#include "bench/support/Targets.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetEquipmentPropData.h"
#include "game/data/sheets/SheetGemLevelInfoData.h"
#include "game/data/sheets/SheetLifeExpData.h"
#include "game/data/sheets/SheetLifeSuitData.h"
#include "game/data/sheets/SheetMountPropData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetPartnerQualityInfoData.h"
#include "game/data/sheets/SheetPartnerStarLevelInfoData.h"
#include "game/data/sheets/SheetPartnerStartAddInfoData.h"
#include "game/data/sheets/SheetRelationsFateData.h"
#include "game/data/sheets/SheetRolePropTypeData.h"
#include "game/data/sheets/SheetRoleTalentGroupData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/LifeDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "game/records/TalentDB.h"
#include "game/records/TalentProp.h"
#include "tests/support/model/TestModel.h"

namespace pelor::test {
namespace {

constexpr int heroCount = 100;

/// Adds the rows that `makeRow` gives for 1 to `count`.
template <class MakeRow>
void addRows(TestSheets& sheets, int count, MakeRow makeRow) {
  // The call inside decltype is never run; it only names the row type that `makeRow` returns.
  std::vector<decltype(makeRow(1))> rows;
  for (int i = 1; i <= count; ++i) rows.push_back(makeRow(i));
  sheets.add(rows);
}

void addSheets(TestSheets& sheets) {
  // Ids run from 1 to heroCount, the same range that the benchmark passes to veteran(). The four
  // spells and three gem types named here and below have their own rows further down.
  addRows(sheets, heroCount, [](int id) {
    return SheetRoleData{
        .ID = id, .PropType = 1, .Spell1 = 1, .Spell2 = 2, .Spell3 = 3, .Spell4 = 4};
  });
  addRows(sheets, heroCount, [](int id) {
    return SheetPartnerInfoData{.RoleId = id,
                                .CombatPowerFactor = 11000,
                                .TalentGroupId = 1,
                                .Gem1Type = 1,
                                .Gem2Type = 2,
                                .Gem3Type = 3};
  });
  addRows(sheets, heroCount,
          [](int id) { return SheetPartnerQualityInfoData{id, 9, 50, 50, 50, 50, 900}; });
  addRows(sheets, heroCount,
          [](int id) { return SheetPartnerStartAddInfoData{id, 5, 0, 300, 300, 300, 300}; });
  // Each row names heroCount as the second value, the same hero that veteran() sets as FateRoleId.
  addRows(sheets, heroCount,
          [](int id) { return SheetRelationsFateData{id, heroCount, 1, 1, 5, 90}; });
  addRows(sheets, 4, [](int id) {
    return SheetSpellData{.ID = id, .effectType = 10, .effectArg1 = id, .effectArg2 = 9};
  });
  // The level 5 in these rows is the one that veteran() puts three times in GemList.
  addRows(sheets, 3, [](int type) { return SheetGemLevelInfoData{type, 5, 40}; });
  // The leading 1 corresponds to the MountLevel that the benchmark gives the player.
  addRows(sheets, 6, [](int prop) { return SheetMountPropData{1, prop, 30}; });
  // Spreads 24 rows over six ids, four for each, with differing second numbers: id 1 comes from i
  // = 6, 12, 18 and 24 and gets 7, 13, 6 and 12.
  addRows(sheets, 24, [](int i) { return SheetEquipmentPropData{i % 6 + 1, 0, i % 13 + 1, 25}; });
  addRows(sheets, 6, [](int id) {
    return SheetLifeData{
        .ID = id, .Quality = 5, .Prop1 = id, .PropNum1 = 4, .Prop2 = 9, .PropNum2 = 2};
  });
  // The last value runs from 0 to 1400 in steps of 100. The 1200 that veteran() gives each LifeDB
  // is that of level 13. The leading 5 matches the Quality of the life rows above.
  addRows(sheets, 15, [](int level) { return SheetLifeExpData{5, level, (level - 1) * 100}; });
  addRows(sheets, 10, [](int level) { return SheetLifeSuitData{level, 5, level, level * 100}; });
  addRows(sheets, 9, [](int slot) {
    return SheetRoleTalentGroupData{
        .GroupId = 1, .Position = slot, .Prop1 = slot, .PropNum1 = 5, .GrowNum1 = 100};
  });
  sheets.add(SheetPartnerStarLevelInfoData{.StarLevel = 5});
  sheets.add(SheetRolePropTypeData{.ID = 1, .StaToHp = 18, .StrToPhyAtk = 200, .IntToMgcAtk = 240});
}

/// A hero with every slot filled.
Ref<Role> veteran(int id) {
  auto hero = Role::RoleDB(id, 1, 90, 5, 9);
  hero->SpellLevels = {90, 90, 70, 50, 10};
  hero->GemList = {5, 5, 5};
  hero->FateRoleId = heroCount;
  // The slot number doubles as the id of the item, the life record and the talent property, so it
  // has to stay within the rows made by addSheets().
  for (int slot = 1; slot <= 6; ++slot) {
    hero->EquipedList.push_back(ItemDB::Item(slot));
    hero->LifeList.push_back(LifeDB::create(slot, 1200));
    const auto prop = record<TalentProp>([&](auto& it) { it.PropId = slot, it.PropVal = 20; });
    // One TalentProp is shared by the three places of a talent, so a change through one would show
    // in all three.
    hero->TalentList.push_back(record<TalentDB>([&](auto& it) { it.Props = {prop, prop, prop}; }));
    hero->RoleTalentList.push_back(
        record<IntInt>([&](auto& it) { it.iVal1 = slot, it.iVal2 = 3; }));
  }
  return hero;
}

void RecomputeHundredHeroes(benchmark::State& state) {
  TestModel model;
  addSheets(model.sheets);
  RecordList<Role> heroes;
  for (int id = 1; id <= heroCount; ++id) heroes.push_back(veteran(id));
  // Sheets and heroes have to be complete by now, as the check below expects a score before
  // updateRoles() is first called here.
  model.enter(TestModel::newPlayer(), heroes);
  model.player()->MountLevel = 1;
  // A score of 0 would mean that the loop times empty work. After SkipWithError the loop's body is
  // not run, and the benchmark is reported as failed.
  if (Global::roleMgr()->getMaxCombatScore() == 0) state.SkipWithError("no hero was computed");

  for (auto _ : state) Global::roleMgr()->updateRoles();
  bench::describe(state, "recomputing 100 heroes with every slot filled", {"cpu_ms <= 2"});
}
BENCHMARK(RecomputeHundredHeroes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelor::test
