/*
 * Feeds the mount through server requests and shows the outcome. A tap goes through `onceFeed` or
 * `autoFeed` to `send`, and the reply reaches `onFed`, which writes the player's level and luck
 * before `refresh` redraws from them. In automatic feeding, `onFed` also starts the next batch, at
 * once or after a delay, until a level is gained, the means run out, a feed fails or the player
 * stops it. `isFooding_` bars a second feed from this window and `accountFeed` one from any
 * window.
 */
#include "ui/mount/MountLayer.h"

#include <algorithm>
#include <string>

#include "assets/res/Res.h"
#include "engine/base/Numbers.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetMountData.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/mount/MountButton.h"
#include "ui/mount/MountMovieClip.h"
#include "ui/mount/MountProp.h"
#include "ui/prompts/MountLevelUpTip.h"
#include "ui/toolkit/bars/GameProgressBar.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::mount {
namespace {

constexpr double buttonsY = 282;
constexpr double autoX = 480;
constexpr double singleAloneX = 560;
constexpr double singleBesideX = 640;
constexpr double clearCountSeconds = 1;
constexpr int combatGlyphs = 9;

int playerLevel() {
  return Global::dataMgr()->player()->MountLevel;
}

/// The mount is the account's: a window opened again while the last one's feed is still out
/// sends nothing until that request ends, so no two replies level the same mount.
InFlight& accountFeed() {
  static InFlight feeding;
  return feeding;
}

}  // namespace

MountLayer::MountLayer() = default;

MountLayer::~MountLayer() = default;

int MountLayer::delayedTime() const {
  const auto row = SheetMountData::findByPK(playerLevel());
  return row ? row->DelayedTime : 0;
}

void MountLayer::initialize() {
  mountMovie_ = add<MountMovieClip>({.x = 10, .y = 0});
  progressBar_ = add<GameProgressBar>({.x = 30, .y = 300}, 5, 260, 22);
  progressBar_->setLight(true);
  showLevelUpTimesLab_ = add<GameLabel>({.x = 200, .y = 46, .width = 100}, "",
                                        LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 24});

  // Backdrops reach 4 beyond each property panel on both sides, and are added first so that they
  // lie beneath.
  for (const double x : {325.0, 515.0}) {
    addChild({.x = x - 4, .y = 0, .width = MountProp::Width + 8, .height = 212, .touchable = false},
             Res::getScale9Image("ui/ui", "arena_rank_bg"));
  }
  currentProp_ = add<MountProp>({.x = 325, .y = 3}, Lang::Curr_Attr());
  nextPorp_ = add<MountProp>({.x = 515, .y = 3}, Lang::Evolution_Attr());

  // The letter c stands for the "combat" picture, so a text such as "c120" draws that picture and
  // then the digits.
  combatScore_ = add<ImageNumbers>(
      {.x = 325, .y = 222, .touchable = false},
      GlyphSet{.type = combatGlyphs, .characters = "c0123456789", .keys = {{'c', "combat"}}});
  add<GameLabel>(
      {.x = 325, .y = 252, .width = 380},
      Common::Substitute(Lang::Mount_Desc(),
                         Common::setColorToString(Lang::All_Friend(), AssetsPack::LABEL_GREEN)),
      LabelStyle{.size = AssetsPack::lable_size3, .html = true, .wrap = true});

  bagHaveItemIcon_ = add<ResIconLabel>(
      {.x = 325, .y = 298},
      ResourceAmount{.type = Enums::eResourceType_Item, .itemId = MountButton::FirstFeedItem});
  bagHaveItemIcon_->addEventHandler();
  const auto gold =
      add<ResIconLabel>({.x = 325, .y = 328}, ResourceAmount{.type = Enums::eResourceType_Gold});
  gold->addEventHandler();

  lastLevelDesc_ = add<GameLabel>(
      {.x = autoX, .y = buttonsY + 20, .width = 300}, Lang::Mount_Desc2(),
      LabelStyle{
          .color = AssetsPack::LABEL_GREEN, .size = 18, .align = TextAlign::Center, .wrap = true});
  lastLevelDesc_->setVisible(false);

  onceFeedMountLevel_ = add<MountButton>({.x = singleAloneX, .y = buttonsY}, MountButton::Single);
  onceFeedMountLevel_->on(Event::Triggered, this, &MountLayer::onceFeed);
  refresh();
}

// Redraws everything from the player's record, so that has to be written first. Off stage it does
// nothing.
void MountLayer::refresh() {
  if (!isOnStage()) return;
  const int level = playerLevel();
  const bool isLast = level >= MountButton::MaxLevel;
  if (isLast) {
    if (autoFeedMountLevel_) {
      // Stopped while the button still exists, since stopping cancels the pending batch and resets
      // the label.
      setAutoFeeding(false);
      disposeAndReset(autoFeedMountLevel_);
    }
  } else {
    // Built on the first refresh below the last level; the single button then moves aside from 560
    // to 640. The listeners are attached before the level is set, because that first pricing may
    // already turn the button to gold.
    if (!autoFeedMountLevel_) {
      autoFeedMountLevel_ = add<MountButton>({.x = autoX, .y = buttonsY}, MountButton::Auto);
      autoFeedMountLevel_->setLabel(Lang::AutoFeedMount());
      autoFeedMountLevel_->on(Event::Triggered, this, [this] { autoFeed(true); });
      autoFeedMountLevel_->on(GameEvent::STATE_CHANGE, this, &MountLayer::onStateChange);
      isAutoFeeding_ = false;
      onceFeedMountLevel_->setX(singleBesideX);
    }
    autoFeedMountLevel_->setLevel(level);
  }
  onceFeedMountLevel_->setLevel(level);
  onceFeedMountLevel_->setVisible(!isLast);
  lastLevelDesc_->setVisible(isLast);

  currentProp_->setLevel(level);
  nextPorp_->setLevel(wrappingAdd(level, 1));
  mountMovie_->upmountLevel(level, true);

  const auto row = SheetMountData::findByPK(level);
  // Without a row the bar is empty; a level whose luck is nothing is full.
  const int maxLuck = row ? row->MaxLuck : 0;
  const int luck = Global::dataMgr()->player()->MountLuck;
  progressBar_->setVisible(static_cast<bool>(row));
  // Luck 30 of 120 fills a quarter; luck above the maximum is held at a full bar.
  progressBar_->setPercent(!row           ? 0
                           : maxLuck <= 0 ? 1
                                          : std::clamp(double(luck) / maxLuck, 0.0, 1.0));
  progressBar_->setText(row ? std::to_string(luck) + "/" + std::to_string(maxLuck) : "", kWhite);

  combatScore_->setText("c" + std::to_string(Global::roleMgr()->getMountCombatByLevel(level)));
  bagHaveItemIcon_->refeashValue(Enums::eResourceType_Item, MountButton::feedItemOf(level));
  bagHaveItemIcon_->upateValue();
}

void MountLayer::sayShort(const MountButton& button) {
  const int type = button.feedType();
  Global::windowMgr()->showMsg(type == 0   ? Lang::Whip_Not_Enough()
                               : type == 2 ? Lang::Whip_Not_Enough_New()
                                           : Lang::GoldNotEnough());
}

void MountLayer::onceFeed() {
  if (isFooding_ || accountFeed().isBusy()) return;
  const auto& button = *onceFeedMountLevel_;
  if (button.getCanFeedCount(1) == 0) return sayShort(button);
  send(button, 1);
}

// Serves both the tap and the timed continuation. A tap while feeding is on only stops it; a
// request already out still has its reply applied, but no batch follows.
void MountLayer::autoFeed(bool isTap) {
  if (!isOnStage() || !autoFeedMountLevel_) return;
  if (isTap && isAutoFeeding_) return setAutoFeeding(false);
  if (isFooding_ || accountFeed().isBusy()) return;
  const auto& button = *autoFeedMountLevel_;
  const auto row = SheetMountData::findByPK(button.level());
  // `AutoFeedTimes` caps the batch and the means may shrink it: with a cap of 10, a cost of 3 and
  // 20 held, 6 feeds are sent. Without a row the cap is 0, which ends in the shortage message.
  const int feeds = button.getCanFeedCount(row ? row->AutoFeedTimes : 0);
  if (feeds == 0) {
    sayShort(button);
    return setAutoFeeding(false);
  }
  // Only on a tap, because switching on resets the running count, which later batches must add to.
  if (isTap) setAutoFeeding(true);
  requestTime_ = Common::now();
  send(button, feeds);
}

void MountLayer::send(const MountButton& button, int feeds) {
  isFooding_ = true;
  // Kept by value for the reply, since the level or the button's currency may have changed by
  // then.
  const Sent sent{playerLevel(), button.feedType(), feeds};
  // Strongly held: a reply after the window has closed still writes the level and luck.
  accountFeed()
      .hold(Global::rpc()->FeedMount(sent.type, sent.feeds))
      .exception(this,
                 [this] {
                   // A failed request frees the window for another tap and ends automatic feeding,
                   // so it is not repeated by itself.
                   isFooding_ = false;
                   setAutoFeeding(false);
                 })
      .callback(this, [this, sent](int result, int level, int luck) {
        onFed(sent, result, level, luck);
      });
}

// A non-zero result writes nothing and stops automatic feeding. Otherwise the record is updated
// even when the window is gone; the animation, the count and the next batch need it on stage.
void MountLayer::onFed(const Sent& sent, int result, int level, int luck) {
  isFooding_ = false;
  if (result != 0) return setAutoFeeding(false);

  const auto& player = Global::dataMgr()->player();
  // Read before the record is overwritten, for the gain in the message: 40 to 55 says 15.
  const int luckBefore = player->MountLuck;
  const bool shown = isOnStage();
  if (level > sent.levelBefore) {
    // The new level has to be in the record before the heroes are recomputed and the event tells
    // others of it.
    player->MountLevel = level;
    player->MountLuck = luck;
    Global::roleMgr()->updateRoles();
    Global::dataMgr()->dispatch(GameEvent::DATA_MOUNTLEVEL);
    const auto row = SheetMountData::findByPK(level);
    Global::windowMgr()->showMsg(Lang::Mount_Desc1() + (row ? row->Name : std::string()),
                                 AssetsPack::LABEL_GREEN);
    Global::windowMgr()->popUp(make<prompts::MountLevelUpTip>(sent.levelBefore, level));
    setAutoFeeding(false);
  } else {
    player->MountLuck = luck;
    Global::windowMgr()->showMsg(
        Lang::Bless_Value() + std::to_string(wrappingSubtract(luck, luckBefore)),
        AssetsPack::LABEL_GREEN);
    if (shown) {
      mountMovie_->playAm();
      if (isAutoFeeding_) {
        // Adds what was really sent, so a single feed made in the pause between two batches counts
        // as 1.
        upTimes_ = wrappingAdd(upTimes_, sent.feeds);
        showLevelUpTimesLab_->setText("×" + std::to_string(upTimes_));
        showLevelUpTimesLab_->setVisible(true);
        const double elapsed = Common::now() - requestTime_;
        // Batches are spaced from request to request, not from the reply. Times are in
        // milliseconds and the delayed call takes seconds: a `delayedTime` of 800 with 300 elapsed
        // waits 0.5 s, while a reply after 900 sends the next batch at once.
        if (elapsed > delayedTime()) {
          autoFeed(false);
        } else {
          // A single feed's reply can arrive while the next batch is already scheduled; replacing
          // that call keeps just one pending.
          if (delayedCall_) delayedCall_->dispose();
          delayedCall_ = juggler().delayCall({this, [this] { autoFeed(false); }},
                                             (delayedTime() - elapsed) / 1000);
        }
      }
    }
  }
  if (shown) refresh();
}

// The batch button has turned to gold. Stopping here means that batches spend gold only after
// another tap.
void MountLayer::onStateChange() {
  setAutoFeeding(false);
}

// Switching on only resets the count and the label; sending is left to `autoFeed`. Switching off
// may be repeated, as each time it replaces the pending clearing of the count.
void MountLayer::setAutoFeeding(bool on) {
  if (on) {
    isAutoFeeding_ = true;
    upTimes_ = 0;
    if (autoFeedMountLevel_) autoFeedMountLevel_->setLabel(Lang::Stop());
    showLevelUpTimesLab_->setText("");
    showLevelUpTimesLab_->setVisible(true);
    return;
  }
  isAutoFeeding_ = false;
  disposeAndReset(delayedCall_);
  if (autoFeedMountLevel_) autoFeedMountLevel_->setLabel(Lang::AutoFeedMount());
  disposeAndReset(deleteLabCall_);
  if (!isOnStage()) return;
  deleteLabCall_ = juggler().delayCall({this,
                                        [this] {
                                          // Switching on does not cancel this call, so feeding
                                          // restarted within the second has to keep its new count.
                                          if (isAutoFeeding_) return;
                                          showLevelUpTimesLab_->setText("");
                                          showLevelUpTimesLab_->setVisible(false);
                                        }},
                                       clearCountSeconds);
}

// Cancels the timed calls, which would act on a closed window. A request still out is left to
// finish, and its reply finds the window off stage.
void MountLayer::onDispose() {
  disposeAndReset(delayedCall_);
  disposeAndReset(deleteLabCall_);
  GameWindows::onDispose();
}

}  // namespace pelor::ui::mount
