#pragma once

#include "engine/base/EventType.h"

/// The game's events, grouped by the object on which they are announced. None of them bubbles.
/// A remark names the data that an event carries.
namespace pelor::GameEvent {

// The root view, `Main`: the game goes to the background, and comes back without reconnecting.
inline constexpr EventType ACTIVATED = "activated";
inline constexpr EventType DEACTIVATED = "deactivated";

// Windows: `Global::windowMgr`.
inline constexpr EventType WINDOW_OPEN = "window_Open";  ///< window id, argument, return chain
inline constexpr EventType WINDOW_CLOSE = "window_Close";
inline constexpr EventType WINDOW_POPUP = "window_Popup";
inline constexpr EventType WINDOW_POPUP_REMOVE = "window_Popup_Remove";

// The scene: `Global::sceneMgr`.
inline constexpr EventType INIT_ENTER_SCENE = "initEnterScene";
inline constexpr EventType ENTER_SCENE = "enterScene";  ///< the unit
inline constexpr EventType LEAVE_SCENE = "leaveScene";
inline constexpr EventType ENTER_HALL = "enter_Hall";
inline constexpr EventType SCENE_COMPLETE = "scene_Complete";
inline constexpr EventType SCENE_UNIT_MOVE = "scene_Unit_Move";
inline constexpr EventType HALLSCENE_HIDDEN = "HallScene_Hidden";
inline constexpr EventType DROP_ITEMBOX = "Drop_ItemBox";  ///< the number of drops, once all are in
inline constexpr EventType COMBAT_DRAMA = "combat_Drama";  ///< whether the story starts
inline constexpr EventType COMBAT_START = "combatStart";
inline constexpr EventType COMBAT_PASS = "combat_pass";        ///< the wave
inline constexpr EventType OPEN_SUMMNDOOR = "OpenSummonDoor";  ///< the unit
inline constexpr EventType NPC_CLICK = "npc_click";
inline constexpr EventType UNIT_REBORTH = "Reborth";  ///< the unit, on which it is announced first

// The fight: `Global::combatMgr`.
inline constexpr EventType COMBAT_END = "combatEnd";
inline constexpr EventType COMBAT_STOP = "combat_stop";
/// The fight's result window is about to open.
inline constexpr EventType COMBAT_RESULT = "combat_result";
inline constexpr EventType COMBAT_DROPITEMS = "combatDropItems";  ///< the dying unit's sprite
inline constexpr EventType COMBAT_ESCROW = "escrow";  ///< whether the fight runs by itself
inline constexpr EventType COMBAT_BOSS_SPELL = "combat_boss_spell";
inline constexpr EventType SPELL_CASTER_SCENE_PLAY = "CasterScenePlay";
inline constexpr EventType SPELL_SHAKESHOW = "SPELL_SHAKESHOW";

// One unit: its `UnitData`.
inline constexpr EventType UNIT_HP_CHANGE = "unitHpChange";  ///< the new value
inline constexpr EventType UNIT_MP_CHANGE = "unitMpChange";  ///< the new value
inline constexpr EventType UNIT_REGEN_HP = "unitRegenHp";
inline constexpr EventType UNIT_REGEN_MP = "unitRegenMp";
inline constexpr EventType UNIT_KILL_REGEN_MP = "unitKillRegenMp";
/// True for a final death, false for a corpse that will be reborn.
inline constexpr EventType UNIT_DIE = "unitDie";
inline constexpr EventType UNIT_FADEOUT = "fadeout";
inline constexpr EventType UNIT_MOUNT_LEVEL_CHANGE = "unitMountLevelChange";
inline constexpr EventType UNIT_DESIGNATIONID_CHANGE = "unitdesignationIdChange";
inline constexpr EventType UNIT_FORBIDSTATECHANGE_CHANGE = "forbidStateChange";
inline constexpr EventType UNIT_POLYMORPH = "unit_Polymorph";
inline constexpr EventType BUFF_ADDED = "buffAdded";
inline constexpr EventType BUFF_REMOVED = "buffRemoved";
inline constexpr EventType BUFF_UPDATED = "buffUpdated";
inline constexpr EventType BUFF_TIMES_UPDATED = "buffTimesUpdated";
inline constexpr EventType MOVE_DIRECTION_CHANGED = "moveDirectionChanged";
inline constexpr EventType MOVE_MOVE_TELEPORT = "moveTeleport";
inline constexpr EventType MOVE_SPEED_UPDATED = "moveSpeedUpdated";
inline constexpr EventType MOVE_KNOCKBACK = "moveKnockback";
inline constexpr EventType MOVE_CHARGE = "moveCharge";
inline constexpr EventType SPELLDAMAGE = "spellDamage";
inline constexpr EventType SPELLSUCCESS = "spellSuccess";
inline constexpr EventType SPELL_CASTSTART = "Caststart";
inline constexpr EventType SPELL_POSTARGETSTART = "postargetStart";
inline constexpr EventType SPELL_POSTARGETEND = "postargetEnd";
inline constexpr EventType SPELL_CASTINTERRUPTED = "CastInterrupted";
inline constexpr EventType SPELL_CAST_TARGET_PLAY = "CastTargetPlay";
inline constexpr EventType CD_ADDED = "cdAdded";
inline constexpr EventType CD_REMOVED = "cdRemoved";

// The player's state: `Global::dataMgr`. Screens also tell each other through it.
inline constexpr EventType DATA_MONEY = "data_money";
inline constexpr EventType DATA_GOLD = "data_gold";
inline constexpr EventType DATA_POWER = "data_power";
inline constexpr EventType DATA_POWERTIME = "data_powerTime";
inline constexpr EventType DATA_EXP = "data_exp";
inline constexpr EventType DATA_PLAYER_LEVEL = "data_player_level";
inline constexpr EventType DATA_VIP = "data_vip";
inline constexpr EventType DATA_ARENAMONEY = "data_ArenaMoney";
inline constexpr EventType DATA_GUILDAMONEY = "data_GuildMoney";
inline constexpr EventType DATA_EXPEDITIONMONEY = "data_ExpeditionMoney";
inline constexpr EventType DATA_KINGSCORE = "data_kingscore";
inline constexpr EventType DATA_ACHIEVEMENTSPOINT = "data_AchievementsPoint";
inline constexpr EventType LIFE_SCORE_UPDATE = "lifeScoreUpdate";
inline constexpr EventType DATA_BOUGHT_MONEY_TIMES = "data_boughtmoneytimes";
inline constexpr EventType DATA_MOUNTLEVEL = "data_mountLevel";
inline constexpr EventType DATA_DESIGNATIONID = "data_DesignationId";
inline constexpr EventType UPDATE_DESIGNATIONDATE = "Update_designationdate";
inline constexpr EventType DATA_JJC_ARENAMSG = "jjc_combat_arenaMes";
inline constexpr EventType DATA_ARENACOMBATTIMES_UPDATE = "data_arenaCombatTimes_update";
inline constexpr EventType UPDATE_ARENACD_TIME = "update_arenacd_time";
inline constexpr EventType QUEST_UPDATE = "quest_update";
inline constexpr EventType UPDATA_DAILYACTIVITY_LIST = "updata_dailyActivity_List";
inline constexpr EventType DAILYACTIVITY_UPDATE = "daliyactivity_update";
inline constexpr EventType UPDATE_DAILYLIVENESS = "updata_dailyLiveness";
inline constexpr EventType ACTIVITY_UPDATE = "activity_update";
inline constexpr EventType UPDATE_SIGN = "update_Sign";
inline constexpr EventType UPDATE_SENVENLOGINSTATE = "update_SenvenLoginState";
/// The server's notice has been stored in `Setting`: it may come after the town was built.
inline constexpr EventType UPDATE_NOTICE = "update_notice";
inline constexpr EventType UPDATA_ACHIEVEMENT_DATA = "updata_Achievement_data";
inline constexpr EventType UPDATA_COLLECTION_SPANE = "updata_collection_spane";
inline constexpr EventType UPDATA_EMAIL_DATA = "updata_eMail_data";
inline constexpr EventType CHAT_ADD_MSG = "chat_add_msg";  ///< display channels, message
inline constexpr EventType CHAT_MENU_CHANGE = "chat_menu_change";
inline constexpr EventType UPDATACHATMSGCOUNT = "updataChatMsgCount";
inline constexpr EventType UPDATA_PROMPlIST = "updata_prompList";
inline constexpr EventType CHANGE_GUILD_INFO = "change_grild_info";  ///< old guild id, new guild id
inline constexpr EventType GUILD_POSITION_CHANGED = "guild_position_changed";  ///< the old position
inline constexpr EventType UPDATA_APPLYINFO_NUMBER = "updata_applyinfo_number";
inline constexpr EventType GuildPlayerUpdate = "GuildPlayerUpdate";
inline constexpr EventType UPDATEGUILDDUNGEONSTATE = "UpdateGuildDungeonState";
/// The dungeons whose state changed, a `RecordList<GuildDungeonDD>`. Heard while the server sends
/// them: between the dungeon request and its cancellation.
inline constexpr EventType UPDATE_GUILD_LEVEL_INFOS = "UpdateGuildLevelInfos";
/// Registered teams by dungeon, a `RecordList<IntInt>`: dungeon id, team count.
inline constexpr EventType UPDATE_GUILD_LEVEL_TEAMS = "UpdateGuildLevelTeams";
inline constexpr EventType GUILDSURPLLY_TIMES_CHANGEDD = "guild_surpply_times_changed";
inline constexpr EventType GUILDSURPLLY_ENDTIME_CHANGEDD = "guild_surpply_endtime_changed";
inline constexpr EventType UPATE_MARKET_STATE = "update_market_state";
inline constexpr EventType BLACKMARKET_STATE = "blackmarket_state";
/// A new day: no shop has been refreshed today.
inline constexpr EventType UPDATE_SHOP_REFRESH_TIMES = "update_shop_refresh_times";
inline constexpr EventType UPDATE_GLODSHOPINFO = "update_GlodShopInfo";
inline constexpr EventType UPDATA_MONTH_TIME = "update_month_time";
inline constexpr EventType UPDATE_RECHARGE_STATE_UPDATED = "RechargeStateUpdated";
inline constexpr EventType UPDATE_VIPRECHARGEDATA = "update_Viprechargedata";
inline constexpr EventType UPDATE_TURNTABLEINFO = "update_turntableInfo";
inline constexpr EventType UPDATE_LIMITGAMBLE = "Update_limitGamble";
inline constexpr EventType UPDATE_GAMBLE = "update_Gamble";
inline constexpr EventType GAMEBLE_ACTIVITY_UPDATE = "gameble_activity_update";
inline constexpr EventType GAMEBLE_BTN_TRIGGERED = "gameble_btn_triggered";
inline constexpr EventType GOLDGROUP_OPEN = "goldgroup_open";
inline constexpr EventType UPDATE_TALENT = "update_talent";
inline constexpr EventType UNMAKE_EQUIP = "unmake_equip";
inline constexpr EventType UPDATE_PLAYEREQUIPMENT = "Update_PlayerEquipment";

// Heroes: `Global::roleMgr`.
inline constexpr EventType DATA_LEVEL = "data_level";  ///< the hero
inline constexpr EventType DISMISSALPARTNER_UPDATE = "dismissalPartner";
inline constexpr EventType EQUIP_UPDATE_LIST = "equipUpdateList";

// The bag: `Global::bagMgr`.
inline constexpr EventType EQUIPUPDATE = "equipUpdate";  ///< the item
inline constexpr EventType BAGICON_SELECTED_CHANGED = "bagicon_selected_changed";

// Life stones: `Global::lifeMgr`.
inline constexpr EventType UPDATE_LIFE = "Update_life";

// Level progress: `Global::normalMgr`.
inline constexpr EventType MAX_NORMAL_DUNGEONID = "maxNormalDungeonId";
inline constexpr EventType UPDATA_ELITEDUNGONID = "updata_eliteDungeonId";
inline constexpr EventType DATA_ELITELEVEINFO_UPDATE = "data_EliteLevelInfo_update";
inline constexpr EventType UPDADA_ELITELEVELS = "updata_eliteLevels";
inline constexpr EventType EXPEDITION_RESET_TIME = "expedition_reset_times";

// Activities: `Global::activityMgr`.
inline constexpr EventType UPDATA_FIRSTRECHANGE = "updata_firstRecharge";
inline constexpr EventType Activity_UpdatePushRechargeInfo = "Activity_UpdatePushRechargeInfo";
inline constexpr EventType Activity_OnlineRewardUpdated = "ActivityOnlineRewardUpdated";
inline constexpr EventType Activity_OnlineRewardValid = "ActivityOnlineRewardValid";
inline constexpr EventType UPDATA_WONDERFUL_ACTIVITY_DATA = "updata_wonderful_activity_data";
inline constexpr EventType ActivityNewActivate = "ActivityNewActivate";
inline constexpr EventType RechargeLoading = "rechargeLoading";
inline constexpr EventType RechargePush = "rechargepush";

// The guild race: `Global::zmgMgr`.
inline constexpr EventType UPDATE_ZMGACTIVIYINFO = "update_zmgActiviyInfo";
inline constexpr EventType UPDATE_ZMGGUILDINFO = "update_zmgguildInfo";
inline constexpr EventType UPDATE_ZMGMSG = "update_zmgMsg";
inline constexpr EventType REQUEST_ZMGINFO = "Request_zmgInfo";
inline constexpr EventType BET_ZMGGUILDID = "Bet_zmgGuildId";

// Mines: `Global::mineralMgr`.
inline constexpr EventType UPATE_MINERALINFO = "upate_mineralInfo";
inline constexpr EventType UPATE_MINERALINFOPAGE = "upate_mineralInfoPage";
inline constexpr EventType UPDATE_CURRENTPAGE = "Update_CurrentPage";
inline constexpr EventType UPDATE_CURRENTTYPE = "Update_CurrentType";
inline constexpr EventType UPDATE_MYMINERALINFO = "Update_MyMineralInfo";

// The king war: `Global::kingcombatMgr`.
inline constexpr EventType UPDATE_KINGSWARINFO = "Update_KingsWarInfo";

// The discount shop: `Global::discountMgr`.
inline constexpr EventType UPDATE_DISCOUNTSHOP = "Update_discountShop";

// Controls: a cell tells its list, or a control the pane that owns it.
inline constexpr EventType Click = "click";  ///< the cell's record
inline constexpr EventType UPDATE = "update";
inline constexpr EventType ITEMRENDERER_PARTNER = "itemernderer_partner";
inline constexpr EventType ADDNUMBERCHENG = "addNumberChange";  ///< the value
inline constexpr EventType LONG_PRESS_BEGAIN = "long_press_begain";
inline constexpr EventType LONG_PRESS_END = "long_press_end";
inline constexpr EventType UPDATA_ITEM_CHANGE = "updata_item_change";
inline constexpr EventType UPDATE_SELECTLIFE_SCORE = "Update_selectLife_score";
inline constexpr EventType REMOVE_FROM_PARENT = "remove_from_parent";
inline constexpr EventType FlashScreen = "FlashScreen";
inline constexpr EventType BEGAN = "began";
inline constexpr EventType ENDED = "ended";
inline constexpr EventType GET_QUEST_REWARD = "get_quest_reward";
inline constexpr EventType OPEN_TALENT = "open_talent";
inline constexpr EventType Updata_TanlentState = "updata_TanlentState";
inline constexpr EventType STATE_CHANGE = "state_change";
inline constexpr EventType UPDATE_SELECT_ROLE = "Update_Select_role";
inline constexpr EventType UPDATE_SELECT_ROLEFATE = "update_Select_RoleFate";
inline constexpr EventType ROLEFATEREREASHDATA = "RoleFateRereashData";
inline constexpr EventType UPDATE_FORMATIONFATE_SELECED = "update_formationFate_seleced";
inline constexpr EventType TEAMSTARTCOMBAT = "TeamStartCombat";
inline constexpr EventType CLICK_MINERALPAGE = "Click_MineralPage";
inline constexpr EventType TURNTABLE_OVER = "turntable_over";

}  // namespace pelor::GameEvent
