/*
 * Lets the player choose which champion of a pair receives a flower. Opening lays out both sides
 * and asks for the flower counts; the answer writes them into the pair's records, and refresh
 * redraws labels and buttons from there. A press goes through send to FlowerSend, and the
 * FlowerSent event on the manager leads back to refresh. Side 0 is player1 and side 1 is player2
 * in every array used here.
 */
#include "ui/kingwar/KingCombatSendFlowerPane.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/items/BagManager.h"
#include "game/model/pvp/KingCombatManager.h"
#include "game/model/pvp/KingCombatPlayerData.h"
#include "game/records/KingsWarCombatPlayerDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/kingwar/ChampionAvatar.h"
#include "ui/kingwar/FlowerSend.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::kingwar {
namespace {

constexpr int flowerItem = 99;
constexpr Rgb nameColor = 0xE5BD7C;
// The middles of the two sides, each 180 away from the centre of the 800 wide pane.
constexpr std::array<double, 2> sides = {220, 580};

}  // namespace

KingCombatSendFlowerPane::KingCombatSendFlowerPane(Ref<KingCombatPlayerData> pair)
    : pair_(std::move(pair)) {}

KingCombatSendFlowerPane::~KingCombatSendFlowerPane() = default;

void KingCombatSendFlowerPane::onCreate() {
  Sprite::onCreate();
  addChild({.width = Width, .height = Height}, Res::getImage("kingcombat/flower"));
  add<GameLabel>(
      {.x = 0, .y = 24, .width = Width}, Lang::KingCombatSendFlower(),
      LabelStyle{.color = AssetsPack::LABEL_RED, .size = 18, .align = TextAlign::Center});
  add<GameLabel>({.x = 100, .y = 54, .width = Width - 200}, Lang::KingCombatSendFlowerMsg(),
                 LabelStyle{.color = kWhite, .size = 18, .align = TextAlign::Center, .wrap = true});
  close_ = add<GameImageButton>({.x = Width - 60, .y = 10});
  close_->packImage("ui/ui", "close");
  close_->on(Event::Triggered, this,
             [this] { Global::windowMgr()->removePopUp(Ref<DisplayObject>(this), true); });
  // An incomplete pair leaves only the picture, the words and the close button; refresh recognises
  // this by the missing buttons.
  if (!pair_ || !pair_->player1() || !pair_->player2()) return;
  const std::array champions = {pair_->player1(), pair_->player2()};
  for (std::size_t side = 0; side < champions.size(); ++side) {
    const auto& champion = champions[side];
    const double x = sides[side];
    addChampionAvatar(*this, *champion, static_cast<int>(side) + 1, {x, 345});
    add<GameLabel>({.x = x - 120, .y = 352, .width = 240}, champion->playerName(),
                   LabelStyle{.color = nameColor, .size = 18, .align = TextAlign::Center});
    counts_[side] =
        add<TitleLabel>({.x = x - 60, .y = 378}, Lang::KingCombatGetFlower(), std::nullopt);
    buttons_[side] =
        add<GameButton>({.x = x - 80, .y = 404, .width = 160}, Lang::KingCombatSendFlower());
    // The capture copies the reference itself, so the champion stays valid after the local array
    // is gone at the end of onCreate.
    buttons_[side]->on(Event::Triggered, this, [this, champion] { send(champion); });
  }
  // Subscribed only after the widgets exist, as refresh writes to both sides.
  Global::kingcombatMgr()->on(FlowerSend::FlowerSent, this, &KingCombatSendFlowerPane::refresh);
  // The answer keeps its own hold on the pair, so the counts reach the shared records even if the
  // pane has closed meanwhile; only the redraw depends on the pane.
  const Ref<KingCombatPlayerData> pair = pair_;
  Global::rpc()
      ->KingWarRequestCombatPlayerInfo(pair->player1()->Id, pair->player2()->Id)
      .callback(this, [this, pair](int result, const std::vector<WireInt>& counts) {
        if (result != 0) return;
        // A short list sets only the counts that it has.
        if (counts.size() > 0) pair->player1()->flowerNum = counts[0];
        if (counts.size() > 1) pair->player2()->flowerNum = counts[1];
        if (!isDisposed()) refresh();
      });
}

void KingCombatSendFlowerPane::refresh() {
  // The buttons are missing after disposal and for an incomplete pair. Leaving here also protects
  // the uses of pair_ and its players below.
  if (isDisposed() || !buttons_[0]) return;
  // A flower on its way, also one sent from a pop-up closed since, keeps both off.
  const bool backed = pair_->isSendFlower() || FlowerSend::isBusy();
  const std::array champions = {pair_->player1(), pair_->player2()};
  for (std::size_t side = 0; side < champions.size(); ++side) {
    buttons_[side]->setEnabled(!backed);
    counts_[side]->setValue(std::to_string(champions[side]->flowerNum.value()));
  }
}

// Both refusals come before the buttons are switched off, so a refused press leaves them as they
// were. Having no flowers is told to the player, while a press during another sending is dropped
// silently.
void KingCombatSendFlowerPane::send(const Ref<KingsWarCombatPlayerDB>& champion) {
  if (Global::bagMgr()->getItemCountById(flowerItem) == 0)
    return Global::windowMgr()->showMsg(Lang::KingCombatFlowerNotEnough());
  if (FlowerSend::isBusy()) return;
  // Both go off at once, without waiting for the next refresh, so that neither side can be pressed
  // while the flower is on its way.
  for (const auto& button : buttons_) button->setEnabled(false);
  FlowerSend::send(pair_->type(), champion);
}

void KingCombatSendFlowerPane::onDispose() {
  // Emptying the arrays resets each reference to null, which is what refresh tests for.
  counts_ = {};
  buttons_ = {};
  close_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::kingwar
