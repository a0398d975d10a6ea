#include "ui/toolkit/rewards/GetRewardPane.h"

#include <algorithm>
#include <array>

#include "assets/res/Res.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/base/Error.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/records/ResourceDB.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/common/OneShotClip.h"
#include "ui/toolkit/icons/IconBaseLab.h"
#include "ui/toolkit/labels/FitText.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

constexpr double paneWidth = 317;
constexpr double paneHeight = 224;
constexpr int columns = 2;
constexpr double columnStep = 120;
constexpr double rowStep = 38;
/// The room that each row adds to what scrolls.
constexpr double rowRoom = 48;
/// The caller's line, within the panel under it.
constexpr double lineWidth = 261;
constexpr int smallestLine = 10;

/// These show as a small sign with an amount, and the other kinds as an icon with a count.
constexpr std::array plainAmounts = {
    Enums::eResourceType_Money,     Enums::eResourceType_Gold,
    Enums::eResourceType_Power,     Enums::eResourceType_Exp,
    Enums::eResourceType_PlayerExp, Enums::eResourceType_ExpeditionMoney};

Placement centered(double y, double width, std::optional<double> height = {}) {
  return {.x = (paneWidth - width) / 2, .y = y, .width = width, .height = height};
}

void addReward(Sprite& grid, Point cell, const Ref<ResourceDB>& reward) {
  if (std::ranges::count(plainAmounts, reward->Type) > 0) {
    grid.add<ResIconLabel>({.x = cell.x + 12, .y = cell.y, .scale = 0.85},
                           ResourceAmount{.type = reward->Type,
                                          .count = reward->Num.value(),
                                          .color = AssetsPack::TITLE,
                                          .showTimes = true});
    return;
  }
  const auto icon = grid.add<IconBaseLab>({.x = cell.x + 15, .y = cell.y + 2});
  icon->setScaleOff(0.45);
  icon->setColor(AssetsPack::TITLE);
  icon->setFilterType(FilterType::Outline);
  icon->setData(reward);
}

}  // namespace

Ref<GetRewardPane> GetRewardPane::show(std::string text, RecordList<ResourceDB> rewards,
                                       bool isShowFireworks) {
  const auto pane = make<GetRewardPane>(std::move(text), std::move(rewards), isShowFireworks);
  Global::windowMgr()->popUp(pane);
  return pane;
}

GetRewardPane::GetRewardPane(std::string text, RecordList<ResourceDB> rewards, bool isShowFireworks)
    : ScaleDisplayObjectAnimatable(paneWidth, paneHeight),
      text_(std::move(text)),
      rewards_(std::move(rewards)),
      isShowFireworks_(isShowFireworks) {
  std::erase(rewards_, Ref<ResourceDB>());
}

void GetRewardPane::addToStageHandler() {
  load_.pack("ui/ui", {this, &GetRewardPane::build});
}

void GetRewardPane::build(const Ref<AnimationPack>& pack) {
  Res::playSound("sound/ui/tip");
  addPlates(*pack);
  // The caller's line keeps to the panel under it: a long one takes a smaller font.
  const auto line = add<GameLabel>({.y = 55}, text_, LabelStyle{.html = true});
  line->setX((paneWidth - fitToWidth(*line, lineWidth, smallestLine)) / 2);

  const auto ok = add<GameButton>(centered(158, 102, 45), Lang::OK());
  ok->on(Event::Triggered, this, &GetRewardPane::remove);
  WayOut::mark(*ok);
  offerToGuide(ok, {73, 100});

  addRewards(line->y() + line->height());
  startOpen();
  if (isShowFireworks_) {
    addChild({.x = paneWidth / 2, .y = 240}, playOnce("ui/fireworks", "fireworks"));
  }
}

void GetRewardPane::addPlates(AnimationPack& pack) {
  addChild({.width = paneWidth, .height = paneHeight}, pack.createAnimation("item_detail"));
  addChild(centered(40, 271, 116), pack.createScale9Image("descrip_pane"));
  const auto plate = addChild(centered(23, 204, 30), pack.createScale9Image("title_bg"));
  const auto title = add<GameLabel>(
      centered(0, plate->width()), Lang::Activity_GetReward(),
      LabelStyle{.color = AssetsPack::LABEL_RED, .size = 20, .align = TextAlign::Center});
  title->validate();
  title->setY(plate->y() + (plate->height() - title->height()) / 2);
}

void GetRewardPane::addRewards(double under) {
  const int count = static_cast<int>(rewards_.size());
  const int rows = (count + columns - 1) / columns;
  const Point offset{count == 1 ? 60.0 : 0.0, rows == 1 ? 21.0 : 0.0};

  // A line of two rows can reach below the area's top: the area then starts lower, so that the
  // rewards stand under the line, and keeps its foot over the OK button, scrolling what no longer
  // fits.
  constexpr double areaTop = 76;
  constexpr double areaHeight = 78;
  const double lower = std::max(0.0, under - (areaTop + offset.y));
  const auto area = add<ScrollContainer>(
      {.x = 40, .y = areaTop + lower, .width = 250, .height = areaHeight - lower});
  const auto grid = area->content()->add<Control>(
      {.x = offset.x, .y = offset.y, .width = area->width() - offset.x, .height = rows * rowRoom});
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    const Point cell{i % columns * columnStep, row * rowStep};
    // One unknown reward must not leave a pane that cannot be closed.
    guarded("Showing a reward", [&] { addReward(*grid, cell, rewards_[i]->changeDB()); });
  }
}

void GetRewardPane::scaleOverhandler() {
  const auto closed = std::exchange(callBackFn, {});
  ScaleDisplayObjectAnimatable::scaleOverhandler();
  closed();
}

void GetRewardPane::onDispose() {
  load_.cancel();
  callBackFn.reset();
  ScaleDisplayObjectAnimatable::onDispose();
}

}  // namespace pelor
