#include "ui/toolkit/rewards/OnHookPane.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/records/ResourceDB.h"
#include "game/records/SweepResource.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/lists/SpritePane.h"
#include "ui/toolkit/rewards/OnHookRewardCell.h"
#include "ui/toolkit/rewards/SweepTitle.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

constexpr double okRowHeight = 50;
constexpr double okWidth = 100;
constexpr double scrollSeconds = 0.2;
// The frame stands this far outside the blocks, and keeps this far from the screen's edges.
constexpr double frameOutset = 12;
constexpr double screenMargin = 8;

}  // namespace

double OnHookPane::heightOnScreen() {
  return std::min(Height, designArea().height - 2 * (frameOutset + screenMargin));
}

OnHookPane::OnHookPane(RecordList<SweepResource> runs, RecordList<ResourceDB> bonus,
                       StrongCallback<void()> onClosed)
    : ScaleDisplayObjectAnimatable(Width, heightOnScreen()),
      runs_(std::move(runs)),
      bonus_(std::move(bonus)),
      onClosed_(std::move(onClosed)) {
  std::erase(runs_, Ref<SweepResource>());
  std::erase(bonus_, Ref<ResourceDB>());
}

void OnHookPane::addToStageHandler() {
  // The runs play one by one, and then comes OK.
  WayOut::keep(*this, KeptBy::Reveal);
  addChild({.x = -frameOutset,
            .y = -frameOutset,
            .width = Width + 2 * frameOutset,
            .height = height() + 2 * frameOutset},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));
  blocks_ = add<ScrollContainer>({.width = Width, .height = height()});
  blocks_->setHorizontalScrollPolicy(ScrollPolicy::Off);
  startOpen();
  addInfoHandler();
}

void OnHookPane::addInfoHandler() {
  if (!isOnStage() || isDisposed() || done_) return;
  if (bonusShown_) {
    done_ = true;
    return addOkRow();
  }
  if (titleAdded_) {
    const auto bonus = make<SweepResource>();
    bonus->items = bonus_;
    bonus->title = Lang::Bonus();
    bonusShown_ = true;
    const auto block = make<OnHookRewardCell>(bonus);
    block->onFinished = {this, &OnHookPane::addInfoHandler};
    return append(block);
  }
  if (nextRun_ < runs_.size()) {
    const auto run = runs_[nextRun_++];
    run->title = Lang::GetReward();
    const auto block = make<OnHookRewardCell>(run);
    block->onFinished = {this, &OnHookPane::addInfoHandler};
    return append(block);
  }
  titleAdded_ = true;
  const auto title = make<SweepTitle>();
  title->onFinished = {this, &OnHookPane::addInfoHandler};
  append(title);
}

void OnHookPane::append(const Ref<DisplayObject>& block) {
  block->setY(total_);
  blocks_->content()->addChild(block);
  tops_.push_back(total_);
  total_ += block->height() + Gap;
  if (total_ > height()) scrollToNewest();
}

void OnHookPane::scrollToNewest() {
  // The view ends with the newest block and begins at the top of a block, so that no run's
  // spoils stand cut by its top edge; a blank below the newest block makes up the difference.
  // A blank of more than half the view would scroll away most of a tall block, such as a run of
  // three rows of items while the flourish plays: that block stays in view, cut at the top.
  const double fitting = total_ - height() - Gap;
  double top = fitting;
  for (const double blockTop : tops_) {
    if (blockTop >= fitting) {
      if (blockTop - fitting <= height() / 2) top = blockTop;
      break;
    }
  }
  if (!filler_) {
    filler_ = make<SpritePane>(Width, 1);
    filler_->setTouchable(false);
    blocks_->content()->addChild(filler_);
  }
  filler_->setY(top + height() - 1);
  blocks_->scrollToVerticalPosition(top, scrollSeconds);
}

void OnHookPane::addOkRow() {
  const auto row = make<SpritePane>(Width, okRowHeight);
  const auto ok = row->add<GameButton>(
      {.x = (Width - okWidth) / 2, .y = 4, .width = okWidth, .height = 42}, Lang::OK());
  ok->on(Event::Triggered, this, &OnHookPane::onOk);
  WayOut::mark(*ok);
  append(row);
}

void OnHookPane::onOk() {
  // Through the window manager, as it was shown, so that the still behind it goes with it.
  Global::windowMgr()->removePopUp(Ref<DisplayObject>(this), true);
  const auto data = Global::dataMgr();
  data->PropShopOpenPane();
  data->showBlackMarket();
}

void OnHookPane::runClosed() {
  const auto closed = std::exchange(onClosed_, {});
  if (closed) closed();
}

void OnHookPane::onRemovedFromStage() {
  ScaleDisplayObjectAnimatable::onRemovedFromStage();
  runClosed();
}

void OnHookPane::onDispose() {
  runClosed();
  ScaleDisplayObjectAnimatable::onDispose();
}

}  // namespace pelor
