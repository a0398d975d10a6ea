/*
 * Runs the arena window: the defence row, the player's rank, the cards of opponents, and one
 * action button whose meaning follows mode_. The player's remaining challenges and cooldown choose
 * the mode: buy more, end the cooldown, or fetch other opponents. Purchases, resets and opponent
 * requests each have a holder that refuses a second call while one is running. Answers go into the
 * model first, and the window is refreshed only if it has not been disposed. Model events lead
 * back to the same update methods.
 */
#include "ui/pvp/ArenaLayer.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "game/data/common/TimeText.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/items/BagManager.h"
#include "game/model/prompts/MenuPrompt.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/pvp/ArenaLogPane.h"
#include "ui/pvp/ArenaPlayerPane.h"
#include "ui/pvp/ArenaRankPane.h"
#include "ui/pvp/ArenaRulePane.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/common/Shortages.h"
#include "ui/toolkit/counters/GameTimeCtl.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::pvp {
namespace {

using Ids = WindowIds;

// Holding one of these lets a card be clicked through to the line-up even when no challenges are
// left.
constexpr int ticketItem = 272;
constexpr int fastCoolingVip = 3;
constexpr int highestVip = 15;
constexpr int refreshHour = 4;
constexpr int shopGuideAction = 81;
constexpr int rankGlyphs = 2;
constexpr int defenceSlots = 5;
constexpr double defenceX = 160;
constexpr double defenceStep = 86;
constexpr double defenceScale = 0.85;
constexpr double cardX = 50;
constexpr double cardStep = 160;
constexpr double cardY = 158;
constexpr double columnX = 560;
/// The rank stands at the height of the defence row, whose fifth icon reaches into the column.
constexpr double rankX = columnX + 24;
constexpr double actionY = 318;
/// From the column to the window's right edge, less a margin.
constexpr double columnWidth = 210;

Player& player() {
  return *Global::dataMgr()->player();
}

bool isCooling() {
  // ArenaCombatInterval holds the moment at which the cooldown ends, in seconds, not its length.
  // It is brought to milliseconds for the comparison, and the factor 1000.0 makes the product a
  // double. A value of 0 means no cooldown.
  return player().ArenaCombatInterval * 1000.0 > Common::now();
}

/// Purchases a day at a VIP level; a level that the sheet lacks allows none.
int purchasesAt(int vipLevel) {
  const auto row = SheetVipLevelData::findByPK(vipLevel);
  return row ? row->ArenaResetTime : 0;
}

}  // namespace

ArenaLayer::ArenaLayer() = default;

ArenaLayer::~ArenaLayer() = default;

// The order matters: the score line must exist before showDefence, the log button before
// showLogDot, and the two lines, the action button and the card row before the updates at the end.
void ArenaLayer::initialize() {
  // Over a fight, a challenge's or a replay's, and the line-up.
  keepWayBackOverFights(Ids::WINDOW_ARENALAYER);
  const auto wall = addChild({.touchable = false}, Res::getMovieClip("ui/ui", "arena_bg"));
  juggler().add(wall);
  add<GameLabel>({.x = 20, .y = 20}, Lang::Arena_DefendTeam(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 18});
  scoreLine_ = add<TitleLabel>({.x = 20, .y = 52}, Lang::Arena_Capacity(), "0");
  showDefence();

  const auto adjust = add<GameButton>({.x = 640, .y = 40, .width = 120}, Lang::Arena_Adjust());
  adjust->on(Event::Triggered, this, [] {
    // The empty value and the closing true set this apart from a challenge, for which paneClick
    // passes the rank of the clicked card.
    Global::windowMgr()->popUpFormation(
        make<EnterCombatBase>(Enums::SceneType_Arena, 0, Value{}, true));
  });

  add<GameLabel>({.x = rankX, .y = 134}, Lang::Arena_CurrentRank(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 16});
  rankDigits_ = add<ImageNumbers>({.x = rankX + 120, .y = 130, .touchable = false}, rankGlyphs,
                                  largeDigitsGap);

  const auto button = [this](double x, double y, const std::string& label) {
    return add<GameButton>({.x = x, .y = y, .width = 104}, label);
  };
  const auto shop = button(columnX, 166, Lang::Arena_Shop());
  shop->on(Event::Triggered, this, [this] {
    ReturnChain back = {{Ids::WINDOW_ARENALAYER}};
    // The way back names this window first; the first entry of the last action is added only if it
    // has a positive id.
    if (!lastAction().empty() && lastAction().front().id > 0) back.push_back(lastAction().front());
    Global::windowMgr()->openOrSayClosed(Ids::WINDOW_SHOPS, Enums::ShopType_Arena, back);
  });
  offerToGuide(shop, {shopGuideAction});
  rules_ = button(columnX + 116, 166, Lang::Arena_Rules());
  rules_->on(Event::Triggered, this, [this] {
    // The rules pane is built from the rank, so at rank 0 the button does nothing.
    if (rank_ != 0) Global::windowMgr()->popUp(make<ArenaRulePane>(rank_));
  });
  const auto ranking = button(columnX, 210, Lang::Arena_HeroPane());
  ranking->on(Event::Triggered, this, [] { Global::windowMgr()->popUp(make<ArenaRankPane>()); });
  log_ = button(columnX + 116, 210, Lang::Arena_FightLog());
  log_->on(Event::Triggered, this, &ArenaLayer::openLog);
  showLogDot();

  countLine_ = add<TitleLabel>({.x = columnX, .y = 256}, "", std::nullopt,
                               TitleLabelStyle{.size = 14, .valueWidth = 0});
  // The refresh sentence is long: it breaks into lines within the column.
  waitLine_ =
      add<GameLabel>({.x = columnX, .y = 250, .width = columnWidth}, "",
                     LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 14, .wrap = true});
  action_ = add<GameButton>({.x = columnX + 30, .y = actionY, .width = 160}, "");
  action_->on(Event::Triggered, this, &ArenaLayer::updateClickHandler);
  // The cards get a sprite of their own, so that they keep one place in the drawing order however
  // late they are created.
  cardRow_ = add<Sprite>();

  // The count goes first and the state second: with challenges left, the first call sets
  // ChangePlayer, which the second replaces with FastCooling if a cooldown is running.
  updateConbatTimesHandler();
  updateCurrentState();
  const auto data = Global::dataMgr();
  data->on(GameEvent::DATA_ARENACOMBATTIMES_UPDATE, this, &ArenaLayer::updateConbatTimesHandler);
  data->on(GameEvent::UPDATE_ARENACD_TIME, this, &ArenaLayer::updateCurrentState);

  // Opponents that the model already holds are shown without asking the server.
  if (data->arenaRank() > 0 && !data->arenaPlayers().empty()) {
    handle_RequestArenaInfo_callback(data->arenaRank(), data->arenaPlayers(), true);
  } else {
    changePlayers();
  }
}

void ArenaLayer::showDefence() {
  const auto roles = Global::roleMgr();
  const RecordList<Role> lineUp = roles->getRoleCombatTypeList(Enums::CombatConfigType_ArenaDefend);
  scoreLine_->setValue(roles->getTeamScore(lineUp));
  // Places count from 0 at the left: place 2 stands at x = 160 + 2 * 86 = 332. A hero that is null
  // or has no model leaves its icon without data.
  const auto place = [this](double k, const Ref<Role>& hero) {
    const auto icon = add<RoleIcon>({.x = defenceX + defenceStep * k, .y = 80});
    icon->setScaleOff(defenceScale);
    if (hero && hero->Model) icon->setData(hero);
    return icon;
  };
  // Without a saved defence, five empty slots.
  if (lineUp.empty()) {
    for (int slot = 0; slot < defenceSlots; ++slot) defence_.push_back(place(slot, nullptr));
    return;
  }
  // From the last entry to the first: each hero takes the next place from the left, and an empty
  // entry keeps its own.
  std::vector<Ref<RoleIcon>> heroes;
  std::vector<Ref<RoleIcon>> empty;
  int placed = 0;
  // With entries A, B and an empty third, the empty slot takes place 2, B takes place 0 and A
  // takes place 1.
  for (int index = static_cast<int>(lineUp.size()) - 1; index >= 0; --index) {
    const auto& hero = lineUp[static_cast<std::size_t>(index)];
    if (hero) {
      heroes.push_back(place(placed++, hero));
    } else {
      // Inserting at the front undoes the backward walk, so the empty slots end up in ascending
      // order behind the heroes.
      empty.insert(empty.begin(), place(index, nullptr));
    }
  }
  defence_ = heroes;
  defence_.insert(defence_.end(), empty.begin(), empty.end());
}

// The count line and the waiting line share one spot, so each branch shows one and hides the
// other. With no challenges left the mode is not touched here; updateCurrentState sets BuyTimes.
void ArenaLayer::updateConbatTimesHandler() {
  const int left = player().ArenaCombatTime;
  if (left > 0) {
    countLine_->setTitle(Lang::Arena_RemainChallengeTimes());
    countLine_->setValue(std::to_string(left) + " / " + std::to_string(DailyChallenges));
    countLine_->setVisible(true);
    waitLine_->setVisible(false);
    setMode(ChangePlayer);
  } else {
    countLine_->setTitle("");
    countLine_->setValue("");
    countLine_->setVisible(false);
    waitLine_->setText(Lang::Arena_HaveNoChallengeTimes() +
                       Common::getRefreshTimeLine(refreshHour));
    waitLine_->setVisible(true);
  }
}

// Works out the mode afresh from the player's record. The old price and countdown are disposed
// first, so that repeated calls do not stack them. Remaining challenges are checked before the
// cooldown: with none left, buying is offered even while a cooldown runs.
void ArenaLayer::updateCurrentState() {
  if (price_) disposeAndReset(price_);
  if (countdown_) disposeAndReset(countdown_);
  if (player().ArenaCombatTime <= 0) {
    setMode(BuyTimes);
    price_ =
        add<ResPane>({.x = columnX + 60, .y = actionY - 28}, Enums::eResourceType_Gold, 0, Price);
  } else if (isCooling()) {
    setMode(FastCooling);
    countdown_ =
        add<GameTimeCtl>({.x = columnX, .y = actionY - 26}, Lang::Arena_NextChallengeTime());
    // The counter is given the seconds that remain: an end at 1000 with the clock at 940 sets 60.
    countdown_->setTime(player().ArenaCombatInterval - Common::nowSeconds());
    // On completion this method runs again, which removes the countdown and chooses the next mode.
    countdown_->on(Event::Complete, this, &ArenaLayer::updateCurrentState);
  } else {
    setMode(ChangePlayer);
  }
}

void ArenaLayer::setMode(int mode) {
  mode_ = mode;
  // Any mode other than the first two counts as ChangePlayer, as it does in the default branch of
  // updateClickHandler.
  action_->setLabel(mode == BuyTimes      ? Lang::Arena_BuyTimes()
                    : mode == FastCooling ? Lang::Arena_FastCooling()
                                          : Lang::Arena_ChangePlayer());
}

void ArenaLayer::updateClickHandler() {
  switch (mode_) {
    case BuyTimes:
      return buyTimes();
    case FastCooling:
      return fastCooling();
    default:
      return changePlayers();
  }
}

void ArenaLayer::buyTimes() {
  const WireInt vip = Global::dataMgr()->playerVipLevel();
  const int allowed = purchasesAt(vip);
  // The sheet gives the day's limit and the player's record the purchases already made: a limit of
  // 3 with 2 made leads to the question, with 3 made to the search for a higher level.
  if (allowed > player().ArenaResetCombatTime) {
    Global::windowMgr()->confirmMsg(
        Common::Substitute(Lang::Arena_IfCostGoldBuyChallengeTimes(), Price, DailyChallenges),
        {this, [this](bool agreed) {
           // Gold is checked when the player agrees, not before the question is asked.
           if (agreed && Common::isEnoughGlod(Price)) sendPurchase();
         }});
    return;
  }
  // The sheet's levels begin at 0: from any level that the server names, the walk is the sheet's
  // at most.
  for (int level = static_cast<int>(vip.count(highestVip + 1)); level <= highestVip; ++level) {
    const int more = purchasesAt(level);
    // The first level that allows more is the one offered: if 2 are allowed now and the following
    // levels allow 2, 2 and 4, the third of them is named. If none up to 15 allows more, the
    // message below is shown.
    if (more > allowed) {
      Common::isEnoughVip(level,
                          Common::Substitute(Lang::Arena_UpToGetMoreResetTime(), level, more) +
                              Lang::Arena_IfGotoCharge());
      return;
    }
  }
  Global::windowMgr()->showMsg(Lang::Arena_HaveNoResetTimesToday());
}

void ArenaLayer::sendPurchase() {
  if (buying_.isBusy()) return;
  // Counted before the answer; given back on a refusal unless the server has set it meanwhile.
  const int before = player().ArenaResetCombatTime;
  const int raised = before + 1;
  player().ArenaResetCombatTime = raised;
  // The answer can arrive after the window has been disposed, so the callbacks hold the button by
  // a reference of their own.
  const Ref<GameButton> button = action_;
  button->setEnabled(false);
  // With 2 purchases before, a refusal turns the 3 back into 2, but a count that has meanwhile
  // become 0 stays 0.
  const auto refused = [before, raised] {
    if (player().ArenaResetCombatTime == raised) player().ArenaResetCombatTime = before;
  };
  buying_.hold(Global::rpc()->BuyArenaCombatTime())
      .exception(this,
                 [button, refused] {
                   refused();
                   button->setEnabled(true);
                 })
      .callback(this, [this, button, refused](int times) {
        button->setEnabled(true);
        // A result of 0 or less counts as a refusal; a positive one is handed to the model as the
        // number of challenges.
        if (times <= 0) return refused();
        Global::dataMgr()->handle_UpdateArenaCombatTimes(times);
        Global::windowMgr()->showMsg(Lang::Arena_SuccessBuyChallengeTimes(),
                                     AssetsPack::LABEL_GREEN);
        // The model and the message are served even when the window has gone; only its own
        // controls need this check.
        if (!isDisposed()) updateCurrentState();
      });
}

void ArenaLayer::fastCooling() {
  // The VIP level is checked before the question, the gold only after the player has agreed.
  if (Global::dataMgr()->playerVipLevel() < fastCoolingVip) {
    Common::isEnoughVip(fastCoolingVip,
                        Common::Substitute(Lang::Arena_UpToUseFastCooling(), fastCoolingVip) +
                            Lang::Arena_IfGotoCharge());
    return;
  }
  Global::windowMgr()->confirmMsg(
      Common::Substitute(Lang::Arena_IfCostGoldCleanCoolingTime(), Price),
      {this, [this](bool agreed) {
         if (!agreed) return;
         if (player().Gold < Price) return Global::windowMgr()->showMsg(Lang::GoldNotEnough());
         sendReset();
       }});
}

// Unlike a purchase, this changes nothing in the player's record until the server has answered.
void ArenaLayer::sendReset() {
  if (resetting_.isBusy()) return;
  const Ref<GameButton> button = action_;
  button->setEnabled(false);
  resetting_.hold(Global::rpc()->ResetArenaCombatCDTime())
      .exception(this, [button] { button->setEnabled(true); })
      .callback(this, [this, button](int result) {
        button->setEnabled(true);
        // Only 0 means success; any other result leaves the cooldown as it was.
        if (result != 0) return;
        // An end at 0 lies in the past, so isCooling turns false and updateCurrentState leaves
        // FastCooling.
        player().ArenaCombatInterval = 0;
        if (!isDisposed()) updateCurrentState();
      });
}

void ArenaLayer::changePlayers() {
  if (asking_.isBusy()) return;
  const Ref<GameButton> button = action_;
  button->setEnabled(false);
  asking_.hold(Global::rpc()->RequestArenaInfo())
      .exception(this, [button] { button->setEnabled(true); })
      .callback(this,
                [this, button](int rank, const std::optional<RecordList<ArenaPlayerDB>>& players) {
                  button->setEnabled(true);
                  // A missing list and an empty one differ: the missing one leaves the present
                  // cards alone, the empty one removes them all.
                  handle_RequestArenaInfo_callback(
                      rank, players.value_or(RecordList<ArenaPlayerDB>{}), players.has_value());
                });
}

void ArenaLayer::handle_RequestArenaInfo_callback(int rank,
                                                  const RecordList<ArenaPlayerDB>& players,
                                                  bool hasList) {
  // A negative rank is dropped before it reaches the model or the window.
  if (rank < 0) return;
  RecordList<ArenaPlayerDB> offered;
  for (const auto& entry : players) {
    // Null entries are left out, so that cards and opponents can share one index.
    if (entry) offered.push_back(entry);
  }
  // Comes before the disposed check, so that the answer reaches the model even if the window has
  // gone.
  Global::dataMgr()->updateArenaDate(rank, offered);
  if (isDisposed()) return;
  rank_ = rank;
  rankDigits_->setNum(rank);
  if (!hasList) return;
  for (std::size_t i = 0; i < offered.size(); ++i) {
    // Existing cards are reused and only missing ones are created: going from three opponents to
    // four adds one at x = 50 + 3 * 160 = 530.
    if (i == cards_.size()) {
      cards_.push_back(cardRow_->add<ArenaPlayerPane>(
          {.x = cardX + cardStep * static_cast<double>(i), .y = cardY},
          Callback<void(int)>{this, &ArenaLayer::paneClick}));
    }
    cards_[i]->setData(offered[i]);
  }
  // Surplus cards go from the end: with four cards and two opponents, the last two are disposed.
  while (cards_.size() > offered.size()) {
    cards_.back()->dispose();
    cards_.pop_back();
  }
}

void ArenaLayer::paneClick(int rank) {
  const bool hasTicket = Global::bagMgr()->getItemCountById(ticketItem) > 0;
  // A ticket makes up for having no challenges left, but not for a cooldown, which is checked next
  // in either case.
  if (!hasTicket && player().ArenaCombatTime <= 0) return buyTimes();
  if (isCooling()) return fastCooling();
  Global::windowMgr()->popUpFormation(
      make<EnterCombatBase>(Enums::SceneType_Arena, 0, Value(rank)));
}

void ArenaLayer::openLog() {
  Global::windowMgr()->popUp(make<ArenaLogPane>());
  // The messages are marked as read before the dot is worked out again, so that it reflects the
  // state after reading.
  Global::dataMgr()->readArenaMessages();
  showLogDot();
}

void ArenaLayer::showLogDot() {
  log_->setPromptIcon(MenuPrompt::havePromptByWindowId(Ids::WINDOW_ARENALAYER));
}

void ArenaLayer::close() {
  Global::dataMgr()->updateArenaDate();
  GameWindows::close();
}

// Only the references are dropped here, ahead of the base class's own disposal; updateCurrentState
// is where a replaced price or countdown is disposed.
void ArenaLayer::onDispose() {
  price_ = nullptr;
  countdown_ = nullptr;
  cards_.clear();
  defence_.clear();
  GameWindows::onDispose();
}

}  // namespace pelor::ui::pvp
