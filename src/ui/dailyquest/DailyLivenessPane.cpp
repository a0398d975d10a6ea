#include "ui/dailyquest/DailyLivenessPane.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetDailyQuestLivenessData.h"
#include "game/model/DataManager.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/bars/CutPicture.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/rewards/RewardPane.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::dailyquest {
namespace {

/// The liveness bar: four segments with a chest's gap of 34 between each two, 490 long in all. The
/// bar jumps over a gap once its quarter is reached, and is exactly full at 1.
class ExpBar : public Sprite {
 public:
  static constexpr double Length = 490;
  static constexpr double Gap = 34;
  /// Where the fill starts in the bar.
  static constexpr double FillX = 33;

  /// Until the pictures are there the fraction is only kept.
  void setPercent(double fraction) {
    percent_ = limitedFraction(fraction);
    layOut();
  }
  double percent() const { return percent_; }
  /// How long the fill is drawn; 0 until the pictures are there.
  double drawnLength() const { return bar_ ? bar_->localBounds().width : 0; }
  /// The length of the bar shown for the fraction.
  static double lengthFor(double fraction) {
    const double percent = limitedFraction(fraction);
    const double quarters = std::min(std::floor(percent / 0.25), 3.0);
    return quarters * Gap + (Length - 3 * Gap) * percent;
  }

 protected:
  void onCreate() override {
    Sprite::onCreate();
    load_.images({"activity/exp_bg", "activity/exp"}, {this, &ExpBar::build});
  }

  void onDispose() override {
    load_.cancel();
    Sprite::onDispose();
  }

 private:
  /// The fill is cut once its picture is there: a picture that arrives later takes its whole size.
  void build(const LatestLoad::Textures& textures) {
    addChild({}, make<Image>(textures.at(0)));
    bar_ = addChild({.x = FillX, .y = 6}, make<Image>(textures.at(1)));
    layOut();
  }

  void layOut() {
    if (bar_) cutPicture(*bar_, Length, lengthFor(percent_) / Length);
  }

  double percent_ = 0;
  LatestLoad load_;
  Ref<Image> bar_;
};

constexpr double chestX = 298;
constexpr double labelX = 243;
constexpr double chestStep = 131;
/// The bar lies so that the gap after each of its first three quarters is under that quarter's
/// chest: the fill that reaches a chest's points ends under the chest, past its middle.
constexpr double barX =
    chestX - (ExpBar::Length - 3 * ExpBar::Gap) / 4 - ExpBar::Gap / 2 - ExpBar::FillX;
constexpr double labelWidth = 110;
/// The captions under the chests end at the pane's bottom.
constexpr double labelY = 70;
/// The side of the square that takes the taps of a chest whose picture is missing.
constexpr double missingChestSide = 60;
constexpr int lastChest = 4;

int stateOf(const SheetDailyQuestLivenessData& tier) {
  const auto data = Global::dataMgr();
  if (tier.ID <= data->LivenessIdHaveGet) return DailyLivenessPane::HAVEGET;
  // The server's counter may be any number: it is compared, never stepped past its range.
  if (data->dailyLiveness() >= tier.Liveness && tier.ID - 1 == data->LivenessIdHaveGet)
    return DailyLivenessPane::CANGET;
  return DailyLivenessPane::CANNOTGET;
}

}  // namespace

DailyLivenessPane::DailyLivenessPane() = default;
DailyLivenessPane::~DailyLivenessPane() = default;

void DailyLivenessPane::onCreate() {
  Sprite::onCreate();
  load_.pack("ui/liveness", {this, &DailyLivenessPane::build});
}

void DailyLivenessPane::build(const Ref<AnimationPack>& pack) {
  pack_ = pack;
  addChild({.x = 40, .y = 8}, Res::getImage("activity/today_liveness"));
  points_ = add<GameLabel>(
      {.x = 35, .y = 50, .width = 130}, "",
      LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 18, .align = TextAlign::Center});
  bar_ = add<ExpBar>({.x = barX, .y = 40});
  Global::dataMgr()->on(GameEvent::UPDATE_DAILYLIVENESS, this, &DailyLivenessPane::draw);
  draw();
}

void DailyLivenessPane::draw() {
  if (!pack_) return;
  const auto tiers = SheetDailyQuestLivenessData::getDatas();
  for (std::size_t i = 0; i < tiers.size(); ++i) {
    const auto& tier = *tiers[i];
    const int state = stateOf(tier);
    if (drawn_[tier.ID] != state) showChest(static_cast<int>(i), tier.ID, state, tier.RewardId);
    drawn_[tier.ID] = state;
  }
  const int maximum = tiers.empty() ? 0 : tiers.back()->Liveness;
  const int current = std::clamp(Global::dataMgr()->dailyLiveness(), 0, std::max(maximum, 0));
  points_->setText(std::to_string(current) + "/" + std::to_string(maximum));
  // A last tier of no points is reached at once.
  refCast<ExpBar>(bar_)->setPercent(maximum > 0 ? static_cast<double>(current) / maximum : 1);
}

double DailyLivenessPane::barLength() const {
  const auto bar = refCast<ExpBar>(bar_);
  return bar ? bar->drawnLength() : 0;
}

double DailyLivenessPane::barEnd() const {
  return bar_ ? bar_->x() + ExpBar::FillX + barLength() : 0;
}

void DailyLivenessPane::showChest(int tier, int id, int state, int rewardId) {
  Chest& chest = chests_[id];
  if (chest.clip) juggler().remove(chest.clip);
  disposeAndReset(chest.button);
  chest.clip = nullptr;
  disposeAndReset(chest.label);
  chest.state = state;

  const double x = chestX + chestStep * tier;
  chest.button = add<SpriteButton>({.x = x, .y = 45});
  chest.clip = pack_->createAnimation("box_" + std::to_string(id) + "_" + std::to_string(state));
  if (chest.clip) {
    chest.button->addChild(chest.clip);
    if (state == CANGET) juggler().add(chest.clip);
  } else {
    // Without its picture the chest can still be tapped where it would be.
    chest.button->add<Quad>({.x = -missingChestSide / 2, .y = -missingChestSide / 2, .alpha = 0},
                            missingChestSide, missingChestSide, kWhite);
  }
  if (state == HAVEGET) {
    chest.button->setTouchable(false);
    return;
  }
  chest.button->on(Event::Triggered, this,
                   [this, id, state, rewardId] { onChest(id, state, rewardId); });
  const bool canOpen = state == CANGET;
  const auto tierRow = SheetDailyQuestLivenessData::findByPK(id);
  const std::string text =
      canOpen ? Lang::CanOpen()
              : Common::Substitute(Lang::LivenessValue(), tierRow ? tierRow->Liveness : 0);
  chest.label =
      add<GameLabel>({.x = labelX + chestStep * tier, .y = labelY, .width = labelWidth}, text,
                     LabelStyle{.color = canOpen ? AssetsPack::LABEL_GREEN : AssetsPack::LABEL_RED,
                                .size = 14,
                                .align = TextAlign::Center});
}

void DailyLivenessPane::onChest(int id, int state, int rewardId) {
  if (state == CANNOTGET) {
    Global::windowMgr()->toopTip(make<RewardPane>(rewardId, true));
    return;
  }
  if (state == CANGET && drawn_[id] == CANGET) open();
}

void DailyLivenessPane::open() {
  if (opening_.isBusy()) return;
  const int taken = Global::dataMgr()->LivenessIdHaveGet;
  if (taken < 0 || taken >= lastChest) return;
  // The id of the chest that this claim opens; a push of the counter meanwhile may pass it.
  const auto next = SheetDailyQuestLivenessData::findByPK(taken + 1);
  if (!next) return;
  const int opened = next->ID;
  opening_.hold(Global::rpc()->GetDailyQuestLivenessReward())
      .callback(this, [this, opened](int result, const RecordList<ResourceDB>& rewards) {
        if (result != 0) return;
        const auto data = Global::dataMgr();
        data->LivenessIdHaveGet = std::max(data->LivenessIdHaveGet, opened);
        if (!isDisposed()) draw();
        if (data->LivenessIdHaveGet >= lastChest) dispatch(GameEvent::UPDATE);
        GetRewardPane::show(Common::Substitute(Lang::Activity_FinishAndGet(),
                                               Common::setColorKeepingSize(
                                                   Lang::Liveness(), AssetsPack::LABEL_YELLOW)),
                            rewards);
      });
}

void DailyLivenessPane::onDispose() {
  load_.cancel();
  opening_.release();
  for (auto& [id, chest] : chests_) {
    if (chest.clip) juggler().remove(chest.clip);
  }
  Sprite::onDispose();
}

}  // namespace pelor::ui::dailyquest
