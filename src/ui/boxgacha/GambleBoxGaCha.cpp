/*
 * Runs the board from the list of flips in the player's record, each a pair of prize and position.
 * A tap passes the checks of `onBox` and goes to the server; on success `onFlipped` appends the
 * pair, plays the box and updates the cost and the preview. A refresh asks first, then deals the
 * prizes left to the face-down boxes, empties the list, and after a few seconds `hideAll` redraws
 * the board from it. The controls are built once the pack's load reports back, so `updatelable`
 * and `redrawPreview` test that theirs exist.
 */
#include "ui/boxgacha/GambleBoxGaCha.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "assets/res/fle/AnimationPack.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Random.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/records/BoxGachaItemsDB.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/boxgacha/BoxShowCell.h"
#include "ui/boxgacha/GambleBoxCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/common/Shortages.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/popups/RulePane.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::boxgacha {
namespace {

constexpr double Width = 800;
constexpr double Height = 450;
constexpr double gridX = 24;
constexpr double gridY = 70;
constexpr double boxStep = GambleBoxCell::Size + 6;
constexpr double panelX = 530;
constexpr double panelY = 64;
constexpr double panelWidth = 254;
constexpr double panelHeight = 370;

const RecordList<IntInt>& flips() {
  return Global::dataMgr()->player()->BoxGachaItemsIndex;
}

}  // namespace

GambleBoxGaCha::GambleBoxGaCha() : GameWindows(Width, Height) {}

GambleBoxGaCha::~GambleBoxGaCha() = default;

int GambleBoxGaCha::nextCost() {
  const auto& costs = Global::dataMgr()->boxgacha_gambleCost;
  // The number of flips made is the index of the next price: with costs {0, 10, 20}, one flip
  // gives 10, and three give 0.
  const auto flipped = flips().size();
  return flipped < costs.size() ? costs[flipped].value() : 0;
}

void GambleBoxGaCha::initialize() {
  addChild({.width = Width, .height = Height, .touchable = false},
           Common::gameImage("life/lifegameble_bg"));
  load_.pack("ui/changecard", {this, &GambleBoxGaCha::onPackLoaded});
}

void GambleBoxGaCha::onPackLoaded(const Ref<AnimationPack>& pack) {
  pack_ = pack;
  addChild({.x = 200, .y = 4, .width = 400, .height = 48, .touchable = false},
           Res::getScale9Image("ui/ui", "fillet_rectangle"));
  // A null pack costs the window its title and the boxes their pictures, but the rest is still
  // built.
  if (pack_) {
    if (const auto title = pack_->tryCreateImage("title")) {
      title->setTouchable(false);
      title->setX((Width - title->width()) / 2);
      title->setY(2);
      addChild(title);
    }
  }
  add<ResIconLabel>({.x = 24, .y = 18}, ResourceAmount{.type = Enums::eResourceType_Gold,
                                                       .color = AssetsPack::LABEL_YELLOW})
      ->addEventHandler();
  rules_ = add<GameButton>({.x = 620, .y = 10, .width = 100, .height = 38}, Lang::Arena_Rules());
  rules_->on(Event::Triggered, this, [] {
    Global::windowMgr()->popUp(make<RulePane>(
        RuleTexts{Lang::Arena_Rules(), Lang::GambleBoxRule(), Lang::GambleBoxRules()}));
  });
  // With a step of 92 + 6 = 98, position 7 lands in column 2 of row 1: x is 24 + 2 * 98 = 220 and
  // y is 70 + 98 = 168.
  for (int position = 0; position < MAXICONCOUNT; ++position) {
    boxes_.push_back(add<GambleBoxCell>(
        {.x = gridX + (position % columns) * boxStep, .y = gridY + (position / columns) * boxStep},
        position, pack_, Callback<void(int)>(this, &GambleBoxGaCha::onBox)));
  }
  addChild({.x = panelX, .y = panelY, .width = panelWidth, .height = panelHeight},
           Res::getScale9Image("ui/ui", "item_show_bg"));
  add<GameLabel>(
      {.x = panelX, .y = panelY + 10, .width = panelWidth}, Lang::GambleBoxTitle(),
      LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 16, .align = TextAlign::Center});
  preview_ = add<GameList>(
      {.x = panelX + 8, .y = panelY + 38, .width = panelWidth - 16, .height = panelHeight - 46});
  preview_->setLayout(TiledRowsLayout{.gap = 2});
  preview_->setSelectable(false);
  preview_->setArg(pack_);
  // A copy of the prizes as they were at the opening.
  preview_->setRows<BoxShowCell>(RecordList<BoxGachaItemsDB>(Global::dataMgr()->boxgacha_items));
  costLine_ = add<GameLabel>(
      {.x = gridX, .y = gridY + 3 * boxStep + 4, .width = 5 * boxStep}, "",
      LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 16, .align = TextAlign::Center});
  // Within the backdrop's inner border.
  refresh_ = add<GameButton>({.x = gridX + (5 * boxStep - 140) / 2,
                              .y = gridY + 3 * boxStep + 30,
                              .width = 140,
                              .height = 40},
                             Lang::Arena_Refresh());
  refresh_->on(Event::Triggered, this, &GambleBoxGaCha::askRefresh);
  updatelable();
}

void GambleBoxGaCha::onBox(int position) {
  const auto data = Global::dataMgr();
  // The board that shows every prize after a refresh is for looking only.
  if (showAll_ || data->getGambleBoxInfo(position)) return;
  if (data->boxgacha_items.empty()) return;
  auto& flight = flipping_[static_cast<std::size_t>(position)];
  if (flight.isBusy()) return;
  const int cost = nextCost();
  // A price of 0 skips the gold check, which is also the case past the end of the cost list.
  if (cost > 0 && !Common::isEnoughGlod(cost)) return;
  flight.hold(Global::rpc()->GambleBoxGacha(position))
      .callback(this,
                [this, position](int result, int prize) { onFlipped(position, result, prize); });
}

void GambleBoxGaCha::onFlipped(int position, int result, int prize) {
  if (result != 0) return;
  // Recorded before the test for a closed window, so that a flip the server has granted still
  // counts at the next opening. The prize goes first in the pair, as the boxes read it from
  // `iVal1`.
  Global::dataMgr()->player()->BoxGachaItemsIndex.push_back(makeIntInt(prize, position));
  if (isDisposed()) return;
  if (const auto box = recordAt(boxes_, position)) box->playEffect(prize);
  updatelable();
  redrawPreview();
}

void GambleBoxGaCha::updatelable() {
  if (!costLine_) return;
  const bool shown = flips().size() < Global::dataMgr()->boxgacha_gambleCost.size();
  costLine_->setVisible(shown);
  if (shown) costLine_->setText(Common::Substitute(Lang::GambleBoxUseMsg(), nextCost()));
}

void GambleBoxGaCha::redrawPreview() {
  if (!preview_) return;
  const int rows = preview_->dataProvider().length();
  // The taken marks depend on the flips and not on the rows' data, so the rows are redrawn in
  // place and the data stays.
  for (int index = 0; index < rows; ++index) preview_->updateItemAt(index);
}

void GambleBoxGaCha::askRefresh() {
  Global::windowMgr()->confirmMsg(
      Common::Substitute(Lang::GambleBoxSureMsg(), Global::dataMgr()->boxgacha_refreshCost),
      {this, [this](bool yes) {
         // The answer may come after the window has closed, or while another refresh is under way.
         if (!yes || isDisposed() || refreshing_.isBusy()) return;
         if (!Common::isEnoughGlod(Global::dataMgr()->boxgacha_refreshCost)) return;
         refreshing_.hold(Global::rpc()->RefreshBoxGacha())
             .callback(this, &GambleBoxGaCha::onRefreshed);
       }});
}

void GambleBoxGaCha::onRefreshed(int result) {
  if (result != 0) return;
  auto& pairs = Global::dataMgr()->player()->BoxGachaItemsIndex;
  if (isDisposed()) {
    // The server has turned the board face down, so the record must follow even with no window to
    // show it.
    pairs.clear();
    return;
  }
  // The prizes still on the board: those of the list that no flip has won.
  std::vector<int> left;
  const int prizes = static_cast<int>(Global::dataMgr()->boxgacha_items.size());
  // Capped at the number of boxes: of a list of 20 prizes, the first 15 are looked at.
  for (int prize = 0; prize < std::min(prizes, MAXICONCOUNT); ++prize) {
    if (!Global::dataMgr()->getGachaInfoByIndex(prize)) left.push_back(prize);
  }
  for (const auto& box : boxes_) {
    // A box already flipped keeps the prize it won; the draw is for the others.
    if (Global::dataMgr()->getGambleBoxInfo(box->position())) continue;
    // A box for which no prize is left stays face down.
    if (left.empty()) continue;
    const auto drawn = left.begin() + Common::random(0, static_cast<int>(left.size()));
    box->delayUpdate(*drawn);
    // Taken out once drawn, so that no prize is dealt to two boxes.
    left.erase(drawn);
  }
  // Emptied after both loops, since each asks it what has been won. The boxes keep their faces
  // until `hideAll` updates them, while the preview loses its marks at once.
  pairs.clear();
  redrawPreview();
  // A second refresh during the show replaces the running call, so the full time starts afresh.
  disposeAndReset(showAll_);
  showAll_ = juggler().delayCall({this, &GambleBoxGaCha::hideAll}, showAllSeconds);
}

void GambleBoxGaCha::hideAll() {
  // The call has run; dropping it ends `isShowingAll` and lets `onBox` take taps again.
  showAll_ = nullptr;
  for (const auto& box : boxes_) box->update();
  updatelable();
}

void GambleBoxGaCha::onDispose() {
  for (auto& flight : flipping_) flight.release();
  refreshing_.release();
  // A pack that arrives after this must not build controls in a disposed window.
  load_.cancel();
  disposeAndReset(showAll_);
  pack_ = nullptr;
  boxes_.clear();
  preview_ = nullptr;
  costLine_ = nullptr;
  refresh_ = nullptr;
  rules_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::boxgacha
