#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The codes that the server, the sheets and the client share. They arrive as plain integers, and
/// may have values that are not named here.
namespace pelor::Enums {

// The design size in layout units. The height follows the stage's shape and is set at start.
inline constexpr int fullWidth = 800;
inline int fullHeight = 0;

// The layers of a scene, back to front.
inline constexpr double SceneHeight = 605;
inline constexpr double SceneMaxWidth = 2400;
inline constexpr std::array<int, 3> BagWidthList = {1182, 2091, 2400};
inline constexpr std::array<int, 3> FrontWidthList = {2400, 2600, 3000};

inline constexpr int ToolTip_Line_Spacing = 15;

// Names in the player's language. A code out of range throws.
std::string GuildPositionText(int position);
std::string EquipmentTypeNames(int slot);
std::string CLASS_NAME(int heroClass);

struct SoulStoneInfo {
  std::string name;
  std::string tip;
};

/// None for a kind that has no texts.
std::optional<SoulStoneInfo> SoulStoneInfos(int kind);

/// By item type.
inline constexpr std::array<std::string_view, 4> ItemTypeNames = {};

/// By hero class.
inline constexpr std::array<std::uint32_t, 14> CLASS_COLOR = {
    0x73D3FF, 0x73D3FF, 0x73D3FF, 0x73D3FF, 0xD4A568, 0xFF4D78, 0xFF0021,
    0xFFF064, 0x9ABF5F, 0xA37EFF, 0x2659F7, 0xFE7A00, 0xFFFFFF, 0x35ED7F};

// Kinds of scene, and so of fight.
inline constexpr int SceneType_Dungeon = 1;
inline constexpr int SceneType_Elite = 2;
inline constexpr int SceneType_Exp = 3;
inline constexpr int SceneType_Money = 4;
inline constexpr int SceneType_BurningExpedition = 5;
inline constexpr int SceneType_MagicImmune = 6;
inline constexpr int SceneType_PhysicImmune = 7;
inline constexpr int SceneType_Arena = 8;
inline constexpr int SceneType_City = 9;  ///< the hall
inline constexpr int SceneType_WorldBoss = 11;
inline constexpr int SceneType_Alliance = 12;
inline constexpr int SceneType_Horde = 13;
inline constexpr int SceneType_ArenaVideo = 15;
inline constexpr int SceneType_Ladderteam = 16;
inline constexpr int SceneType_Guild = 17;
inline constexpr int SceneType_LadderVideo = 18;
inline constexpr int SceneType_DeathLord = 19;
inline constexpr int SceneType_AbyssalBeasts = 20;
inline constexpr int SceneType_IceDragon = 21;
inline constexpr int SceneType_Mineral = 22;
inline constexpr int SceneType_Cilmb = 23;
inline constexpr int SceneType_Canyon = 24;
inline constexpr int SceneType_BlockMineral = 25;
inline constexpr int SceneType_RevoltMineral = 26;
inline constexpr int SceneType_TimeLife = 27;  ///< the time rift
inline constexpr int SceneType_KingCombat = 28;
inline constexpr int SceneType_KingCombatVideo = 29;
inline constexpr int SceneType_Drama = 100;  ///< the opening fight

// Which saved line-up a fight uses.
inline constexpr int CombatConfigType_Level = 0;
inline constexpr int CombatConfigType_Expedition = 1;
inline constexpr int CombatConfigType_MagicImmune = 2;
inline constexpr int CombatConfigType_PhysicImmune = 3;
inline constexpr int CombatConfigType_ArenaDefend = 4;
inline constexpr int CombatConfigType_ArenaAttack = 5;
inline constexpr int CombatConfigType_Alliance = 6;
inline constexpr int CombatConfigType_Horde = 7;
inline constexpr int CombatConfigType_DeathLord = 8;
inline constexpr int CombatConfigType_AbyssalBeasts = 9;
inline constexpr int CombatConfigType_IceDragon = 10;
inline constexpr int CombatConfigType_Climb = 11;

// Kinds of fight as the simulator tells them apart.
inline constexpr int CombatType_Unkown = 0;
inline constexpr int CombatType_Dungeon = 1;
inline constexpr int CombatType_Arena = 2;
inline constexpr int CombatType_WorldBoss = 3;
inline constexpr int CombatType_Convoy = 4;
inline constexpr int CombatType_Expedition = 5;
inline constexpr int CombatType_OpeningDrama = 6;
inline constexpr int CombatType_Ladder = 7;
inline constexpr int CombatType_Mineral = 8;
inline constexpr int CombatType_TimeFite = 9;  ///< the time rift

// `SheetDungeonLevelData::Type`.
inline constexpr int DungeonLevelType_None = 0;
inline constexpr int DungeonLevelType_Normal = 1;
inline constexpr int DungeonLevelType_Elite = 2;
inline constexpr int DungeonLevelType_Exp = 4;
inline constexpr int DungeonLevelType_Money = 5;
inline constexpr int DungeonLevelType_MagicImmune = 6;
inline constexpr int DungeonLevelType_PhysicImmune = 7;
inline constexpr int DungeonLevelType_Alliance = 8;
inline constexpr int DungeonLevelType_Horde = 9;
inline constexpr int DungeonLevelType_Drama = 10;
inline constexpr int DungeonLevelType_GuildDungeon = 11;
inline constexpr int DungeonLevelType_Climb = 15;
inline constexpr int DungeonLevelType_Canyon = 18;

// Goals of a fight.
inline constexpr int CombatTargetType_KillAll = 0;
inline constexpr int CombatTargetType_HoldInTime = 1;
inline constexpr int CombatTargetType_KillSpecificMonster = 2;
inline constexpr int CombatTargetType_CollectManaBottle = 3;
inline constexpr int CombatTargetType_MonsterPassed = 4;

// Scene ids.
inline constexpr int HallSceneId = 2000;
inline constexpr int City_1 = HallSceneId;
inline constexpr int SCENE_ID_LOBBY = HallSceneId;
inline constexpr int City_2 = 2001;
inline constexpr int ArenaSceneId = 1000;
inline constexpr int SCENE_ID_ARENA = ArenaSceneId;
inline constexpr int BossSceneId = 1001;
inline constexpr int SCENE_ID_WORLDBOSS_ENTRANCE = BossSceneId;
inline constexpr int BossCombatSceneId = 1002;
inline constexpr int SCENE_ID_WORLDBOSS_COMBAT = BossCombatSceneId;
inline constexpr int SCENE_ID_DRAMA_SCENE = 18;

// Sides of a fight.
inline constexpr int CombatCamp_All = 0;
inline constexpr int CombatCamp_Left = 1;  ///< the player's side
inline constexpr int CombatCamp_Right = 2;

// Outcomes of a fight.
inline constexpr int eCombatResult_Invalid = 0;
inline constexpr int eCombatResult_Win = 1;
inline constexpr int eCombatResult_Fail = 2;

// Bits of a damage record.
inline constexpr int DamageFlag_Default = 0;
inline constexpr int DamageFlag_Miss = 1;
inline constexpr int DamageFlag_Crit = 2;
inline constexpr int DamageFlag_Immune = 4;
inline constexpr int DamageFlag_PhysicImmune = 8;
inline constexpr int DamageFlag_MagicImmune = 16;
inline constexpr int DamageFlag_Dead = 32;
inline constexpr int DamageFlag_SuckBlood = 64;
inline constexpr int DamageFlag_Absorb = 128;
inline constexpr int DamageFlag_Show = 256;
/// With any of these bits the spell did not hit, and none of its effects apply.
inline constexpr int DamageFlag_NoHited = DamageFlag_Miss | DamageFlag_Immune |
                                          DamageFlag_PhysicImmune | DamageFlag_MagicImmune |
                                          DamageFlag_Show;

// `SheetSpellData::UseType`.
inline constexpr int SpellUseType_passivity = 0;
inline constexpr int SpellUseType_general = 1;  ///< the normal attack
inline constexpr int SpellUseType_ordinary = 2;
inline constexpr int SpellUseType_use = 3;  ///< the ultimate

// `SheetBuffData::effShow`.
inline constexpr int BuffEffShowType_Polymorph = 1;
inline constexpr int BuffEffShowType_Wind = 2;
inline constexpr int BuffEffShowType_TT = 3;
inline constexpr int BuffEffShowType_BIG = 4;
inline constexpr int BuffEffShowType_AURA = 5;
inline constexpr int BuffEffShowType_POINT = 6;

// `SheetSpellData::effShow`.
inline constexpr int SepllEffShowType_Lightning = 1;
inline constexpr int SepllEffShowType_Massacre = 2;
inline constexpr int SepllEffShowType_Sign = 3;
inline constexpr int SepllEffShowType_Lightning_Chain = 4;
inline constexpr int SepllEffShowType_Parabola = 5;
inline constexpr int SepllEffShowType_Egg = 6;

// Points on a unit where effects attach.
inline constexpr int Role_Head = 1;
inline constexpr int Role_Cast = 2;
inline constexpr int Role_Chest = 3;
inline constexpr int Role_Foot = 4;

// `SheetRoleData::RoleType`.
inline constexpr int RoleType_Player = 1;
inline constexpr int RoleType_Partner = 2;
inline constexpr int RoleType_Monster = 3;
inline constexpr int RoleType_Boss = 4;
inline constexpr int RoleType_WorldBoss = 10;
inline constexpr int ROLE_TYPE_WORLD_BOSS = RoleType_WorldBoss;

// `SheetRoleData::Faction`.
inline constexpr int RoleFactionType_Alliance = 1;
inline constexpr int RoleFactionType_Horde = 2;
inline constexpr int RoleFactionType_Neutrality = 3;

// A player's sex.
inline constexpr int MAN = 0;
inline constexpr int FEMALE = 1;

// A hero's quality steps.
inline constexpr int RoleQuality_White = 1;
inline constexpr int RoleQuality_Green = 2;
inline constexpr int RoleQuality_Green_1 = 3;
inline constexpr int RoleQuality_Blue = 4;
inline constexpr int RoleQuality_Blue_1 = 5;
inline constexpr int RoleQuality_Blue_2 = 6;
inline constexpr int RoleQuality_Purple = 7;
inline constexpr int RoleQuality_Purple_1 = 8;
inline constexpr int RoleQuality_Purple_2 = 9;
inline constexpr int RoleQuality_Purple_3 = 10;
inline constexpr int RoleQuality_Orange = 11;
inline constexpr int RoleQuality_Orange_1 = 12;
inline constexpr int RoleQuality_Orange_2 = 13;
inline constexpr int RoleQuality_Orange_3 = 14;
inline constexpr int RoleQuality_Orange_4 = 15;

// Kinds of reward and price.
inline constexpr int eResourceType_Money = 1;  ///< silver
inline constexpr int eResourceType_Gold = 2;
inline constexpr int eResourceType_PARTNER = 3;
inline constexpr int eResourceType_Power = 4;
inline constexpr int eResourceType_Exp = 5;
inline constexpr int eResourceType_PlayerExp = 6;
inline constexpr int eResourceType_Item = 7;
inline constexpr int eResourceType_ArenaMoney = 8;
inline constexpr int eResourceType_ExpeditionMoney = 9;
inline constexpr int eResourceType_guildMoney = 10;
inline constexpr int eResourceType_Integration = 11;  ///< life score
inline constexpr int eResourceType_Life = 12;         ///< a life stone
inline constexpr int eResourceType_AchievementsPoint = 13;
inline constexpr int eResourceType_KingWarScore = 14;

// `SheetItemData::Type`.
inline constexpr int SheetItemType_Rubbish = 0;
inline constexpr int SheetItemType_Equipment = 1;
inline constexpr int SheetItemType_Scroll = 2;
inline constexpr int SheetItemType_Debris = 3;
inline constexpr int SheetItemType_SoulStone = 4;
inline constexpr int SheetItemType_Gem = 5;
inline constexpr int SheetItemType_Consume = 6;

// Items that the client knows by id.
inline constexpr int CURRENT_ITEM_ID = 5;  ///< the soul stone that suits every hero
inline constexpr int Mystical_Id = 6;
inline constexpr int ITEMID_MYSTICALSCROLL = Mystical_Id;
inline constexpr int Raids_Reel = 13;
inline constexpr int ITEMID_SWEEP = Raids_Reel;
inline constexpr int ITEMID_TALENTSTONE = 14;
inline constexpr int ITEMID_SPELLBOOK = 15;
inline constexpr int LimitVipId = ITEMID_SPELLBOOK;
inline constexpr int ITEMID_MOUNTFEED = 17;
inline constexpr int ITEMID_MOUNTFEED_NEW = 18;

// Vouchers, which are spent before currency is asked for.
inline constexpr int AddMoneyId = 264;             ///< a silver purchase
inline constexpr int StealMineralId = 265;         ///< a mine steal
inline constexpr int ExpeditionRushId = 266;       ///< an expedition reset
inline constexpr int vipEliteId = 269;             ///< an elite level reset
inline constexpr int OpenCakeConfirmItemId = 271;  ///< a guild supply
inline constexpr int ArenaCombatItemId = 272;      ///< an arena fight
inline constexpr int TurntableItemId = 273;        ///< a turn of the prize wheel

// Shops.
inline constexpr int ShopType_Money = 1;
inline constexpr int ShopType_Mystical = 2;
inline constexpr int ShopType_Expedition = 3;
inline constexpr int ShopType_Arena = 4;
inline constexpr int ShopType_Gem = 5;
inline constexpr int ShopType_Discount7 = 6;
inline constexpr int ShopType_Discount = 7;
inline constexpr int ShopType_Guild = 8;
inline constexpr int ShopType_Discount5 = 10;
inline constexpr int DiscountShopFiveNeedDay = 10;
inline constexpr int DiscountShopSevenNeedDay = 4;

// What a discount event makes cheaper or more rewarding.
inline constexpr int DiscountAction_BuyPower = 1;
inline constexpr int DiscountAction_ResetEliteLevel = 2;
inline constexpr int DiscountAction_GoldRefreshGoods = 3;
inline constexpr int DiscountAction_ArenaRefreshGoods = 4;
inline constexpr int DiscountAction_Money = 5;
inline constexpr int DiscountAction_Mystical = 6;
inline constexpr int DiscountAction_Expedition = 7;
inline constexpr int DiscountAction_Arena = 8;
inline constexpr int DiscountAction_Gem = 9;
inline constexpr int DiscountAction_GetPower = 10;
inline constexpr int DiscountAction_MagicCombatDrop = 11;
inline constexpr int DiscountAction_PhysicCombatDrop = 12;
inline constexpr int DiscountAction_AllianceCombatDrop = 13;
inline constexpr int DiscountAction_HordeCombatDrop = 14;
inline constexpr int DiscountAction_ExpCombatDrop = 15;
inline constexpr int DiscountAction_MoneyCombatDrop = 16;
inline constexpr int DiscountAction_FirstRefresh_GuildStoreGoodsPrice = 20;
inline constexpr int DiscountAction_GuildMoneyRefreshGoods = 21;

// `SheetActivityGroupData::Type`.
inline constexpr int ActivityGroupType_Default = 0;
inline constexpr int ActivityGroupType_ConinueLogin = 1;
inline constexpr int ActivityGroupType_RechargeLogin = 2;
inline constexpr int ActivityGroupType_FirstRecharge = 3;
inline constexpr int ActivityGroupType_RechargeReturn = 7;
inline constexpr int ActivityGroupType_VipLevelReward = 8;
inline constexpr int ActivityGroupType_InviteCode = 9;
inline constexpr int ActivityGroupType_AddDungeon = 10;
/// The share of a day's recharge that is given back the next day.
inline constexpr double RechargeReturnCertaincoefficient = 0.5;

// Kinds of activity reward.
inline constexpr int ActivityReward_Arena = 1;
inline constexpr int ActivityReward_Power = 4;
inline constexpr int ActivityReward_Gift = 5;
inline constexpr int ActivityReward_Partner = 6;
inline constexpr int ActivityReward_Guild = 7;
inline constexpr int ActivityReward_Wonderful = 8;
inline constexpr int ActivityReward_WonderfulGroup = 9;

// Daily quests that the client knows by id.
inline constexpr int DailyQuestID_NoonPower = 1;
inline constexpr int DailyQuestID_EveningPower = 2;
inline constexpr int DailyQuestID_NightSnackPower = 14;
inline constexpr int DailyQuestID_VipSweepScroll = 100;

// States of a quest.
inline constexpr int Quest_Cannot = -1;
inline constexpr int Quest_Can = 0;
inline constexpr int Quest_Undone = 1;
inline constexpr int Quest_Finish = 2;
inline constexpr int Quest_Dungeon = 3;

// Kinds of hero gamble.
inline constexpr int GAMEBLEPARTER_MONEY = 1;
inline constexpr int GAMEBLEPARTER_GOLD = 2;
inline constexpr int GAMEBLEPARTER_VIP = 3;

// Positions in a guild.
inline constexpr int GuildPosition_None = 0;
inline constexpr int GuildPosition_Chairman = 1;
inline constexpr int GuildPosition_ViceChairman = 2;
inline constexpr int GuildPosition_Official = 3;
inline constexpr int GuildPosition_Member = 4;

// Tabs of the chat.
inline constexpr int DISPLLAY_CHANNEL_WORD = 0;  ///< the world
inline constexpr int DISPLLAY_CHANNEL_GUILD = 1;
inline constexpr int DISPLLAY_CHANNEL_PRIVATE = 2;

// Limits.
inline constexpr int MaxMpValue = 1000;
inline constexpr int MOUNT_MAX_LEVEL = 15;
inline constexpr int MountFood = 30;
inline constexpr int DefendMaxCount = 6;
inline constexpr int ArenaTodayBadgeMax = 150;
inline constexpr int OnHookTime = 150;
inline constexpr int OnHookSpeedOnceCostGold = 2;

}  // namespace pelor::Enums
