/*
 * Shows the war's last pair and takes the player's flower for one of the two. `initialize` only
 * listens and asks the manager; the first update event builds the whole window through
 * `drawFinal`, and later ones change nothing. What can change afterwards, the counts, the flower
 * buttons and the button to the records, goes through `showFlowers`, which runs after the drawing,
 * at the end of a flower request and at the end of the countdown. A flower goes out through
 * `FlowerSend` and comes back as its `FlowerSent` event.
 */
#include "ui/kingwar/KingChampionLayer.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Colors.h"
#include "game/model/items/BagManager.h"
#include "game/model/pvp/KingCombatManager.h"
#include "game/model/pvp/KingCombatPlayerData.h"
#include "game/records/KingsWarCombatPlayerDB.h"
#include "ui/kingwar/ChampionAvatar.h"
#include "ui/kingwar/FlowerSend.h"
#include "ui/kingwar/KingCombatButton.h"
#include "ui/kingwar/KingCombatPlayerCombatLayer.h"
#include "ui/kingwar/KingCombatRankRewardPane.h"
#include "ui/kingwar/WarPicture.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::kingwar {
namespace {

// The `combatState` in which the countdown runs; in any other the time line shows the closing text
// at once.
constexpr int knockout = 3;
constexpr int flowerItem = 99;
constexpr Rgb green = 0x00FF00;
constexpr Rgb gold = 0xFFDE00;
constexpr Rgb nameColor = 0xE5BD7C;
// Both stand 180 from the middle of the 800 wide window.
constexpr std::array<double, 2> sides = {220, 580};
constexpr double feetY = 270;
/// Name, flower count and flower button stand close under the feet, so that the bar slid open at
/// 16:9 (its top at 378) leaves the button clear.
constexpr double nameY = feetY + 6;
constexpr double countY = feetY + 30;
constexpr double flowerButtonY = feetY + 56;

KingCombatManager& war() {
  return *Global::kingcombatMgr();
}

}  // namespace

KingChampionLayer::KingChampionLayer() : GameWindows(800, 450) {}

KingChampionLayer::~KingChampionLayer() = default;

void KingChampionLayer::initialize() {
  // The listeners come before the request, so that its answer cannot pass unheard.
  war().on(GameEvent::UPDATE_KINGSWARINFO, this, &KingChampionLayer::drawFinal);
  war().on(FlowerSend::FlowerSent, this, &KingChampionLayer::showFlowers);
  war().requestChampionCombatInfo();
}

void KingChampionLayer::drawFinal() {
  // The update event can come again, and a second run would add each widget twice.
  if (drawn_) return;
  drawn_ = true;
  const auto finals = war().getCombatPlayerDataByType(KingCombatManager::FinalStage);
  pair_ = finals.empty() ? nullptr : finals.front();
  // A pair short of a finalist counts as none, since the drawing below reads both.
  if (pair_ && (!pair_->player1() || !pair_->player2())) pair_ = nullptr;

  addWarPicture(*this, "kingcombat/kingchampion_bg");
  addChild({.x = 240, .y = 6, .touchable = false}, Res::getImage("kingcombat/hegemony"));
  time_ = add<GameTimeCtlSelf>({.x = 240, .y = 64, .width = 320}, TimeStyle::Digital, kWhite);
  time_->setFontSize(15);
  time_->setAlign(TextAlign::Center);
  time_->on(Event::Complete, this, &KingChampionLayer::onCountdownEnd);
  if (war().combatState() == knockout) {
    time_->setTextModle(Common::setColorToString(Lang::KingCombatEndTime(), green, 15));
    time_->endTime(war().combatStateEnd());
  } else {
    time_->setText(Lang::KingCombatActicityEnd());
  }
  rewards_ = add<GameButton>({.x = 20, .y = 20, .width = 130}, Lang::Bonus_Desc());
  rewards_->setPromptIcon(war().cangetRankReward == 1);
  rewards_->on(Event::Triggered, this,
               [this] { Global::windowMgr()->popUp(make<KingCombatRankRewardPane>(rewards_)); });
  add<GameLabel>({.x = 240, .y = 22, .width = 320}, Lang::KingCombatChampionTitle1(),
                 LabelStyle{.color = gold, .size = 18, .align = TextAlign::Center});

  if (pair_) {
    const std::array finalists = {pair_->player1(), pair_->player2()};
    for (std::size_t side = 0; side < finalists.size(); ++side) {
      const auto& finalist = finalists[side];
      const double x = sides[side];
      // Side 0 is camp 1 on the left and side 1 camp 2 on the right, so the two face each other.
      addChampionAvatar(*this, *finalist, static_cast<int>(side) + 1, {x, feetY});
      add<GameLabel>({.x = x - 120, .y = nameY, .width = 240}, finalist->playerName(),
                     LabelStyle{.color = nameColor, .size = 18, .align = TextAlign::Center});
      counts_[side] =
          add<TitleLabel>({.x = x - 60, .y = countY}, Lang::KingCombatGetFlower(), std::nullopt);
      buttons_[side] = add<GameButton>({.x = x - 80, .y = flowerButtonY, .width = 160},
                                       Lang::KingCombatSendFlower());
      // The finalist is captured by value: the array it comes from ends with this block, while the
      // click comes later.
      buttons_[side]->on(Event::Triggered, this, [this, finalist] { send(finalist); });
    }
  }
  showFlowers();
  bar_ = add<KingCombatButton>();
}

void KingChampionLayer::showFlowers() {
  // `FlowerSent` can come before the first drawing, when there are no buttons yet; `pair_` is
  // still null then.
  if (!pair_ || isDisposed()) return;
  // A flower on its way, also one sent before the window was opened again, keeps both off.
  const bool open = !pair_->isSendFlower() && war().iscanSendFlower() && !FlowerSend::isBusy();
  const std::array finalists = {pair_->player1(), pair_->player2()};
  for (std::size_t side = 0; side < finalists.size(); ++side) {
    buttons_[side]->setEnabled(open);
    counts_[side]->setValue(std::to_string(finalists[side]->flowerNum.value()));
  }
  // While flowers are open the button to the records is taken away; once they are closed it is
  // made a single time, however often this runs.
  if (war().iscanSendFlower()) {
    if (log_) log_->dispose();
    log_ = nullptr;
    return;
  }
  if (log_) return;
  log_ = add<GameImageButton>({.x = 368, .y = 220});
  log_->setUrl("kingcombat/battlelog");
  log_->on(Event::Triggered, this, [this] {
    if (!pair_) return;
    Global::windowMgr()->toopTip(make<KingCombatPlayerCombatLayer>(pair_));
  });
}

void KingChampionLayer::send(const Ref<KingsWarCombatPlayerDB>& finalist) {
  if (Global::bagMgr()->getItemCountById(flowerItem) == 0)
    return Global::windowMgr()->showMsg(Lang::KingCombatFlowerNotEnough());
  if (FlowerSend::isBusy()) return;
  // The buttons go off before the send, because its end may turn them on again through
  // `showFlowers`; the other order could undo that.
  for (const auto& button : buttons_) button->setEnabled(false);
  FlowerSend::send(KingCombatManager::FinalStage, finalist);
}

void KingChampionLayer::onCountdownEnd() {
  // The manager's state is renewed first, since `showFlowers` asks it whether flowers are still
  // open.
  war().refeashCombatState();
  time_->stop();
  time_->setText(Lang::KingCombatActicityEnd());
  showFlowers();
}

void KingChampionLayer::close() {
  Global::windowMgr()->open(WindowIds::WINDOW_KINGCOMBATLAYER);
}

void KingChampionLayer::onDispose() {
  pair_ = nullptr;
  time_ = nullptr;
  rewards_ = nullptr;
  counts_ = {};
  buttons_ = {};
  log_ = nullptr;
  bar_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::kingwar
