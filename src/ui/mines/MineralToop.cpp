/*
 * Shows one mine with its occupier, yield, remaining time and price, and offers the actions that
 * fit its state: occupy a free one, extend or give up an own one, occupy or rob another player's.
 * Everything is drawn from mine_, which is replaced when the manager announces news of it, and
 * then drawn again. Fights go through a formation pop-up whose confirmation comes back here for
 * the last checks. Two waits keep buttons off across redraws: one for an action on an own mine,
 * one for the purchase of steals.
 */
#include "ui/mines/MineralToop.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/base/Numbers.h"
#include "engine/display/Image.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/common/TimeText.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/items/BagManager.h"
#include "game/model/pvp/MineralManager.h"
#include "game/records/MineralResDB.h"
#include "game/records/Player.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "game/records/StealPlayerMineralInfoDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/mines/MineFacts.h"
#include "ui/mines/MineralRolePane.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/Shortages.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::mines {
namespace {

constexpr int textSize = 18;
constexpr double tickSeconds = 0.5;
constexpr double buttonWidth = 120;
constexpr double buttonGap = 30;
constexpr double buttonY = 350;
constexpr Rgb timeColor = 0x00FF00;
constexpr int maxOccupations = 5;
constexpr int maxExtensions = 2;
// This limits the raids that the player runs at once, while stealsPerMine limits those that one
// mine can take. The two numbers are equal but independent.
constexpr int maxSteals = 3;
constexpr int stealsPerMine = 3;
constexpr int ownPowerCost = 6;
constexpr int firstGoldExtension = 10;
constexpr int laterGoldExtension = 30;
constexpr int goldArea = 3;

std::string titleOf(const Ref<MineralResDB>& mine) {
  if (!isKnown(mine)) return "";
  const auto type = typeOf(*mine);
  return type ? type->Name : "";
}

TitleLabelStyle bandStyle() {
  return TitleLabelStyle{.size = textSize, .isHtml = true};
}

Player& player() {
  return *Global::dataMgr()->player();
}

}  // namespace

// The title is read from the parameter before it is moved into mine_, because the base class is
// initialized first.
MineralToop::MineralToop(Ref<MineralResDB> mine)
    : DialogFrame(Width, Height, titleOf(mine)), mine_(std::move(mine)) {}

MineralToop::~MineralToop() = default;

// Gold is asked only for a known mine in area 3. Any other mine, an unknown one included, is
// priced in power.
int MineralToop::costCurrency() const {
  return isKnown(mine_) && mine_->MineralArea() == goldArea ? Enums::eResourceType_Gold
                                                            : Enums::eResourceType_Power;
}

int MineralToop::cost() const {
  if (!isKnown(mine_)) return 0;
  const bool inGold = costCurrency() == Enums::eResourceType_Gold;
  // An own mine is priced for an extension, not an occupation: 6 power, or in the gold area 10
  // while DelayTime is 0 and 30 after that. Other mines take their price from the sheet, and a
  // missing sheet row gives 0.
  if (isOwn(*mine_)) {
    if (!inGold) return ownPowerCost;
    return mine_->OccupationPlayer->DelayTime == 0 ? firstGoldExtension : laterGoldExtension;
  }
  const auto type = typeOf(*mine_);
  if (!type) return 0;
  return inGold ? type->CostGold : type->CostPower;
}

void MineralToop::onCreate() {
  DialogFrame::onCreate();
  // The pop-up stands in the screen's middle, where every toast stands: the lines of the yield
  // go above the toast's place and those of the time and the raids below it, so that the words
  // of a raid or a refusal leave them all to be read.
  earnings_ = add<TitleLabel>({.x = 30, .y = 134}, Lang::Mineral_Earnings(), "", bandStyle());
  total_ = add<TitleLabel>({.x = 30, .y = 159}, Lang::Mineral_TotalEarnings(), "", bandStyle());
  time_ = add<TitleLabel>({.x = 30, .y = 240}, Lang::Mineral_LastTime(), "", bandStyle());
  steals_ = add<TitleLabel>({.x = 30, .y = 266}, Lang::Mineral_CanStealTime(), "", bandStyle());
  price_ = add<ResIconLabel>({.x = 30, .y = 300}, ResourceAmount{.type = costCurrency()});
  price_->setScale(0.9);
  Global::mineralMgr()->on(GameEvent::UPATE_MINERALINFO, this, &MineralToop::onMineralInfo);
  draw();
}

void MineralToop::onMineralInfo(Event& event) {
  if (!mine_) return;
  // News may carry a record or not. A record of another mine is ignored; without a record the mine
  // is looked up by its ID, and the one in hand stays if the manager has none.
  if (const auto record = event.data().tryAs<Ref<MineralResDB>>()) {
    if (!*record || (*record)->ID != mine_->ID) return;
    mine_ = *record;
  } else if (const auto shown = Global::mineralMgr()->getMindealById(mine_->ID)) {
    mine_ = shown;
  }
  // Any news of the mine may come while an extension is still on its way; only a changed count
  // of extensions, or the mine passing out of the player's hands, shows that it was settled.
  if (ownActionSent_ && (!isKnown(mine_) || !isOwn(*mine_) || !mine_->OccupationPlayer ||
                         mine_->OccupationPlayer->DelayTime != delayAtTap_)) {
    ownActionSent_ = false;
  }
  draw();
}

void MineralToop::draw() {
  if (!isKnown(mine_)) return;
  const MineralResDB& mine = *mine_;
  drawOccupier();
  const int currency = yieldCurrency(mine.MineralArea());
  earnings_->setValue(amountText(currency, hourlyYield(mine)) + Lang::Mineral_EveryTime());
  total_->setValue(amountText(currency, totalEarnings(mine)));
  drawTime();
  // A mine robbed once shows 3 - 1 = 2 raids left.
  steals_->setValue(std::to_string(wrappingSubtract(stealsPerMine, mine.StealTimes.value())));
  price_->setResType(costCurrency());
  price_->setCount(cost());
  drawButtons();
  if (mine.State != 0 && !isOwn(mine)) refreshStealsToday();
}

// Serves both the full redraw and the ticker, so it touches only the time line and can run twice a
// second without rebuilding buttons or the occupier.
void MineralToop::drawTime() {
  const MineralResDB& mine = *mine_;
  if (mine.State == 0 || !mine.OccupationPlayer) {
    ticker_.stop();
    time_->setValue("--");
    return;
  }
  const PlayerMineralInfoDB& occupation = *mine.OccupationPlayer;
  const int left = timeLeft(occupation);
  time_->setValue(Common::setColorToString(Common::formatTime(left, true), timeColor, textSize) +
                  "  " +
                  Common::Substitute(Lang::Mineral_DelayTimeMsg(), occupation.DelayTime.value()));
  // The occupation counts down while the pop-up stands, to its end.
  if (left <= 0) {
    // A running ticker is left alone, so frequent redraws do not keep restarting its interval.
    ticker_.stop();
  } else if (!ticker_.isRunning()) {
    ticker_.start(tickSeconds, {this, [this] {
                                  if (isKnown(mine_)) drawTime();
                                }});
  }
}

void MineralToop::drawOccupier() {
  // The occupier's part has a different make-up for a free and a held mine, so the old sprite is
  // disposed with its contents and a new one is filled.
  if (occupier_) occupier_->dispose();
  occupier_ = add<Sprite>({.x = 30, .y = 48});
  const MineralResDB& mine = *mine_;
  const LabelStyle white{.color = kWhite, .size = textSize, .html = true};
  if (mine.State == 0 || !mine.OccupationPlayer || !mine.OccupationPlayer->PlayerInfo) {
    // Kept above the lines of the yield.
    occupier_->addChild({.y = -4, .width = 84, .height = 84}, Res::getImage(pictureOf(mine)));
    occupier_->add<GameLabel>({.x = 110, .y = 28}, Lang::Mineral_NoPersion(), white);
    return;
  }
  const PlayerMineralInfoDB& occupation = *mine.OccupationPlayer;
  const auto head = occupier_->add<PlayerIcon>({.x = 0, .y = 0});
  head->setPlayerInfo(occupation.PlayerInfo->RoleId, occupation.PlayerInfo->Level);
  head->on(Event::Triggered, this, &MineralToop::showHeroes);
  // The lines close up when there is no guild: with one, the guild, name and combat power stand at
  // 0, 28 and 56; without one, the name and combat power stand at 0 and 28.
  double y = 0;
  if (!occupation.GuildId.isEmpty()) {
    occupier_->add<GameLabel>({.x = 110, .y = y},
                              shownName(occupation.GuildId, occupation.GuildName), white);
    y += 28;
  }
  occupier_->add<GameLabel>(
      {.x = 110, .y = y}, shownName(occupation.PlayerInfo->Id, occupation.PlayerInfo->Name), white);
  occupier_->add<GameLabel>(
      {.x = 110, .y = y + 28},
      Lang::Mineral_CombatPower() + std::to_string(occupation.CombatPower.value()), white);
}

void MineralToop::drawButtons() {
  for (const auto& button : buttons_) button->dispose();
  buttons_.clear();
  // It pointed to one of the buttons just disposed. Left set, it would let the purchase callback
  // enable a button that is gone.
  stealButton_ = nullptr;
  const MineralResDB& mine = *mine_;
  const auto addButton = [this](const std::string& label, void (MineralToop::*action)()) {
    const auto button = add<GameButton>({.y = buttonY, .width = buttonWidth}, label);
    button->on(Event::Triggered, this, action);
    buttons_.push_back(button);
    return button;
  };
  if (mine.State == 0) {
    addButton(Lang::Mineral_Occupy(), &MineralToop::occupy);
  } else if (isOwn(mine)) {
    addButton(Lang::Mineral_DelayOccupy(), &MineralToop::extend);
    addButton(Lang::Mineral_QuitOccupy(), &MineralToop::giveUp);
    // A redraw during a pending action makes new buttons, which have to take over the disabled
    // state of the old ones.
    for (const auto& button : buttons_) button->setEnabled(!ownActionSent_);
  } else {
    addButton(Lang::Mineral_Occupy(), &MineralToop::occupy);
    stealButton_ = addButton(Lang::Mineral_steal(), &MineralToop::steal);
    stealButton_->setEnabled(!buying_.isBusy());
  }
  // Each branch above adds at least one button, so the unsigned size() - 1 cannot wrap. Two
  // buttons take 120 * 2 + 30 = 270, and the row is centred as a whole, with the price over its
  // left end.
  const double row = buttonWidth * static_cast<double>(buttons_.size()) +
                     buttonGap * static_cast<double>(buttons_.size() - 1);
  double x = (Width - row) / 2;
  for (const auto& button : buttons_) {
    button->setX(x);
    x += buttonWidth + buttonGap;
  }
  price_->setX((Width - row) / 2);
  price_->setY(buttonY - 36);
}

void MineralToop::refreshStealsToday() {
  // The label is made on first need, so a mine that is free or the player's own does not create
  // it. Later calls only change its text.
  if (!stealsToday_) {
    stealsToday_ = add<GameLabel>({.x = 200, .y = buttonY - 34}, "",
                                  LabelStyle{.color = AssetsPack::LABEL_RED, .size = 16});
  }
  const int left =
      wrappingSubtract(MineralManager::FreeStealsPerDay, player().MineralStealTimes.value());
  stealsToday_->setText(Common::Substitute(Lang::Mineral_PlayerHaveStealTime(), left));
}

Ref<EnterCombatBase> MineralToop::fightRequest() {
  const auto request =
      make<EnterCombatBase>(Enums::SceneType_Mineral, mine_->MineralArea(), Value(mine_));
  // The list is copied, because setLimitRole is given it together with the mine's level limit, and
  // the manager's own list should not be touched by that. It is then moved into the request as the
  // heroes to leave out.
  std::vector<int> excluded = Global::mineralMgr()->isInCombatRoleList();
  Global::roleMgr()->setLimitRole(excluded, mine_->mode->LimitRoleLevel);
  request->removeList = std::move(excluded);
  return request;
}

void MineralToop::occupy() {
  if (!isKnown(mine_)) return;
  // The limit counts the mines held now: with four the player may go on, with five the tap ends in
  // a message. The price is not checked until the formation is confirmed.
  if (std::ssize(Global::mineralMgr()->selfMineralInfo()) >= maxOccupations) {
    Global::windowMgr()->showMsg(Lang::Mineral_Error3());
    return;
  }
  const auto request = fightRequest();
  request->requestCombat = {this, &MineralToop::confirmOccupy};
  Global::windowMgr()->popUpFormation(request);
}

bool MineralToop::confirmOccupy(const Ref<EnterCombatBase>& request) {
  // The price is worked out at confirmation, from the mine as it stands then, since news may have
  // replaced mine_ while the formation was open. Power equal to the price is enough.
  const int price = cost();
  if (costCurrency() == Enums::eResourceType_Power) {
    if (price > player().Power) {
      Common::getMorePower();
      return false;
    }
  } else if (!Common::isEnoughGlod(price)) {
    return false;
  }
  // A free mine is taken by a plain request with the chosen heroes; a held one has to be fought
  // for in the combat scene.
  if (mine_->State == 0) {
    Global::mineralMgr()->OccupyMineral(mine_->ID, request->combatRoleList);
  } else {
    Global::sceneMgr()->enterSceneLayer(request);
  }
  return true;
}

void MineralToop::steal() {
  if (!isKnown(mine_) || !mine_->OccupationPlayer || buying_.isBusy()) return;
  const auto& mines = Global::mineralMgr();
  const auto toast = [](const std::string& text) { Global::windowMgr()->showMsg(text); };
  // The refusals run from the mine's own state to the player's limits, and the first that applies
  // is the only message shown. The offer to buy comes last, so nobody is asked to pay for a raid
  // that another rule forbids.
  if (hasThief(*mine_)) return toast(Lang::Mineral_Statul3());
  if (timeLeft(*mine_->OccupationPlayer) < MineralManager::StealMineralTime) {
    return toast(Lang::Mineral_StealTimeNotEnough());
  }
  // The list also holds mines where the player is a slave, so its length would count too many;
  // only those with the thief's identity are running raids.
  const auto running = std::ranges::count_if(mines->selfThiefInfo(), [&](const auto& mine) {
    return mine && mines->getIdentityByMindralInfo(mine) == MineralManager::MineralIdentityThief;
  });
  if (running >= maxSteals) return toast(Lang::Mineral_MaxStealCountError());
  if (wrappingSubtract(stealsPerMine, mine_->StealTimes.value()) <= 0) {
    return toast(Lang::Mineral_CanNotSteal());
  }
  const int freeLeft =
      wrappingSubtract(MineralManager::FreeStealsPerDay, player().MineralStealTimes.value());
  // The day's free steals or one steal item are enough to go on. With neither, the purchase is
  // offered and this tap ends; after buying, the player taps again.
  if (freeLeft <= 0 && Global::bagMgr()->getItemCountById(Enums::StealMineralId) <= 0) {
    Global::windowMgr()->confirmMsg(Lang::Mineral_BuyMsg(), {this, [this](bool yes) {
                                                               if (yes) buySteals();
                                                             }});
    return;
  }
  const auto request = fightRequest();
  request->requestCombat = {this, &MineralToop::confirmSteal};
  Global::windowMgr()->popUpFormation(request);
}

bool MineralToop::confirmSteal(const Ref<EnterCombatBase>& request) {
  // The occupier may have left while the formation was open, so the state is checked again before
  // the raid is sent.
  if (mine_->State == 0) {
    Global::windowMgr()->showMsg(Lang::Mindral_error());
    return false;
  }
  Global::mineralMgr()->stealMineral(mine_->ID, request->combatRoleList);
  return true;
}

void MineralToop::buySteals() {
  // The question may be answered after another purchase has begun, so the guard from steal is
  // repeated here.
  if (buying_.isBusy()) return;
  const auto vip = SheetVipLevelData::findByPK(Global::dataMgr()->player()->VipLevel);
  // Without a sheet row for the player's VIP level no purchase is allowed: the limit is 0, and any
  // count from 0 up reaches it.
  const int purchases = vip ? vip->MineralTimes : 0;
  if (player().MineralBuyTimes >= purchases) {
    Global::windowMgr()->showMsg(Lang::Mineral_MaxBuyTime());
    return;
  }
  if (!Common::isEnoughGlod(StealPurchasePrice)) return;
  if (stealButton_) stealButton_->setEnabled(false);
  buying_.hold(Global::rpc()->BuyMinarelStealTimes()).callback(this, [this](int result) {
    // The player's counters belong to the game's data and not to this pop-up, so they are updated
    // before the check for disposal. Only the widgets are skipped once the pop-up is gone.
    if (result == 0) {
      Player& bought = player();
      bought.MineralBuyTimes = wrappingAdd(bought.MineralBuyTimes.value(), 1);
      // Setting the used steals to 0 gives the whole daily allowance back, not just one steal.
      bought.MineralStealTimes = 0;
    }
    if (isDisposed()) return;
    // The button comes back after a failure too, so that the player can try again.
    if (stealButton_) stealButton_->setEnabled(true);
    if (stealsToday_) refreshStealsToday();
  });
}

void MineralToop::extend() {
  if (!isKnown(mine_) || !mine_->OccupationPlayer || ownActionSent_) return;
  // With a limit of 2, a DelayTime of 0 or 1 may still be extended.
  if (mine_->OccupationPlayer->DelayTime >= maxExtensions) {
    Global::windowMgr()->showMsg(Lang::Mineral_DelayTimeError());
    return;
  }
  // Paid: the buttons stay off until the mine comes back extended, or for good after a refusal.
  holdOwnActions();
  Global::mineralMgr()->extendedOccupy(mine_->ID);
}

void MineralToop::holdOwnActions() {
  ownActionSent_ = true;
  // The count is noted before the request goes out, so that onMineralInfo compares the answer with
  // the state at the tap.
  delayAtTap_ = mine_->OccupationPlayer ? mine_->OccupationPlayer->DelayTime.value() : 0;
  for (const auto& button : buttons_) button->setEnabled(false);
}

void MineralToop::giveUp() {
  if (!isKnown(mine_) || ownActionSent_) return;
  // Giving up shares the hold with extending, so neither can be sent while the other is pending.
  // It ends when the mine is no longer the player's.
  holdOwnActions();
  Global::mineralMgr()->cancelOccupyMineral(mine_->ID);
}

void MineralToop::showHeroes() {
  // The tooltip is made anew for each tap, from the mine as last announced.
  Global::windowMgr()->toopTip(make<MineralRolePane>(mine_));
}

}  // namespace pelor::ui::mines
