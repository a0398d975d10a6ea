/*
 * Turns heroes into records ready for a fight, scores them, and makes up opponents from the
 * sheets. A hero of the character is best added up by `summed`, which hands a copy read back from
 * bytes to `HeroProperties`; where a row is absent or that throws, `combatRoles` falls back on
 * `propertiesOf`, which adds fewer sources. Recorded and made-up heroes take the shorter way at
 * once, without a mount. Both ways end in the same `combatRoleOf`, which fills the record.
 * Line-ups are plain lists of role ids, checked against the heroes held before they are used.
 */
#include <algorithm>

#include "engine/base/ByteReader.h"
#include "engine/base/ByteWriter.h"
#include "engine/base/Error.h"
#include "engine/base/Numbers.h"
#include "engine/base/Trace.h"
#include "game/data/Enums.h"
#include "game/data/PropConst.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetEquipmentPropData.h"
#include "game/data/sheets/SheetLevelCombatData.h"
#include "game/data/sheets/SheetLevelMonsterData.h"
#include "game/data/sheets/SheetMountPropData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetPartnerQualityInfoData.h"
#include "game/data/sheets/SheetPartnerStartAddInfoData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetRolePropTypeData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/PlayerEquipmentDB.h"
#include "game/records/Role.h"
#include "game/records/WireValues.h"
#include "game/rules/CombatEnums.h"
#include "game/rules/GameUtil.h"
#include "game/rules/HeroProperties.h"
#include "game/rules/SpellEnums.h"
#include "tools/protocol/ValueWriters.h"
#include "tools/sandbox/game/features/Fights.h"

namespace pelor::sandbox {
namespace {

using namespace PropConst;

// The most heroes in a line-up, and the size of a made-up band; a fresh band has one fewer.
constexpr std::size_t mostHeroes = 5;
/// A partner's combat power factor that leaves its score as it is.
constexpr int neutralPowerFactor = 10000;

/// A record, or a list of them, as the client has it once it has read it: with the sheet rows
/// looked up that reading binds.
template <class Value>
Value asReceived(const Value& value) {
  // The copy is built from the bytes alone, so changing it afterwards leaves the original as it
  // was.
  ByteWriter out;
  server::writeValue(out, value);
  const Bytes bytes = out.take();
  ByteReader in(bytes);
  Value read;
  readValue(in, read);
  return read;
}
// One for each of the columns `Spell1` to `Spell4` of a role's row; a hero's spell levels are
// matched to them by position.
constexpr std::size_t spellSlots = 4;

/// A hero's properties as the server adds them up: the sources that the sandbox keeps, in the
/// order in which the client adds them, then converted once.
PropVector propertiesOf(const Role& hero, const SheetRoleData& row, int mountLevel) {
  // The move speed is set before any source is added, so that a source for the same property
  // counts on top of it.
  PropVector props{};
  props[UNIT_PROP_MoveSpeed] = CombatEnums::Combat_Basic_MoveSpeed;
  const auto add = [&](int id, int value) { GameUtil::appendProp(props, id, value); };
  // The mount's level itself is the id its rows are found by. Callers that know of no mount pass
  // 0, which skips them.
  if (mountLevel > 0) {
    for (const auto mount : SheetMountPropData::findByMountId(mountLevel))
      add(mount->PropId, mount->PropValue);
  }
  const std::array<int, spellSlots> spells{row.Spell1, row.Spell2, row.Spell3, row.Spell4};
  for (std::size_t slot = 0; slot < spells.size() && slot < hero.SpellLevels.size(); ++slot) {
    // An empty slot finds no spell, and a level of 0 means one not learnt; neither adds anything.
    const auto spell = SheetSpellData::findByPK(spells[slot]);
    if (!spell || hero.SpellLevels[slot] <= 0) continue;
    // Only passive spells that add to their owner's properties count here; the others do their
    // work in the fight.
    if (spell->UseType != SpellEnums::SpellUseType_Passive ||
        spell->effectType != SpellEnums::SpellEffectTargetType_AddOwnerProp)
      continue;
    // Level 1 gives the base alone and each further level one growth: a base of 30 growing by 5
    // gives 30 + 5 * 3 = 45 at level 4.
    add(spell->effectArg1,
        spell->effectArg2 + spell->effectArgGrow2 * (hero.SpellLevels[slot] - 1));
  }
  for (const auto& item : hero.EquipedList) {
    if (!item) continue;
    for (const auto prop : SheetEquipmentPropData::findByItemId(item->Id))
      add(prop->PropId, prop->Value);
  }
  // The rows are kept by role and quality level together; a pair without a row adds nothing.
  if (const auto quality = SheetPartnerQualityInfoData::findByPK(hero.RoleId, hero.QualityLevel))
    GameUtil::appendRoleQualitySheetProps(props, *quality);
  if (const auto growth = hero.startAddInfo()) {
    add(UNIT_PROP_Strength, GameUtil::propGrowToValue(growth->Strength, hero.Level));
    add(UNIT_PROP_Intelligence, GameUtil::propGrowToValue(growth->Intelligence, hero.Level));
    add(UNIT_PROP_Agility, GameUtil::propGrowToValue(growth->Agility, hero.Level));
    add(UNIT_PROP_Stamina, GameUtil::propGrowToValue(growth->Stamina, hero.Level));
  }
  // This has to stay last: whatever was added after it would miss the conversion. Without a row
  // the sums stay unconverted.
  if (const auto conversion = SheetRolePropTypeData::findByPK(row.PropType))
    GameUtil::transformToBasicValue(props, *conversion);
  return props;
}

/// A hero set up for a fight with those properties and the levels of its spells.
Ref<CombatRoleDB> combatRoleOf(const Role& hero, const SheetRoleData& row, const PropVector& props,
                               std::span<const int> spellLevels) {
  const auto role = make<CombatRoleDB>();
  role->roleId = hero.RoleId;
  role->level = hero.Level;
  role->StarLevel = hero.StarLevel;
  role->QualityLevel = hero.QualityLevel;
  // A slot without a spell has nothing to learn, whatever the record says.
  const std::array<int, spellSlots> spells{row.Spell1, row.Spell2, row.Spell3, row.Spell4};
  // The list has four entries whatever comes in: a short one is filled up with zeros, a long one
  // cut. With spells {101, 102, 0, 0}, the levels {7, 3, 1} become {7, 3, 0, 0}.
  role->spellLevels.assign(spellSlots, 0);
  for (std::size_t slot = 0; slot < spellSlots && slot < spellLevels.size(); ++slot)
    role->spellLevels[slot] = spells[slot] > 0 ? spellLevels[slot] : 0;
  role->props.assign(props.begin(), props.end());
  return role;
}

// The shorter way, with the spell levels as saved and without what the stars add to them. It gives
// null for a role without a row, so callers test the result or look the row up first.
Ref<CombatRoleDB> combatRoleOf(const Role& hero, int mountLevel) {
  const auto row = SheetRoleData::findByPK(hero.RoleId);
  if (!row) return nullptr;
  std::vector<int> levels;
  for (const auto& level : hero.SpellLevels) levels.push_back(level.value());
  return combatRoleOf(hero, *row, propertiesOf(hero, *row, mountLevel), levels);
}

/// A hero of the character summed up as the client sums the hero that it has read: its properties
/// from all that adds to them, converted, and the levels of its spells with what its stars add.
struct Summed {
  PropVector props{};
  std::vector<int> spellLevels;
};

/// Throws `Error` if a row that the sum needs is missing.
Summed summed(const Ref<Role>& hero, const Character& character, const SheetRoleData& row,
              const SheetRolePropTypeData& conversion) {
  // The fated partner counts only if the character holds it too; otherwise null is passed on.
  const auto fate = std::ranges::find(character.roles, hero->FateRoleId,
                                      [](const auto& role) { return role->RoleId.value(); });
  const auto read = asReceived(hero);
  const auto partnerRead = fate != character.roles.end() ? asReceived(*fate) : nullptr;
  const auto equipment = asReceived(character.player->PlayerEquipment);
  // The spell ids come from the role's row and must be in place before the levels are totalled in
  // the next step. They go into the copy, so the saved hero stays untouched.
  read->FixSpells = {row.Spell1, row.Spell2, row.Spell3, row.Spell4};
  Summed sum{.spellLevels = read->TotalSpellLevels()};
  // Takes the levels just totalled, so `spellLevels` has to be filled before the properties are
  // added up.
  sum.props = HeroProperties(*read, sum.spellLevels, character.player->MountLevel, equipment,
                             partnerRead.get())
                  .total();
  GameUtil::transformToBasicValue(sum.props, conversion);
  return sum;
}

}  // namespace

// The lenient choice of a line-up: whatever no longer fits is dropped without a word. The result
// is empty only if the character has no heroes. `ownedLineUp` is the strict counterpart.
std::vector<int> savedLineUp(Visit& visit, int configType) {
  std::vector<int> heroes;
  const auto& saved = visit.player().CombatConfig;
  // The sign is tested before the cast, as a negative type would turn into a huge index. The entry
  // itself may be null.
  if (configType >= 0 && static_cast<std::size_t>(configType) < saved.size() && saved[configType]) {
    for (const int roleId : saved[configType]->EnabledRoles) {
      // Drops empty places, heroes not held and repeats: {4, 0, 4, 9} becomes {4} if hero 9 is not
      // held.
      if (roleId > 0 && heroOf(visit, roleId) && std::ranges::count(heroes, roleId) == 0)
        heroes.push_back(roleId);
    }
  }
  // Nothing usable was saved, so the first heroes of the character stand in, in the order they are
  // kept.
  if (heroes.empty()) {
    for (const auto& hero : visit.character->roles) heroes.push_back(hero->RoleId);
  }
  if (heroes.size() > mostHeroes) heroes.resize(mostHeroes);
  return heroes;
}

// Takes a line-up whole or not at all: {3, 0, 7} gives {3, 7}, as 0 is an empty place, while a
// repeat, a hero not held, an empty list or a sixth hero gives no value.
std::optional<std::vector<int>> ownedLineUp(Visit& visit, const std::vector<int>& roleIds) {
  std::vector<int> heroes;
  for (const int roleId : roleIds) {
    if (roleId == 0) continue;
    if (!heroOf(visit, roleId) || std::ranges::count(heroes, roleId) > 0) return std::nullopt;
    heroes.push_back(roleId);
  }
  if (heroes.empty() || heroes.size() > mostHeroes) return std::nullopt;
  return heroes;
}

// Keeps the order asked for but leaves out heroes that are not held or have no row, so the result
// can be shorter than `roleIds`. Match the two by role id, not by position.
RecordList<CombatRoleDB> combatRoles(const Character& character, std::span<const int> roleIds) {
  RecordList<CombatRoleDB> roles;
  for (const int roleId : roleIds) {
    const auto hero = std::ranges::find(character.roles, roleId,
                                        [](const auto& role) { return role->RoleId.value(); });
    if (hero == character.roles.end()) continue;
    const auto row = SheetRoleData::findByPK(roleId);
    const auto conversion = row ? SheetRolePropTypeData::findByPK(row->PropType) : nullptr;
    // Both rows are needed for the full sum. Without either, the hero goes straight to the
    // fallback below.
    if (row && conversion) {
      try {
        const Summed sum = summed(*hero, character, *row, *conversion);
        roles.push_back(combatRoleOf(**hero, *row, sum.props, sum.spellLevels));
        // Skips the fallback, which would otherwise add the same hero a second time.
        continue;
      } catch (const Error& error) {
        trace("The sandbox sets up hero {} with only some of its properties: {}", roleId,
              error.what());
      }
    }
    // Reached without the rows or after an error, so that a hero still gets into the fight, if
    // with fewer properties.
    if (auto role = combatRoleOf(**hero, character.player->MountLevel))
      roles.push_back(std::move(role));
  }
  return roles;
}

int combatScore(const Ref<Role>& hero, const Character& character) {
  const auto row = SheetRoleData::findByPK(hero->RoleId);
  const auto partner = SheetPartnerInfoData::findByPK(hero->RoleId);
  const auto conversion = row ? SheetRolePropTypeData::findByPK(row->PropType) : nullptr;
  // A score of 0 also stands for a hero that cannot be scored, here and after an error below.
  if (!row || !partner || !conversion) return 0;
  // Summed as the client sums the hero that it has read, so that the score is the one that its
  // screens show.
  try {
    const Summed sum = summed(hero, character, *row, *conversion);
    // The divisor is a double, so the fraction survives: 12500 gives 1.25, where whole numbers
    // would give 1.
    const double factor = partner->CombatPowerFactor / double{neutralPowerFactor};
    return roundToInt32(GameUtil::calcScore(sum.props, sum.spellLevels) * factor);
  } catch (const Error&) {
    return 0;
  }
}

// Scores a finished record from the properties and levels it carries, without adding anything up
// again, so it also fits opponents that belong to no character.
int combatScore(const CombatRoleDB& role) {
  const auto partner = SheetPartnerInfoData::findByPK(role.roleId);
  if (!partner) return 0;
  PropVector props{};
  // The record's list may be of another length: missing properties stay 0 and surplus ones are
  // left out.
  for (std::size_t id = 0; id < props.size() && id < role.props.size(); ++id)
    props[id] = role.props[id];
  std::vector<std::int32_t> levels;
  for (const auto& level : role.spellLevels) levels.push_back(level.value());
  const double factor = partner->CombatPowerFactor / double{neutralPowerFactor};
  return roundToInt32(GameUtil::calcScore(props, levels) * factor);
}

int combatScore(const RecordList<CombatRoleDB>& band) {
  int score = 0;
  for (const auto& role : band) score = wrappingAdd(score, combatScore(*role));
  return score;
}

RecordList<CombatRoleDB> combatRoles(Visit& visit, std::span<const int> roleIds) {
  return combatRoles(*visit.character, roleIds);
}

Ref<CombatRoleDB> recordedRole(const Role& hero) {
  return combatRoleOf(hero, 0);
}

Ref<CombatRoleDB> opponentRole(int roleId, int level, bool fresh, int stars) {
  const auto row = SheetRoleData::findByPK(roleId);
  if (!row) return nullptr;
  const auto hero = make<Role>();
  hero->RoleId = roleId;
  // A level of 0 or less asks for the one in the role's row, which is raised to 1 if it is lower.
  hero->Level = level > 0 ? level : std::max(row->Level, 1);
  const auto partner = SheetPartnerInfoData::findByPK(roleId);
  hero->StarLevel = partner ? partner->InitStarLevel : row->StarLevel;
  hero->QualityLevel = fresh ? 1 : std::max(row->Quality, 1);
  // With 0 stars the hero keeps its first ones. Otherwise quality moves by the difference: from
  // quality 1 and 2 stars, 5 stars give 1 + 5 - 2 = 4.
  if (stars > 0) {
    // Raised by as many stars as the first ones, and evolved as far again.
    hero->QualityLevel = std::max((hero->QualityLevel + stars - hero->StarLevel).value(), 1);
    // Set after the quality, which is worked out from the first star count.
    hero->StarLevel = stars;
  }
  // The second spell has half the level, rounded down: a hero of level 25 gets {25, 12, 0, 0}.
  hero->SpellLevels = {hero->Level, hero->Level / 2, 0, 0};
  return combatRoleOf(*hero, 0);
}

RecordList<RoleDyncDB> levelEnemies(int levelId) {
  RecordList<RoleDyncDB> enemies;
  // Goes from the third wave back to the first and stops at the first one that has monsters, so
  // only one wave's enemies are returned, or none.
  for (int wave = 3; wave > 0 && enemies.empty(); --wave) {
    const auto row = SheetLevelCombatData::findByLevelId_SerialId(levelId, wave);
    if (!row) continue;
    // One enemy for each row, so a monster listed twice stands there twice under the same role id.
    for (const auto monster : SheetLevelMonsterData::findByCombatId(row->CombatId)) {
      const auto enemy = enemies.emplace_back(make<RoleDyncDB>());
      enemy->RoleId = monster->MonsterId;
      enemy->HpRate = 10000;
    }
  }
  return enemies;
}

RecordList<CombatRoleDB> opponentBand(int level, bool fresh) {
  // The heroes at the end of the sheet, who are the last that a newcomer meets; a fresh band's
  // are of one star, as a newcomer's first are, and one fewer.
  auto partners = SheetPartnerInfoData::getDatas().toVector();
  if (fresh)
    std::erase_if(partners, [](const auto& partner) { return partner->InitStarLevel > 1; });
  // The cut comes after the filter above, so that it counts only heroes that may be in the band.
  const std::size_t size = fresh ? mostHeroes - 1 : mostHeroes;
  if (partners.size() > size) partners.erase(partners.begin(), partners.end() - size);
  RecordList<CombatRoleDB> band;
  for (const auto partner : partners) {
    // With the level at least 1, `opponentRole` does not fall back on the level in the sheet.
    if (auto role = opponentRole(partner->RoleId, std::max(level, 1), fresh))
      band.push_back(std::move(role));
  }
  return band;
}

// The last five partners of the sheet, all built to the level, stars, quality and spell levels of
// `model`.
RecordList<CombatRoleDB> matchedBand(const Role& model) {
  auto partners = SheetPartnerInfoData::getDatas().toVector();
  if (partners.size() > mostHeroes) partners.erase(partners.begin(), partners.end() - mostHeroes);
  RecordList<CombatRoleDB> band;
  for (const auto partner : partners) {
    // Checked here because `combatRoleOf` gives null for such a role, and its result goes into the
    // band untested.
    if (!SheetRoleData::findByPK(partner->RoleId)) continue;
    const auto hero = make<Role>();
    hero->RoleId = partner->RoleId;
    hero->Level = std::max(model.Level.value(), 1);
    // No hero stands below the stars that a summons brings.
    hero->StarLevel = std::max(model.StarLevel.value(), partner->InitStarLevel);
    hero->QualityLevel = std::max(model.QualityLevel.value(), 1);
    hero->SpellLevels = model.SpellLevels;
    band.push_back(combatRoleOf(*hero, 0));
  }
  return band;
}

// 0 means that the sheet has no normal level.
int firstCampaignLevel() {
  const auto levels = SheetDungeonLevelData::findByType(Enums::DungeonLevelType_Normal);
  return levels.empty() ? 0 : levels[0]->ID;
}

}  // namespace pelor::sandbox
