/*
 * Lets the player choose a group, join it and watch a light run round the reward icons to the
 * drawn one. select() fills the panel from the group's sheet row and reward bundle; onJoin() asks
 * the server, and onJoined() counts the join, finds the reward's position and starts the run.
 * step() then calls itself with growing delays until endRun() plays the icon's clip and shows the
 * reward. The icons follow the light through an event that carries the lit position. Choosing and
 * joining are barred while a request or a run is under way.
 */
#include "ui/goldgroup/GoldGroupLayer.h"

#include <cmath>
#include <utility>

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Application.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/model/DataManager.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/goldgroup/GoldGroupCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/common/Shortages.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::goldgroup {
namespace {

// Carries the lit position as an int; -1 matches no icon and so puts out every frame.
constexpr EventType updateEvent = "update";
/// Steps beyond the drawn position: five rounds of the eight icons.
constexpr int roundSteps = 40;
constexpr int silver = 1;
constexpr int gold = 2;
constexpr Rgb titleColor = 0xFFDE00;
constexpr double panelX = 270;
constexpr double iconsX = 300;
constexpr double iconsY = 180;
constexpr double iconStep = 108;
constexpr double rowGap = 100;
constexpr double clipScale = 0.65;
/// How far the highlight stands out round an icon's frame.
constexpr double framePadding = 3;

/// A reward icon at one position of the loop: it frames itself while the window lights its
/// position, and plays the end-of-run clip.
class ResIcon : public TriggeredIcon {
 public:
  ResIcon(GoldGroupLayer& window, int position) : window_(&window), position_(position) {}

  /// Plays "fangda" over the icon, then calls `done`; at once where the clip cannot be had. A clip
  /// still playing from an earlier run ends first, and its own `done` runs then.
  void playfinalAnim(Callback<void()> done) {
    const auto group = Res::createGroup();
    group->loadAnimPack("ui/spell_ui", "fx");
    group->start({this, [this, done](const Ref<ResLoadingGroup>& loaded) {
                    finishClip();
                    const auto pack = loaded->getAnimationPack("fx");
                    clip_ = pack ? pack->createAnimation("fangda") : nullptr;
                    if (!clip_) return done();
                    addChild({.x = width() / 2, .y = height() / 2, .touchable = false}, clip_);
                    clip_->setScale(clipScale);
                    done_ = done;
                    clip_->setCompleteCB({this, &ResIcon::finishClip});
                    juggler().add(clip_);
                  }});
  }

 protected:
  void onCreate() override {
    TriggeredIcon::onCreate();
    frame_ = addChild({.touchable = false}, Res::getScale9Image("ui/ui", "goldgroup_selected"));
    frame_->setVisible(false);
    if (window_) {
      window_->on(updateEvent, this, [this](Event& event) {
        // The type is tested before the value is read, so an event with other data puts the frame
        // out as well.
        const bool lit = event.data().is<int>() && event.data().as<int>() == position_;
        if (lit) placeFrame();
        frame_->setVisible(lit);
      });
    }
  }
  void onDispose() override {
    // Not finishClip(): an icon that is disposed stops its clip and drops the callback without
    // running it.
    stopClip();
    done_ = nullptr;
    frame_ = nullptr;
    window_ = nullptr;
    TriggeredIcon::onDispose();
  }

 private:
  /// Round the icon's own frame, at whatever scale the icon is drawn.
  void placeFrame() {
    // The padding counts on both sides. For a maxWidth() of 80 the side is 86, and in an icon 80
    // wide it starts at -3.
    const double side = maxWidth() + 2 * framePadding;
    const double at = (width() - side) / 2;
    frame_->place({.x = at, .y = at, .width = side, .height = side});
  }
  void stopClip() {
    if (!clip_) return;
    // Taken off the juggler before it is disposed, so that the clip is not advanced afterwards.
    juggler().remove(clip_);
    clip_->dispose();
    clip_ = nullptr;
  }
  void finishClip() {
    stopClip();
    // done_ is emptied before the call, so the callback runs once even if it leads to another
    // clip.
    if (const auto done = std::exchange(done_, nullptr)) done();
  }

  // Not owned: the window holds its icons, and a counted reference back would keep both alive.
  // Cleared in onDispose().
  GoldGroupLayer* window_;
  int position_;
  Ref<DisplayObject> frame_;
  Ref<MovieClip> clip_;
  /// What follows the clip playing.
  Callback<void()> done_;
};

Ref<ResourceDB> rewardOf(const SheetRewardData& row) {
  return ResourceDB::create(row.rewardType, row.RewardNum, row.RewardId);
}

void showCard(const Ref<IiconBaseData>& reward) {
  if (reward) Global::windowMgr()->toopTip(make<MonsterTooltip>(reward));
}

}  // namespace

GoldGroupLayer::GoldGroupLayer() : GameWindows(Width, Height) {}

GoldGroupLayer::~GoldGroupLayer() = default;

// When step k of a run is due, counted from the run's start. The square root makes the light slow
// down evenly: of 40 steps, step 30 is due at RunSeconds * (1 - sqrt(0.25)), half of the time, and
// the last ten take the other half.
double GoldGroupLayer::stepTime(int k, int steps) {
  // Keeps a run without steps from dividing by zero and a k beyond the end from giving the root of
  // a negative number.
  if (steps <= 0 || k >= steps) return RunSeconds;
  return RunSeconds * (1 - std::sqrt(1 - static_cast<double>(k) / steps));
}

// Looks for the reward's type, id and amount, and falls back on the first position that differs in
// the amount alone. If position 2 offers 100 of a kind and position 5 offers 200, a reward of 200
// gives 5 and one of 300 gives 2. A kind that the bundle lacks gives no position.
std::optional<int> GoldGroupLayer::positionOf(const Rows<SheetRewardData>& bundle,
                                              const ResourceDB& reward) {
  std::optional<int> sameKind;
  for (int position = 0; position < Positions; ++position) {
    const auto row = bundle[static_cast<std::size_t>(position)];
    if (!row || row->rewardType != reward.Type || row->RewardId != reward.Arg) continue;
    if (row->RewardNum == reward.Num) return position;
    if (!sameKind) sameKind = position;
  }
  return sameKind;
}

void GoldGroupLayer::initialize() {
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));
  addChild({.x = 20, .y = 10, .touchable = false}, Common::gameImage("goldgroup/gold_group"));
  const auto money =
      add<ResIconLabel>({.x = 440, .y = 22}, ResourceAmount{.type = Enums::eResourceType_Money});
  money->addEventHandler();
  const auto goldAmount =
      add<ResIconLabel>({.x = 610, .y = 22}, ResourceAmount{.type = Enums::eResourceType_Gold});
  goldAmount->addEventHandler();

  for (const auto row : SheetGoldGroupData::getDatas()) {
    entries_.push_back(
        make<GoldGroupEntry>(row, Global::dataMgr()->getGoldGroupJoinTimeById(row->ID)));
  }
  list_ = add<GameList>({.x = 20, .y = 70, .width = GoldGroupCell::Width, .height = Height - 86});
  list_->setLayout(VerticalLayout{.gap = 8});
  // The selection is kept in the entries' own flags, which select() sets, and not in the list.
  list_->setSelectable(false);
  list_->setRows<GoldGroupCell>(entries_);
  list_->on(Event::Triggered, this, [this](Event& event) {
    // A change of group in the middle of a run would replace the icons that the light is passing
    // over.
    if (joining_.isBusy() || isRunning()) return;
    select(refCast<GoldGroupEntry>(Ref<Object>(event.data().object())));
  });
  // Without groups there is nothing to choose and nothing to join.
  if (entries_.empty()) return;

  addChild({.x = panelX - 10,
            .y = 64,
            .width = Width - panelX - 10,
            .height = Height - 80,
            .touchable = false},
           Res::getScale9Image("ui/ui", "fillet_rectangle"));
  description_ = add<GameLabel>({.x = panelX + 10, .y = 120, .width = Width - panelX - 40}, "",
                                LabelStyle{.size = 14, .wrap = true});
  for (int position = 0; position < Positions; ++position) {
    const bool top = position < Positions / 2;
    // The positions form a loop: 0 to 3 run from left to right on top, 4 to 7 from right to left
    // below. Position 4 gets column 8 - 1 - 4 = 3, right under position 3, and 7 gets column 0,
    // under position 0, so the light moves to a neighbour at each step.
    const int column = top ? position : Positions - 1 - position;
    const auto icon = add<ResIcon>(
        {.x = iconsX + iconStep * column, .y = iconsY + (top ? 0 : rowGap)}, *this, position);
    icon->setScaleOff(0.8);
    icon->callBackFun = {this, &showCard};
    icons_.push_back(icon);
  }
  join_ = add<GameButton>({.x = 640, .y = Height - 62, .width = 130}, Lang::JoinGroup());
  join_->on(Event::Triggered, this, &GoldGroupLayer::onJoin);
  // Comes last, because select() fills the description, the icons and the button made above.
  select(entries_.front());
}

void GoldGroupLayer::select(const Ref<GoldGroupEntry>& entry) {
  if (!entry) return;
  selected_ = entry;
  for (const auto& each : entries_) each->selected = each == entry;
  auto& rows = list_->dataProvider();
  // The flags are plain fields, so the list has to be told to draw its rows again. Both the old
  // and the new selection change their look.
  for (int index = 0; index < rows.length(); ++index) rows.updateItemAt(index);

  const SheetGoldGroupData& group = *entry->row;
  // Replacing the name image lets go of a load still under way.
  if (name_) name_->dispose();
  name_ = addChild({.x = panelX + 10, .y = 76, .touchable = false},
                   Common::gameImage("goldgroup/picture/name_" + std::to_string(group.Icon)));
  description_->setText("\t" + group.Descr);

  // The bundle's rows by position; icons past a shorter bundle show nothing.
  const auto bundle = SheetRewardData::findByID(group.DropId);
  for (int position = 0; position < Positions; ++position) {
    const auto row = bundle[static_cast<std::size_t>(position)];
    icons_[static_cast<std::size_t>(position)]->setData(row ? rewardOf(*row) : nullptr);
  }
  // Puts out the frame that the last run left lit.
  light(-1);
  showPrice(group);
  refreshJoin();
}

void GoldGroupLayer::showPrice(const SheetGoldGroupData& group) {
  if (price_) price_->dispose();
  // A cost that is neither zero, silver nor gold leaves this null, so the panel then shows no
  // price.
  price_ = nullptr;
  const Placement at{.x = panelX + 20, .y = Height - 52};
  if (group.Cost <= 0) {
    price_ =
        add<GameLabel>(at, Lang::Free(), LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 18});
  } else if (group.CostType == silver || group.CostType == gold) {
    const auto label = add<ResIconLabel>(
        at, ResourceAmount{.type = group.CostType == silver ? Enums::eResourceType_Money
                                                            : Enums::eResourceType_Gold,
                           .count = group.Cost});
    label->setCompareWithTotal(true);
    price_ = label;
  }
}

void GoldGroupLayer::refreshJoin() {
  if (!join_) return;
  join_->setEnabled(selected_ && selected_->remaining() > 0 && !joining_.isBusy());
}

void GoldGroupLayer::onJoin() {
  // Repeats the conditions of refreshJoin() and adds the run, during which the button itself may
  // look enabled.
  if (!selected_ || joining_.isBusy() || isRunning() || selected_->remaining() <= 0) return;
  const SheetGoldGroupData& group = *selected_->row;
  if (group.Cost > 0 && (group.CostType == silver || group.CostType == gold)) {
    const int type =
        group.CostType == silver ? Enums::eResourceType_Money : Enums::eResourceType_Gold;
    if (!Common::checkResource(type, group.Cost)) return;
  }
  // The reply counts for the group and searches the bundle taken now, whatever is selected then.
  const int id = group.ID;
  const auto bundle = SheetRewardData::findByID(group.DropId);
  joining_
      .hold(Global::rpc()->JoinGoldGroup(id), {this,
                                               [this] {
                                                 // Undoes, at the end of the request, the locking
                                                 // that follows the call below, so a join that fails
                                                 // also gives back the list and the button.
                                                 list_->setTouchable(true);
                                                 refreshJoin();
                                               }})
      .callback(this, [this, id, bundle](int result, const RecordList<ResourceDB>& rewards) {
        onJoined(id, bundle, result, rewards);
      });
  list_->setTouchable(false);
  join_->setEnabled(false);
}

void GoldGroupLayer::onJoined(int groupId, const Rows<SheetRewardData>& bundle, int result,
                              const RecordList<ResourceDB>& rewards) {
  // A refused join counts for nothing and starts no run.
  if (result != 0) return;
  // The join has taken place, so the lasting count goes up even if the window has been closed
  // meanwhile.
  Global::dataMgr()->setGoldGroupTimesAddOne(groupId);
  if (isDisposed()) return;
  auto& rows = list_->dataProvider();
  for (int index = 0; index < rows.length(); ++index) {
    const auto entry = rows.at<GoldGroupEntry>(index);
    if (!entry || entry->row->ID != groupId) continue;
    // The entry holds a copy of the count taken when the window opened, so it has to go up beside
    // the data manager's.
    ++entry->joins;
    rows.updateItemAt(index);
  }
  refreshJoin();
  const auto drawn = rewards.empty() ? nullptr : rewards.front();
  const auto position = drawn ? positionOf(bundle, *drawn) : std::nullopt;
  // A reward without a position gives the light nowhere to stop: the join stays counted, but there
  // is no run.
  if (!position) return;
  drawn_ = drawn;
  // Five full rounds and then on to the reward: position 3 makes 43 steps, and 43 % 8 is 3 again.
  steps_ = roundSteps + *position;
  step_ = 0;
  elapsed_ = 0;
  // The window takes no touches and cannot be closed by its button until endRun() gives both back.
  setTouchable(false);
  setCloseButtonEnable(false);
  step();
}

void GoldGroupLayer::light(int position) {
  highlight_ = position;
  dispatch(updateEvent, position);
}

void GoldGroupLayer::step() {
  // The delayed call that led here is spent, so onDispose() must not find it any more.
  pending_ = nullptr;
  if (isDisposed()) return;
  light(step_ % Positions);
  if (step_ == steps_) return endRun();
  // elapsed_ is the time at which the present step was due, so the delay is the gap to the next
  // one. The gaps add up to RunSeconds at the last step.
  const double delay = stepTime(step_ + 1, steps_) - elapsed_;
  elapsed_ += delay;
  ++step_;
  pending_ = Common::delayCallFunction({this, &GoldGroupLayer::step}, delay);
}

void GoldGroupLayer::endRun() {
  // Read before steps_ is reset, as it names the icon on which the light stopped.
  const int last = steps_ % Positions;
  steps_ = 0;
  step_ = 0;
  elapsed_ = 0;
  setCloseButtonEnable(true);
  setTouchable(true);
  // The pop-up shows this run's reward, even once the next join has drawn another.
  const auto reward = std::exchange(drawn_, nullptr);
  // The cast holds because initialize() fills icons_ with ResIcon objects alone.
  const auto icon = static_cast<ResIcon*>(icons_[static_cast<std::size_t>(last)].get());
  icon->playfinalAnim({this, [this, reward] { showReward(reward); }});
}

void GoldGroupLayer::showReward(const Ref<ResourceDB>& reward) {
  if (!reward) return;
  GetRewardPane::show(
      Common::Substitute(Lang::Activity_FinishAndGet(),
                         {Common::setColorKeepingSize(Lang::GoldGroup(), titleColor)}),
      {reward});
}

std::optional<KeptBy> GoldGroupLayer::keptFor() const {
  // Holds the window for the run of the light, but not for the clip after it, since endRun() has
  // reset the run by then.
  if (isRunning()) return KeptBy::Reveal;
  return std::nullopt;
}

void GoldGroupLayer::onDispose() {
  joining_.release();
  // Stops the step still waiting, so that a run cut short by the closing does not go on.
  if (pending_) pending_->dispose();
  pending_ = nullptr;
  entries_.clear();
  selected_ = nullptr;
  list_ = nullptr;
  if (name_) name_->dispose();
  name_ = nullptr;
  description_ = nullptr;
  icons_.clear();
  price_ = nullptr;
  join_ = nullptr;
  drawn_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::goldgroup
