/*
 * Builds the body of one timed event and handles its buttons. The entry's class chooses one of
 * three layouts, and the same class later chooses the tap handler, so the entry is stored before
 * anything is built. A tap on a quest looks at the quest's state again and then either claims the
 * reward or leads to where the quest is pursued. A claim locks the buttons and holds a token until
 * the request ends; a refusal or a failed request unlocks them, while success shows the rewards
 * and updates the model. Other events hand their taps to `goToEvent`.
 */
#include "ui/wonderful/WonderfulItem.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "game/data/Config.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetActivityConfigData.h"
#include "game/data/sheets/SheetDailyQuestData.h"
#include "game/data/sheets/SheetQuestData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/model/DataManager.h"
#include "game/model/activities/WonderfulDB.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/AcceptedQuestDB.h"
#include "game/records/DailyQuestDB.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "game/services/ServiceSettings.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/StorePage.h"
#include "ui/toolkit/guild/GuildRechargeRank.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/wonderful/WonderfulDesc.h"
#include "ui/wonderful/WonderfulEntries.h"
#include "ui/wonderful/WonderfulGoTo.h"

namespace pelor::ui::wonderful {
namespace {

using Ids = WindowIds;

constexpr Rgb questNameColor = 0xFFDE00;
constexpr Rgb bandColor = 0xB01010;
constexpr double barWidth = 220;
constexpr double barHeight = 22;
constexpr double rewardScale = 0.65;
// Distance between the left edges of neighbouring reward icons.
constexpr double rewardStep = 60;
constexpr double buttonX = 540;
constexpr double buttonWidth = 120;

// The counter types of daily quests that lead somewhere of their own.
constexpr int notYet = 11;
constexpr int recharge = 12;
constexpr int monthCard = 13;
constexpr int rechargeAgain = 14;
constexpr int getCard = 15;
constexpr int guildRecharge = 29;

// The target types of timed quests.
constexpr int passLevel = 1;
constexpr int rateTheGame = 9;

/// A target of 0 or less counts as reached.
double barFraction(int count, int target) {
  // Returning here also keeps the division below from meeting a zero target. The clamp takes care
  // of a taken quest's count of -1, which gives an empty bar, and of counts beyond the target; 3
  // of 4 gives 0.75.
  if (target <= 0) return 1;
  return std::clamp(static_cast<double>(count) / target, 0.0, 1.0);
}

// Whole seconds until the deadline, negative once it has passed: with a `Time` of 1000 and the
// clock at 990.7 the result is 10.
int secondsLeft(const AcceptedQuestDB& quest) {
  return static_cast<int>(quest.Time - std::trunc(Common::nowSeconds()));
}

bool isComplete(const AcceptedQuestDB& quest) {
  // The two fields share a name but not a meaning: the record's is the count reached, the model's
  // is the count asked for.
  return quest.TargetNum >= quest.Model->TargetNum;
}

/// A push of the quest replaces its record: the quest is held while one of its id is.
bool isHeld(const AcceptedQuestDB& quest) {
  // Compared by id and not by reference, because after a push the record in this body may no
  // longer be the one in the list.
  const auto quests = Global::dataMgr()->quests();
  return std::ranges::any_of(quests,
                             [&](const auto& held) { return held->QuestId == quest.QuestId; });
}

// One reward id can cover several sheet rows, each giving one resource. An id without rows gives
// an empty list, and the body then shows no icons.
RecordList<ResourceDB> bundleOf(int rewardId) {
  RecordList<ResourceDB> rewards;
  for (const auto row : SheetRewardData::findByID(rewardId)) {
    rewards.push_back(ResourceDB::create(row->rewardType, row->RewardNum, row->RewardId));
  }
  return rewards;
}

std::string finishText(const std::string& name) {
  return Common::Substitute(Lang::Activity_FinishAndGet(),
                            Common::setColorKeepingSize(name, questNameColor));
}

/// Takes the entry off the timed-event list once the rewards have been looked at.
void removeAfter(const Ref<GetRewardPane>& pane, const Ref<Object>& entry) {
  // Without a pane nothing is hooked up here, so the entry stays in the list. The handler is tied
  // to the pane and holds its own reference to the entry, so it needs nothing of the body that
  // sent the claim.
  if (!pane) return;
  pane->callBackFn = {pane, [entry] { Global::dataMgr()->removeItemInWonderfulList(entry); }};
}

}  // namespace

void WonderfulItem::init(const Ref<Object>& entry) {
  // Must come first: `addGoTo`, `addClaim` and `isClaimInFlight` all look at `entry_` to tell
  // which kind of event they serve.
  entry_ = entry;
  if (const auto quest = refCast<DailyQuestDB>(entry)) {
    initDailyQuest(quest);
  } else if (const auto quest = refCast<AcceptedQuestDB>(entry)) {
    initTimedQuest(quest);
  } else {
    // Returns early because other events have no claim that could be in flight.
    return initOther(entry);
  }
  // Sent from a body that has gone since; its answer gives the quest's state.
  if (isClaimInFlight()) setButtonsEnabled(false);
}

// The daily layout has a fixed height and fixed positions, unlike the other two, which are placed
// below a description of varying height.
void WonderfulItem::initDailyQuest(const Ref<DailyQuestDB>& quest) {
  height_ = QuestHeight;
  add<Quad>({.alpha = 0.5, .touchable = false}, Width, 32, bandColor);
  add<GameLabel>({.y = 6, .width = Width, .touchable = false},
                 Common::replaceString(quest->questName),
                 LabelStyle{.color = questNameColor, .size = 18, .align = TextAlign::Center});

  const int count = countOf(*quest);
  const int target = quest->targetNum;
  addBar(25, 48, count, target);
  // Follows `addBar`, which creates the label with an empty caption.
  progressText_->setText(std::to_string(count) + " / " + std::to_string(target));
  add<GameLabel>({.x = 25, .y = 84, .touchable = false}, Lang::ActivityReward(),
                 LabelStyle{.size = 16});
  rewards_ = quest->res;
  addRewards(25, 108, rewards_);

  const int counter = counterTypeOf(*quest);
  // At 5 of 5 the claim appears, at 4 of 5 a go-to. A taken quest counts -1, so it gets no claim
  // as long as its target is 0 or more.
  if (count >= target) {
    addClaim(buttonX, 96);
  } else {
    switch (counter) {
      case notYet:
        // Built disabled: there is nothing the player can do for this counter yet.
        addGoTo(buttonX, 110, Lang::Activity_TimeNotCome(), false);
        break;
      case recharge:
      case rechargeAgain:
        addGoTo(buttonX, 110, Lang::Activity_GotoCharge(), true);
        break;
      case monthCard: {
        // A card that runs out at this very second counts as ended. Only the caption depends on
        // it; where the tap leads is decided in `onDailyQuestButton`.
        const bool ended = Global::dataMgr()->player()->MonthCardTime <= Common::nowSeconds();
        addGoTo(buttonX, 110, ended ? Lang::Activity_GotoCharge() : Lang::Activity_GotoGoal(),
                true);
        break;
      }
      case getCard:
        addGoTo(buttonX, 110, Lang::Activity_GotoGetCard(), true);
        break;
      default:
        addGoTo(buttonX, 110, Lang::Activity_GotoGoal(), true);
        break;
    }
  }
  // Added next to the claim or go-to, whichever was built. It starts at 540 - 120 - 10 = 410 and
  // so ends 10 short of the main button.
  if (counter == guildRecharge) {
    rank_ = add<GameButton>({.x = buttonX - buttonWidth - 10, .y = 110, .width = buttonWidth},
                            Lang::GuildRechargeRankButton());
    rank_->on(Event::Triggered, this, &WonderfulItem::onRankButton);
  }
}

void WonderfulItem::initTimedQuest(const Ref<AcceptedQuestDB>& quest) {
  // Everything below is placed relative to the bottom edge of the description.
  const double top = addDescription(quest);
  const auto& model = *quest->Model;
  addBar(20, top + 14, quest->TargetNum, model.TargetNum);
  progressText_->setText(std::to_string(quest->TargetNum.value()) + " / " +
                         std::to_string(model.TargetNum));
  add<GameLabel>({.x = 255, .y = top + 16, .touchable = false}, Lang::ActivityReward(),
                 LabelStyle{.size = 16});
  // Kept in the member as well as drawn, since the claim later shows these same rewards in its
  // pane.
  rewards_ = bundleOf(model.RewardId);
  addRewards(340, top, rewards_);

  const int left = secondsLeft(*quest);
  // A reached target is not enough: the claim also needs time left on the quest.
  if (isComplete(*quest) && left > 0) {
    addClaim(buttonX + 20, top);
  } else if (left < 0) {
    addGoTo(buttonX, top + 10, Lang::Expired(), false);
  } else if (model.TargetType > passLevel && model.TargetType != rateTheGame) {
    addGoTo(buttonX, top + 10, Lang::Not_Complete(), false);
  } else {
    addGoTo(buttonX, top + 10, Lang::Activity_GotoGoal(), true);
  }
}

void WonderfulItem::initOther(const Ref<Object>& entry) {
  const double top = addDescription(entry);
  if (const auto event = refCast<WonderfulDB>(entry)) {
    if (event->type == Config::ActvityGameble) {
      // While free goes remain, a full bar with a caption takes the place of the count.
      if (Global::dataMgr()->player()->GambleFreeGoldTimes > 0) {
        addFullBar(20, top + 14, Lang::CurrentFree());
      } else {
        addBar(20, top + 14, event->currentNum, event->target);
        progressText_->setText(std::to_string(event->currentNum) + " / " +
                               std::to_string(event->target));
      }
    } else if (event->type == Config::ActvityArenaRank) {
      add<GameLabel>({.x = 20, .y = top + 16, .touchable = false}, Lang::ActivityReward(),
                     LabelStyle{.size = 16});
      rewards_ = event->arg;
      addRewards(110, top, rewards_);
    }
  }
  // Without a button the body ends here, with the description and whatever was added above.
  if (!hasGoTo(entry)) return;
  const auto config = refCast<WonderfulEntry>(entry)->activityConfig();
  // Without a config row the button has an empty caption but still works.
  addGoTo(buttonX, top + 10, config ? config->ButtonLabel : std::string(), true);
}

// Adds the description and returns its height, the y at which the caller places its own row. A
// description 120 high puts the bar at 134 and makes the body 170 high.
double WonderfulItem::addDescription(const Ref<Object>& entry) {
  desc_ = add<WonderfulDesc>({.x = 25, .y = 0, .width = WonderfulDesc::Width});
  desc_->init(entry);
  // Forces the layout now, so that the height read next is that of the text just set.
  desc_->validate();
  const double top = desc_->height();
  height_ = top + 50;
  return top;
}

// Builds a full bar and then shortens the fill: 3 of 4 gives 220 * 0.75 = 165. The caller writes
// the caption afterwards.
void WonderfulItem::addBar(double x, double y, int count, int target) {
  addFullBar(x, y, "");
  fraction_ = barFraction(count, target);
  fill_->setWidth(barWidth * fraction_);
}

void WonderfulItem::showDone(int target) {
  // A body without a bar has neither a fill nor a label to change.
  if (!fill_) return;
  fraction_ = 1;
  fill_->setWidth(barWidth);
  // The target stands in for the count because a store visit is claimed whatever its count: 0 / 1
  // becomes 1 / 1.
  progressText_->setText(std::to_string(target) + " / " + std::to_string(target));
}

void WonderfulItem::addFullBar(double x, double y, std::string caption) {
  fraction_ = 1;
  addChild({.x = x, .y = y, .width = barWidth, .height = barHeight, .touchable = false},
           Res::getImage("activity/blue_bar_bg"));
  // Has the size and place of its background, and is kept so that `addBar` and `showDone` can
  // change its width.
  fill_ = addChild({.x = x, .y = y, .width = barWidth, .height = barHeight, .touchable = false},
                   Res::getImage("activity/blue_bar"));
  progressText_ = add<GameLabel>(
      {.x = x, .y = y + 2, .width = barWidth, .touchable = false}, std::move(caption),
      LabelStyle{
          .color = kWhite, .size = 14, .filter = FilterType::Outline, .align = TextAlign::Center});
}

void WonderfulItem::addRewards(double x, double y, const RecordList<ResourceDB>& rewards) {
  for (const auto& reward : rewards) {
    const auto icon = add<TriggeredIcon>({.x = x, .y = y});
    icon->setScaleOff(rewardScale);
    icon->setData(reward);
    // Starting at 25, three icons stand at 25, 85 and 145.
    x += rewardStep;
  }
}

void WonderfulItem::addGoTo(double x, double y, std::string caption, bool enabled) {
  goTo_ = add<GameButton>({.x = x, .y = y, .width = buttonWidth}, std::move(caption));
  goTo_->setEnabled(enabled);
  // The handler depends on the kind of entry and not on the caption, which is display only.
  if (refCast<DailyQuestDB>(entry_)) {
    goTo_->on(Event::Triggered, this, &WonderfulItem::onDailyQuestButton);
  } else if (refCast<AcceptedQuestDB>(entry_)) {
    goTo_->on(Event::Triggered, this, &WonderfulItem::onTimedQuestButton);
  } else {
    goTo_->on(Event::Triggered, this, &WonderfulItem::onOtherButton);
  }
}

void WonderfulItem::addClaim(double x, double y) {
  claim_ = add<GameImageButton>({.x = x, .y = y});
  claim_->setUrl("quest/getreward");
  // Claim and go-to share one handler for each kind of quest, so the state at the tap decides what
  // happens and not the button that was drawn. The else branch means a timed quest, as other
  // events never get a claim.
  if (refCast<DailyQuestDB>(entry_)) {
    claim_->on(Event::Triggered, this, &WonderfulItem::onDailyQuestButton);
  } else {
    claim_->on(Event::Triggered, this, &WonderfulItem::onTimedQuestButton);
  }
}

// Asked when the body is built and again at each tap on a quest, since another body may have sent
// a claim for the same quest in between.
bool WonderfulItem::isClaimInFlight() const {
  if (const auto quest = refCast<DailyQuestDB>(entry_)) {
    return isClaiming(QuestKind::Daily, quest->id);
  }
  if (const auto quest = refCast<AcceptedQuestDB>(entry_)) {
    return isClaiming(QuestKind::Timed, quest->QuestId);
  }
  return false;
}

void WonderfulItem::setButtonsEnabled(bool enabled) {
  // A quest's body has just one of the two buttons, so the other is null.
  if (goTo_) goTo_->setEnabled(enabled);
  if (claim_) claim_->setEnabled(enabled);
}

void WonderfulItem::onDailyQuestButton() {
  const auto quest = refCast<DailyQuestDB>(entry_);
  if (isClaimInFlight()) return;
  setButtonsEnabled(false);
  const auto row = SheetDailyQuestData::findByPK(quest->id);
  // Reads the current status instead of the count drawn earlier. With no status, or with a count
  // below the target, the tap leads to the quest's goal; otherwise it goes on to claim.
  const auto status = Global::dataMgr()->getDailyActivityById(quest->id);
  if (!status || quest->targetNum > status->iVal2) {
    // Without a sheet row the counter type passed on is 0.
    Global::dataMgr()->questTargetAction(row ? row->CounterType : 0, Ids::WINDOW_WONDERFUL);
    // A target of 0 shows the claim without a status: it is the button to give back.
    setButtonsEnabled(true);
    return;
  }
  if (Global::dataMgr()->getDaliQuestIsOverdue(row)) {
    // The button tapped may be the go-to of a count reached since the body was drawn.
    Global::windowMgr()->showMsg(Lang::Activity_ActivityHasOverDue());
    setButtonsEnabled(true);
    return;
  }
  const std::string name = Common::replaceString(quest->questName);
  Global::rpc()
      ->GetDailyQuestReward(quest->id)
      .holdUntilEnd(beginClaim(QuestKind::Daily, quest->id))
      .exception(this, [this] { setButtonsEnabled(true); })
      .callback(this, [this, quest, name](int result, const RecordList<ResourceDB>& rewards) {
        // Any result other than 0 is a refusal: the button comes back and the entry stays.
        if (result != 0) return setButtonsEnabled(true);
        // On success the claim button goes for good. If the go-to sent the claim, it simply stays
        // disabled.
        disposeAndReset(claim_);
        removeAfter(GetRewardPane::show(finishText(name), rewards), quest);
      });
}

void WonderfulItem::onRankButton() {
  const auto quest = refCast<DailyQuestDB>(entry_);
  // The ranking is that of the player's guild, so a player without one gets a message instead.
  if (Global::dataMgr()->player()->GuildId.isEmpty()) {
    Global::windowMgr()->showMsg(Lang::PleaseJoinGuild());
    return;
  }
  Global::windowMgr()->popUp(make<GuildRechargeRank>(quest));
}

// The cases are tried in order: claim a finished quest or a store visit, then open the level, then
// the partner list. A store visit claims without a reached count, which is why it alone is first
// checked for still being held.
void WonderfulItem::onTimedQuestButton() {
  const auto quest = refCast<AcceptedQuestDB>(entry_);
  if (isClaimInFlight()) return;
  const auto& model = *quest->Model;
  const bool visitsStore = model.TargetType == rateTheGame;
  if (claim_) claim_->setEnabled(false);
  if (visitsStore && !isHeld(*quest)) {
    Global::windowMgr()->showMsg(Lang::Task_Close());
    return;
  }
  if (isComplete(*quest) || visitsStore) {
    // The visit is the store-page quest's deed: without a page opened it is not claimed.
    if (visitsStore && !StorePage::open(ServiceSettings::current().key("STORE_PAGE")))
      return setButtonsEnabled(true);
    setButtonsEnabled(false);
    const int questId = quest->QuestId;
    const std::string title = model.Title;
    // Copied before the send, as the answer carries only the next quest and no rewards. The pane
    // shows what the body displayed.
    const RecordList<ResourceDB> rewards = rewards_;
    Global::rpc()
        ->ComleteQuest(questId)
        .holdUntilEnd(beginClaim(QuestKind::Timed, questId))
        .exception(this, [this] { setButtonsEnabled(true); })
        .callback(this, [this, quest, questId, title, rewards](int result,
                                                               const Ref<AcceptedQuestDB>& next) {
          if (result != 0) return setButtonsEnabled(true);
          // Done and paid: the body says so, and its button stays off.
          showDone(quest->Model->TargetNum);
          const auto pane = GetRewardPane::show(finishText(title), rewards);
          // A follow-up quest takes the old one's place at once. Without one, the quest is deleted
          // now, but its entry leaves the list only after the reward pane.
          if (next) {
            Global::dataMgr()->updateQuestToAnother(questId, next);
          } else {
            Global::dataMgr()->DelAcceptedQuest(questId);
            removeAfter(pane, quest);
          }
        });
    return;
  }
  if (model.TargetType == passLevel) {
    // For a level that is still closed the player gets a message and stays here.
    if (!Global::normalMgr()->isLevelOpened(model.TargetId)) {
      if (goTo_) goTo_->setEnabled(true);
      Global::windowMgr()->showMsg(Lang::LevelNotOpen());
      return;
    }
    Global::windowMgr()->open(
        Ids::WINDOW_LEVELLAYER,
        make<LevelWindowData>(model.TargetId, LevelWindowData::PLAY_ANIMATION),
        {{Ids::WINDOW_WONDERFUL}});
    return;
  }
  // Types 1 and 9 have returned above, so an enabled go-to belongs to a target type below
  // `passLevel`.
  if (goTo_ && goTo_->isEnabled()) {
    Global::windowMgr()->open(Ids::WINDOW_PARTNERLIST, {}, {{Ids::WINDOW_WONDERFUL}});
  }
}

void WonderfulItem::onOtherButton() {
  // Sends no claim, so the button needs no lock.
  goToEvent(entry_);
}

}  // namespace pelor::ui::wonderful
