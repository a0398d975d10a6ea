/*
 * Gives names to fixed integer ids, as compile-time constants that can also serve as case labels.
 * The ids form two groups, each in ascending order: first the windows, then the features that have
 * no window. Both groups draw on the same range of numbers and no value occurs twice, so a new id
 * has to be checked against both.
 */
#pragma once

namespace pelor {

/// The id of each window. The same number names its feature for `Common::IsActionOpen`, and its
/// red dot.
struct WindowIds {
  // The gaps in this group are not all free. Between 17 and 21, for example, 18 and 19 belong to
  // the second group, and so does 30, between 23 and 41.
  static constexpr int WINDOW_BAGLAYER = 11;
  static constexpr int WINDOW_TASK = 17;
  static constexpr int WINDOW_PARTNERLIST = 21;
  static constexpr int WINDOW_PARTNER = 22;
  static constexpr int WINDOW_ROLEFATELAYER = 23;
  static constexpr int WINDOW_MOUNT_LAYER = 41;
  static constexpr int WINDOW_LEVELLAYER = 63;
  // The values from 90 to 98 follow each other without a gap, so another id cannot be put between
  // them without changing existing ones.
  static constexpr int WINDOW_ENTERLAYER = 90;
  static constexpr int WINDOW_ARENALAYER = 91;
  static constexpr int WINDOW_LADDERTEAMLAYER = 92;
  static constexpr int WINDOW_KINGCOMBATLAYER = 93;
  static constexpr int WINDOW_KINGCOMBATAUDITIONLAYER = 94;
  static constexpr int WINDOW_HEGEMONYLAYER = 95;
  static constexpr int WINDOW_KINGCHAMPIONLAYER = 96;
  static constexpr int WINDOW_KINGCOMBATLOGLAYER = 97;
  static constexpr int WINDOW_KINGCOMBATSHOPLAYER = 98;
  static constexpr int WINDOW_DAY_ACTIVITY = 102;
  static constexpr int WINDOW_QUEST_LAYER = 151;
  static constexpr int WINDOW_QUESTTALK = 152;
  static constexpr int WINDOW_LIFE = 161;
  static constexpr int WINDOW_LIFEBAG = 162;
  static constexpr int WINDOW_LIFEGAMEBLE = 163;
  static constexpr int WINDOW_GUILD_LAYER = 171;
  static constexpr int WINDOW_GUILDLIST_LAYER = 172;
  // The run jumps from 172 to 175; neither group uses 173 or 174.
  static constexpr int WINDOW_GUILD_MERCENARY = 175;
  static constexpr int WINDOW_GUILDCOMBATLAYER = 176;
  static constexpr int WINDOW_ZMGLAYER = 177;
  static constexpr int WINDOW_GUILD_RECHARGE = 178;
  // This name and the next have another prefix, but their values come from the same range, so 181
  // and 191 are taken for the WINDOW_ names too.
  static constexpr int HALLWINDOW_ADDMONEY_LAYER = 181;
  static constexpr int HALLWINDOW_MAIL_LAYER = 191;
  static constexpr int WINDOW_CHAT = 201;
  static constexpr int WINDOW_STRATEGY_LAYER = 301;
  static constexpr int WINDOW_BUG_LAYER = 302;
  static constexpr int WINDOW_GIFTBAG_LAYER = 303;
  // Between 303 and this value the second group holds 311, 313 and 314.
  static constexpr int WINDOW_LOGINREWARD_LAYER = 331;
  static constexpr int WINDOW_ONLINEREWARD_LAYER = 332;
  static constexpr int WINDOW_SEVENLOGINREWARD_LAYER = 333;
  static constexpr int WINDOW_BOUND_ACCOUNT = 334;
  static constexpr int WINDOW_ACCOUNTS_LAYER = 341;
  static constexpr int WINDOW_VIP_LAYER = 351;
  static constexpr int WINDOW_VIPREWARDLAYER = 352;
  static constexpr int WINDOW_FIRST_RECHARGE_LAYER = 371;
  static constexpr int WINDOW_WONDERFULACTIVITY_LAYER = 381;
  static constexpr int WINDOW_COLLECTION_LAYER = 421;
  static constexpr int WINDOW_PROMPMSG_LAYER = 431;
  static constexpr int WINDOW_ACHIEVEMENT_LAYER = 432;
  static constexpr int WINDOW_DESIGNATION_LAYER = 433;
  static constexpr int WINDOW_MARKET_LAYER = 441;
  // Between 441 and this value lie five ids of the second group: 451, 461, 462, 511 and 521.
  static constexpr int WINDOW_FORMATION_LAYER = 531;
  static constexpr int WINDOW_GAMEBLEPARTNER = 601;
  static constexpr int WINDOW_LIMITEDLAYER = 602;
  static constexpr int WINDOW_CHALLENGE = 701;
  static constexpr int WINDOW_BOSSCHALLENGE = 702;
  static constexpr int WINDOW_CLIMBLAYER = 705;
  static constexpr int WINDOW_CHALLENGE_CLASSIFICATION = 711;
  // The number just below, 722, is taken by WINDOW_WEEK_GIFT_LAYER in the second group, so the two
  // gift ids are neighbours in value but not in the list.
  static constexpr int WINDOW_MONTH_GIFT_LAYER = 723;
  static constexpr int WINDOW_RISKCAPITAL_LAYER = 724;
  static constexpr int WINDOW_MINERALLAYER = 731;
  static constexpr int WINDOW_SPANRANKLAYER = 741;
  static constexpr int WINDOW_BURNINGEXPEDITION = 801;
  static constexpr int WINDOW_TIMERIFT = 802;
  static constexpr int WINDOW_BURNINGEXPENTERLAYER = 803;
  // The values 901 to 906 are all in use; the next free number after them is 907.
  static constexpr int WINDOW_SHOPS = 901;
  static constexpr int WINDOW_SHOPLIST = 902;
  static constexpr int WINDOW_SHOP_DISCOUNTLIST = 903;
  static constexpr int WINDOW_GLODSHOP = 904;
  static constexpr int WINDOW_SHOP_DISCOUNT = 905;
  static constexpr int WINDOW_SHOP_LIFE = 906;
  static constexpr int WINDOW_WONDERFUL = 911;
  static constexpr int WINDOW_WONDERFUL_PANE = 912;
  static constexpr int WINDOW_WONDERFUL_PARTICULAR = 913;
  static constexpr int WINDOW_GOLDGROUP = 921;
  static constexpr int WINDOW_TURNTABLE = 931;
  static constexpr int WINDOW_GROWTHFUND = 941;
  static constexpr int WINDOW_PLAYERRETURN = 945;
  static constexpr int WINDOW_BOXGACHA = 951;
  static constexpr int WINDOW_TRADINGGACHAPANE = 961;
  static constexpr int WINDOW_TRADINGGACHA = 962;
  static constexpr int WINDOW_TRADINGGAHCARANK = 963;
  static constexpr int WINDOW_CANYON = 971;
  static constexpr int WINDOW_EQUIP = 981;
  // The highest id of a window, though not of the whole struct: WINDOW_PAY in the second group is
  // 1100.
  static constexpr int WINDOW_DEBUG_LAYER = 1000;

  // Features without a window of their own.
  static constexpr int WINDOW_SPELLACTION = 18;
  static constexpr int WINDOW_ELITEACTION = 19;
  // The prefix is spelled differently here, so a text search for WINDOW_ does not find this
  // constant.
  static constexpr int WIDNOW_NOTICE = 30;
  static constexpr int WINDOW_GENIUS_LAYER = 311;
  static constexpr int WINDOW_GENIUSPROPROP_PLAYER = 313;
  static constexpr int WINDOW_GENIUSPROBATCH_PLAYER = 314;
  static constexpr int WINDOW_BIZRAIDLAYER = 451;
  static constexpr int WINDOW_ENDLESSLEVEL_LAYER = 461;
  static constexpr int WINDOW_ENDLESSRANK_LAYER = 462;
  static constexpr int WINDOW_EXCHANGE = 511;
  static constexpr int WINDOW_WORLD_BOSSRANK = 521;
  static constexpr int WINDOW_WEEK_GIFT_LAYER = 722;
  // The highest value in either group. A table indexed directly by these ids would need 1101
  // entries.
  static constexpr int WINDOW_PAY = 1100;
};

}  // namespace pelor
