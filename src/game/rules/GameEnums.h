#pragma once

#include <cstdint>

/// General codes in the numbering of the combat rules. The resource and item codes differ from
/// those of `Enums`, which are the ones that records and screens use.
namespace pelor::GameEnums {

enum RolePropType : std::int32_t {
  RolePropType_Strength = 1,
  RolePropType_Intelligence = 2,
  RolePropType_Agility = 3,
};

enum Quality : std::int32_t {
  eQuality_Poor = 0,
  eQuality_Common = 1,
  eQuality_Uncommon = 2,
  eQuality_Rare = 3,
  eQuality_Epic = 4,
  eQuality_Legendary = 5,
  eQuality_Artifact = 6,
};

enum ResourceType : std::int32_t {
  ResourceType_Money = 1,
  ResourceType_Gold = 2,
  ResourceType_Power = 4,
  ResourceType_Exp = 5,
  ResourceType_ExpItem = 6,
  ResourceType_Item = 7,
  ResourceType_Partner = 8,
  ResourceType_Gem = 9,
  ResourceType_Spell = 12,
};

/// Role column `RoleType`. All but the first two are monsters.
enum RoleType : std::int32_t {
  RoleType_Player = 1,
  RoleType_Partner = 2,
  RoleType_Monster = 3,
  RoleType_Boss = 4,
  RoleType_WorldBoss = 10,
};

enum ItemType : std::int32_t {
  ItemType_Equipment = 0,
  ItemType_Item = 1,
  ItemType_ChangeClass = 2,
};

enum ChatChannel : std::int32_t {
  ChatChannel_World = 1,
  ChatChannel_Guild = 2,
  ChatChannel_Private = 3,
};

enum CDGroup : std::int32_t {
  CDGroup_None = 0,
  CDGroup_Spell = 1,
  CDGroup_SpellGlobal = 2,
};

/// Spell column `DamageType` and buff column `damageType`.
enum DamageType : std::int32_t {
  DamageType_All = 0,
  DamageType_Magic = 1,
  DamageType_Physical = 2,
};

}  // namespace pelor::GameEnums
