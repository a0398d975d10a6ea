/*
 * Ties the client's windows to the numbers they are opened by, and fills three factory slots for
 * displays that are built without such a number. provideWindows hands a class and an id to
 * WindowTable for each window; ModelHost::open later passes only an id, with its data, to the
 * window manager. The factories take another way: the caller invokes the slot and gets a new
 * object back. startServices calls provideWindows before provideScenes, and stopServices calls
 * forgetWindows to empty the three slots.
 */
#include "app/Windows.h"

#include "game/data/Enums.h"
#include "game/data/WindowIds.h"
#include "ui/accounts/AccountsLayer.h"
#include "ui/accounts/BugLayer.h"
#include "ui/accounts/GiftBagLayer.h"
#include "ui/achievement/AchievementLayer.h"
#include "ui/activitygroup/WonderfulActivityLayer.h"
#include "ui/bag/BagLayer.h"
#include "ui/boxgacha/GambleBoxGaCha.h"
#include "ui/canyon/CanyonLayer.h"
#include "ui/challenge/BossChallengeLayer.h"
#include "ui/challenge/ChallengeClassificationLayer.h"
#include "ui/challenge/ChallengeLayer.h"
#include "ui/chat/ChatLayer.h"
#include "ui/climb/ClimbLayer.h"
#include "ui/collection/CollectionLayer.h"
#include "ui/dailyquest/DayActivityLayer.h"
#include "ui/debug/DebugLayer.h"
#include "ui/designation/DesignationLayer.h"
#include "ui/discountshop/DiscountShopLayer.h"
#include "ui/discountshop/DiscountShopListLayer.h"
#include "ui/equip/EquipLayer.h"
#include "ui/expedition/BurningExpEnterLayer.h"
#include "ui/expedition/BurningExpeditionLayer.h"
#include "ui/expedition/TimeRiftLayer.h"
#include "ui/fate/RoleFateLayer.h"
#include "ui/formation/BurningFormationLayer.h"
#include "ui/formation/FormationLayer.h"
#include "ui/gamble/GamebleParter.h"
#include "ui/gamble/LimitedLayer.h"
#include "ui/goldgroup/GoldGroupLayer.h"
#include "ui/goldshop/GlodShopLayer.h"
#include "ui/guild/GuildLayer.h"
#include "ui/guild/GuildListLayer.h"
#include "ui/guild/GuildMercenaryLayer.h"
#include "ui/guild/GuildRechargeLayer.h"
#include "ui/guild/combat/GuildCombatLayer.h"
#include "ui/guild/zmg/ZMGLayer.h"
#include "ui/hall/overlay/HallScrollUI.h"
#include "ui/kingwar/HegemonyLayer.h"
#include "ui/kingwar/KingChampionLayer.h"
#include "ui/kingwar/KingCombatAuditionLayer.h"
#include "ui/kingwar/KingCombatLayer.h"
#include "ui/kingwar/KingCombatLogLayer.h"
#include "ui/kingwar/KingCombatShopLayer.h"
#include "ui/level/LevelLayer.h"
#include "ui/life/LifeBagLayer.h"
#include "ui/life/LifeGameble.h"
#include "ui/life/LifeLayer.h"
#include "ui/life/LifeShopLayer.h"
#include "ui/login/account/BoundAccountLayer.h"
#include "ui/mail/MailLayer.h"
#include "ui/market/BlackMarketLayer.h"
#include "ui/mines/MineralLayer.h"
#include "ui/mount/MountLayer.h"
#include "ui/partner/PartnerLayer.h"
#include "ui/partner/PartnerListLayer.h"
#include "ui/player/PersonalMessagePane.h"
#include "ui/prompts/PrompMsgLayer.h"
#include "ui/pvp/ArenaLayer.h"
#include "ui/pvp/EnterLayer.h"
#include "ui/pvp/LadderteamLayer.h"
#include "ui/ranks/SpanRankLayer.h"
#include "ui/recharge/AddMoneyLayer.h"
#include "ui/recharge/FirstRechargeLayer.h"
#include "ui/recharge/VIPLayer.h"
#include "ui/recharge/VipHallButton.h"
#include "ui/recharge/VipRewardLayer.h"
#include "ui/recharge/WeekMonthGiftLayer.h"
#include "ui/riskcapital/RiskCapitalLayer.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/shop/ShopListLayer.h"
#include "ui/shop/ShopsLayer.h"
#include "ui/signin/LoginRewardLayer.h"
#include "ui/signin/OnlineRewardLayer.h"
#include "ui/signin/SevenLoginRewardLayer.h"
#include "ui/strategy/StrategyLayer.h"
#include "ui/task/QuestLayer.h"
#include "ui/task/QuestTalk.h"
#include "ui/task/TaskLayer.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/toolkit/windows/WindowTable.h"
#include "ui/tradinggacha/TradingGachaLayer.h"
#include "ui/tradinggacha/TradingGachaPane.h"
#include "ui/tradinggacha/TradingGachaRankLayer.h"
#include "ui/turntable/TurntableLayer.h"
#include "ui/welfare/GrowthFundLayer.h"
#include "ui/welfare/PlayersReturnLayer.h"
#include "ui/wonderful/WonderfulLayer.h"
#include "ui/wonderful/WonderfulPane.h"
#include "ui/wonderful/WonderfulParticular.h"

namespace pelor {

// To add a window, include its header above, give it an id in WindowIds and add one provide call
// here. No call uses the result of another, and each names a class and an id that appear nowhere
// else in the list.
void provideWindows() {
  using WindowTable::provide;
  // The class is a template argument and the id a plain argument, so nothing here makes the
  // compiler check that the two belong together. Exchange the ids of two windows and the code
  // still builds, but each opens in the other's place.
  provide<ui::login::BoundAccountLayer>(WindowIds::WINDOW_BOUND_ACCOUNT);
  provide<ui::debug::DebugLayer>(WindowIds::WINDOW_DEBUG_LAYER);
  provide<ui::task::TaskLayer>(WindowIds::WINDOW_TASK);
  provide<ui::mines::MineralLayer>(WindowIds::WINDOW_MINERALLAYER);
  provide<ui::bag::BagLayer>(WindowIds::WINDOW_BAGLAYER);
  provide<ui::equip::EquipLayer>(WindowIds::WINDOW_EQUIP);
  // The list and the single partner are separate windows with ids that differ by one word; keep
  // the pairs apart when editing.
  provide<ui::partner::PartnerListLayer>(WindowIds::WINDOW_PARTNERLIST);
  provide<ui::partner::PartnerLayer>(WindowIds::WINDOW_PARTNER);
  provide<ui::fate::RoleFateLayer>(WindowIds::WINDOW_ROLEFATELAYER);
  provide<ui::level::LevelLayer>(WindowIds::WINDOW_LEVELLAYER);
  provide<ui::task::QuestLayer>(WindowIds::WINDOW_QUEST_LAYER);
  provide<ui::task::QuestTalk>(WindowIds::WINDOW_QUESTTALK);
  provide<ui::prompts::PrompMsgLayer>(WindowIds::WINDOW_PROMPMSG_LAYER);
  provide<ui::gamble::GamebleParter>(WindowIds::WINDOW_GAMEBLEPARTNER);
  provide<ui::gamble::LimitedLayer>(WindowIds::WINDOW_LIMITEDLAYER);
  provide<ui::boxgacha::GambleBoxGaCha>(WindowIds::WINDOW_BOXGACHA);
  provide<ui::recharge::VIPLayer>(WindowIds::WINDOW_VIP_LAYER);
  provide<ui::recharge::FirstRechargeLayer>(WindowIds::WINDOW_FIRST_RECHARGE_LAYER);
  // This id and that of MailLayer begin with HALLWINDOW_ instead of WINDOW_, but they are
  // registered in the same way as the rest. A search by the shorter prefix at the start of a name
  // passes them over.
  provide<ui::recharge::AddMoneyLayer>(WindowIds::HALLWINDOW_ADDMONEY_LAYER);
  provide<ui::recharge::VipRewardLayer>(WindowIds::WINDOW_VIPREWARDLAYER);
  provide<ui::recharge::WeekMonthGiftLayer>(WindowIds::WINDOW_MONTH_GIFT_LAYER);
  provide<ui::signin::LoginRewardLayer>(WindowIds::WINDOW_LOGINREWARD_LAYER);
  provide<ui::signin::OnlineRewardLayer>(WindowIds::WINDOW_ONLINEREWARD_LAYER);
  provide<ui::signin::SevenLoginRewardLayer>(WindowIds::WINDOW_SEVENLOGINREWARD_LAYER);
  // The button is no window and has no id, so it goes through a slot of HallScrollUI. The lambda
  // captures nothing, so it can be kept after this function returns, and each call makes a new
  // button. The return type is written out because make yields the button's own type, while the
  // caller is given a DisplayObject.
  ui::hall::HallScrollUI::vipButtonFactory = []() -> Ref<DisplayObject> {
    return make<ui::recharge::VipHallButton>();
  };
  provide<ui::chat::ChatLayer>(WindowIds::WINDOW_CHAT);
  // Not to be confused with the three classes from ui::wonderful further down: this one belongs to
  // ui::activitygroup and has an id of its own.
  provide<ui::activitygroup::WonderfulActivityLayer>(WindowIds::WINDOW_WONDERFULACTIVITY_LAYER);
  provide<ui::dailyquest::DayActivityLayer>(WindowIds::WINDOW_DAY_ACTIVITY);
  provide<ui::mount::MountLayer>(WindowIds::WINDOW_MOUNT_LAYER);
  provide<ui::mail::MailLayer>(WindowIds::HALLWINDOW_MAIL_LAYER);
  provide<ui::shop::ShopsLayer>(WindowIds::WINDOW_SHOPS);
  provide<ui::shop::ShopListLayer>(WindowIds::WINDOW_SHOPLIST);
  provide<ui::achievement::AchievementLayer>(WindowIds::WINDOW_ACHIEVEMENT_LAYER);
  provide<ui::designation::DesignationLayer>(WindowIds::WINDOW_DESIGNATION_LAYER);
  provide<ui::canyon::CanyonLayer>(WindowIds::WINDOW_CANYON);
  provide<ui::life::LifeLayer>(WindowIds::WINDOW_LIFE);
  provide<ui::life::LifeBagLayer>(WindowIds::WINDOW_LIFEBAG);
  provide<ui::life::LifeShopLayer>(WindowIds::WINDOW_SHOP_LIFE);
  provide<ui::market::BlackMarketLayer>(WindowIds::WINDOW_MARKET_LAYER);
  // Two ids that differ only in their ending: SHOP_DISCOUNTLIST goes with the list, SHOP_DISCOUNT
  // with the shop itself.
  provide<ui::discountshop::DiscountShopListLayer>(WindowIds::WINDOW_SHOP_DISCOUNTLIST);
  provide<ui::discountshop::DiscountShopLayer>(WindowIds::WINDOW_SHOP_DISCOUNT);
  provide<ui::goldshop::GlodShopLayer>(WindowIds::WINDOW_GLODSHOP);
  provide<ui::life::LifeGameble>(WindowIds::WINDOW_LIFEGAMEBLE);
  provide<ui::expedition::BurningExpeditionLayer>(WindowIds::WINDOW_BURNINGEXPEDITION);
  provide<ui::expedition::TimeRiftLayer>(WindowIds::WINDOW_TIMERIFT);
  provide<ui::expedition::BurningExpEnterLayer>(WindowIds::WINDOW_BURNINGEXPENTERLAYER);
  provide<ui::climb::ClimbLayer>(WindowIds::WINDOW_CLIMBLAYER);
  provide<ui::challenge::ChallengeClassificationLayer>(WindowIds::WINDOW_CHALLENGE_CLASSIFICATION);
  provide<ui::challenge::ChallengeLayer>(WindowIds::WINDOW_CHALLENGE);
  provide<ui::challenge::BossChallengeLayer>(WindowIds::WINDOW_BOSSCHALLENGE);
  provide<ui::guild::GuildLayer>(WindowIds::WINDOW_GUILD_LAYER);
  provide<ui::guild::GuildListLayer>(WindowIds::WINDOW_GUILDLIST_LAYER);
  provide<ui::guild::GuildMercenaryLayer>(WindowIds::WINDOW_GUILD_MERCENARY);
  provide<ui::guild::GuildRechargeLayer>(WindowIds::WINDOW_GUILD_RECHARGE);
  // This class and GuildCombatLayer lie in subfolders of ui/guild, yet both are in the namespace
  // ui::guild, like the other guild windows.
  provide<ui::guild::ZMGLayer>(WindowIds::WINDOW_ZMGLAYER);
  provide<ui::guild::GuildCombatLayer>(WindowIds::WINDOW_GUILDCOMBATLAYER);
  provide<ui::pvp::EnterLayer>(WindowIds::WINDOW_ENTERLAYER);
  provide<ui::pvp::ArenaLayer>(WindowIds::WINDOW_ARENALAYER);
  provide<ui::pvp::LadderteamLayer>(WindowIds::WINDOW_LADDERTEAMLAYER);
  provide<ui::ranks::SpanRankLayer>(WindowIds::WINDOW_SPANRANKLAYER);
  provide<ui::welfare::GrowthFundLayer>(WindowIds::WINDOW_GROWTHFUND);
  provide<ui::welfare::PlayersReturnLayer>(WindowIds::WINDOW_PLAYERRETURN);
  provide<ui::kingwar::KingCombatLayer>(WindowIds::WINDOW_KINGCOMBATLAYER);
  provide<ui::kingwar::KingCombatAuditionLayer>(WindowIds::WINDOW_KINGCOMBATAUDITIONLAYER);
  provide<ui::kingwar::HegemonyLayer>(WindowIds::WINDOW_HEGEMONYLAYER);
  provide<ui::kingwar::KingChampionLayer>(WindowIds::WINDOW_KINGCHAMPIONLAYER);
  provide<ui::kingwar::KingCombatLogLayer>(WindowIds::WINDOW_KINGCOMBATLOGLAYER);
  provide<ui::kingwar::KingCombatShopLayer>(WindowIds::WINDOW_KINGCOMBATSHOPLAYER);
  provide<ui::wonderful::WonderfulLayer>(WindowIds::WINDOW_WONDERFUL);
  provide<ui::wonderful::WonderfulPane>(WindowIds::WINDOW_WONDERFUL_PANE);
  provide<ui::wonderful::WonderfulParticular>(WindowIds::WINDOW_WONDERFUL_PARTICULAR);
  provide<ui::accounts::AccountsLayer>(WindowIds::WINDOW_ACCOUNTS_LAYER);
  provide<ui::accounts::GiftBagLayer>(WindowIds::WINDOW_GIFTBAG_LAYER);
  provide<ui::accounts::BugLayer>(WindowIds::WINDOW_BUG_LAYER);
  provide<ui::collection::CollectionLayer>(WindowIds::WINDOW_COLLECTION_LAYER);
  provide<ui::strategy::StrategyLayer>(WindowIds::WINDOW_STRATEGY_LAYER);
  provide<ui::riskcapital::RiskCapitalLayer>(WindowIds::WINDOW_RISKCAPITAL_LAYER);
  provide<ui::goldgroup::GoldGroupLayer>(WindowIds::WINDOW_GOLDGROUP);
  // The pane, the layer and the rank list open separately, each by its own id.
  provide<ui::tradinggacha::TradingGachaPane>(WindowIds::WINDOW_TRADINGGACHAPANE);
  provide<ui::tradinggacha::TradingGachaLayer>(WindowIds::WINDOW_TRADINGGACHA);
  provide<ui::tradinggacha::TradingGachaRankLayer>(WindowIds::WINDOW_TRADINGGAHCARANK);
  provide<ui::turntable::TurntableLayer>(WindowIds::WINDOW_TURNTABLE);
  // The line-up window needs its request, so it pops up rather than opening by its id.
  WindowManager::formationFactory = [](const Ref<EnterCombatBase>& request) -> Ref<DisplayObject> {
    // The modes whose heroes carry their state from fight to fight have a line-up of their own.
    switch (request->combatType()) {
      // Both labels lead to the one return: a request whose combatType is SceneType_Cilmb gets a
      // BurningFormationLayer, just as one of SceneType_BurningExpedition does. The request is
      // read before anything is built, so the caller must pass one that is not null.
      case Enums::SceneType_BurningExpedition:
      case Enums::SceneType_Cilmb:
        return make<ui::formation::BurningFormationLayer>(request);
      // Catches every other mode, including those added to the enum later. A new mode whose heroes
      // keep their state between fights needs a label above; without it, it gets the ordinary
      // line-up with no error to show for it.
      default:
        return make<ui::formation::FormationLayer>(request);
    }
  };
  // Takes no arguments, unlike the line-up factory, so the card is built without being told here
  // whose it is.
  WindowManager::playerCardFactory = []() -> Ref<DisplayObject> {
    return make<ui::player::PersonalMessagePane>();
  };
}

// Empties the slots that provideWindows assigns directly; a slot added there needs its line here
// too. The pairs of ids and classes are left alone, and the next provideWindows names the same
// ones again. Until then the three slots hold nothing to call.
void forgetWindows() {
  ui::hall::HallScrollUI::vipButtonFactory = nullptr;
  WindowManager::formationFactory = nullptr;
  WindowManager::playerCardFactory = nullptr;
}

}  // namespace pelor
