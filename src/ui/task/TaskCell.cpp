/*
 * Fills one quest row and carries out the tap on its button. Each commit redraws the row from the
 * current quest and decides once whether it can be claimed, which settles both the kind of button
 * and its state. A tap disables the button, then hands a claim to the list, travels to the quest's
 * level or opens the partner list. Ways that fail or get an answer from the list give the button
 * back through enableButton.
 */
#include "ui/task/TaskCell.h"

#include <algorithm>

#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetDungeonData.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetQuestData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/model/DataManager.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/AcceptedQuestDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/services/ServiceSettings.h"
#include "ui/task/QuestClaim.h"
#include "ui/task/QuestTimes.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/common/StorePage.h"
#include "ui/toolkit/counters/GameTimeCtl.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::task {
namespace {

constexpr int passLevel = 1;
constexpr int mainLine = 1;
/// The guide's actions that point at the claim button of the first or second quest.
constexpr int firstClaimAction = 44;
constexpr int secondClaimAction = 60;

const ReturnChain backToTasks = {{WindowIds::WINDOW_TASK}};

// Looks in the player's present quest list, as a quest may have left it while the cell still shows
// it.
bool isHeld(const Ref<AcceptedQuestDB>& quest) {
  const auto quests = Global::dataMgr()->quests();
  return std::ranges::find(quests, quest) != quests.end();
}

}  // namespace

void TaskCell::commitData() {
  const AcceptedQuestDB& quest = *item();
  showPicture("quest/" + std::to_string(quest.Model->Shape));
  showTexts(quest.Model->Title, quest.Model->Desc);
  showCountdown();
  showRewards();
  const bool claimable = isClaimable(quest);
  // The button must exist before showState, which sets its label and enabled state.
  makeButton(claimable);
  showState(claimable);
}

void TaskCell::showCountdown() {
  const AcceptedQuestDB& quest = *item();
  // The cell may have shown a timed quest before, so an old countdown is removed when this quest
  // has no end or no time left.
  if (!hasEnd(quest) || timeLeft(quest) <= 0) {
    disposeAndReset(countdown_);
    return;
  }
  if (!countdown_) {
    countdown_ = add<GameTimeCtl>({.x = 295, .y = 17}, Lang::Expired_Time(), TimeStyle::Words,
                                  TitleLabelStyle{.filterType = FilterType::Outline});
    // The countdown is kept between commits and only gets a new time, so the handler is attached
    // once per countdown.
    countdown_->on(Event::Complete, this, &TaskCell::onCountdownEnd);
  }
  countdown_->setTime(timeLeft(quest));
}

void TaskCell::onCountdownEnd() {
  // An expired quest can't be claimed, so the claim button is exchanged for a plain one. button()
  // is asked again afterwards to reach the new one.
  if (isClaimButton()) makeButton(false);
  button()->setLabel(Lang::Expired());
  button()->setEnabled(false);
}

void TaskCell::showRewards() {
  // The list is kept after the icons are drawn, because a claim passes it on for the reward
  // window.
  rewards_.clear();
  for (const auto row : SheetRewardData::findByID(item()->Model->RewardId)) {
    rewards_.push_back(ResourceDB::create(row->rewardType, row->RewardNum, row->RewardId));
  }
  showRewardIcons(rewards_);
}

void TaskCell::showState(bool claimable) {
  const AcceptedQuestDB& quest = *item();
  if (claimable) {
    count()->setText("");
    count()->setColor(AssetsPack::LABEL_GREEN);
    if (quest.QuestId == 1 || quest.QuestId == 2) {
      offerToGuide(button(), {firstClaimAction, secondClaimAction});
      // Brings the row into view, so that the guide points at a visible button.
      if (const auto list = owner()) list->scrollToDisplayIndex(index());
    }
    return;
  }
  count()->setText(std::to_string(quest.TargetNum.value()) + "/" +
                   std::to_string(quest.Model->TargetNum));
  count()->setColor(kWhite);
  const int type = quest.Model->TargetType;
  // Expiry is tested first, as a complete but expired quest also gets here and must not offer a
  // way to its goal. Of the rest, an unfinished quest of type 5 gets a disabled button, while type
  // 1 and the store-page quest keep an active one.
  if (isExpired(quest)) {
    button()->setLabel(Lang::Expired());
    button()->setEnabled(false);
  } else if (type > passLevel && !visitsStorePage(quest)) {
    button()->setLabel(Lang::Not_Complete());
    button()->setEnabled(false);
  } else {
    button()->setLabel(Lang::Activity_GotoGoal());
  }
}

void TaskCell::onButton() {
  const Ref<AcceptedQuestDB> quest = item();
  const int type = quest->Model->TargetType;
  const bool visitsStore = visitsStorePage(*quest);
  // Disabled at once, so a second tap can't send the same claim or open a second window. Each way
  // out below that lets the player try again has to enable it.
  button()->setEnabled(false);
  // The quest is no longer the player's, so the store is not opened and the button stays disabled.
  if (visitsStore && !isHeld(quest)) {
    Global::windowMgr()->showMsg(Lang::Task_Close());
    return;
  }
  if (claimsOnTap(*quest)) {
    // The visit is the store-page quest's deed: without a page opened it is not claimed.
    if (visitsStore && !StorePage::open(ServiceSettings::current().key("STORE_PAGE")))
      return enableButton();
    if (const auto list = owner()) {
      list->dispatch(GameEvent::GET_QUEST_REWARD,
                     QuestClaim{quest, {this, &TaskCell::enableButton}, rewards_});
    }
    return;
  }
  // Types above passLevel don't get past this point usefully: they are claimed above or their
  // button is disabled. What remains is a level to pass, or a lower type that leads to the partner
  // list.
  if (type == passLevel) return goToLevel();
  if (type < passLevel &&
      !Global::windowMgr()->open(WindowIds::WINDOW_PARTNERLIST, {}, backToTasks))
    enableButton();
}

void TaskCell::goToLevel() {
  const auto& quest = *item()->Model;
  const int level = quest.TargetId;
  if (Global::normalMgr()->isLevelOpened(level)) return goToMap(level);
  // The target is still closed and the tap may end in a message, so the button is given back
  // first.
  enableButton();
  const auto levelRow = SheetDungeonLevelData::findByPK(level);
  // Only a main-line quest with a known level goes on to look for a nearer level; others just get
  // the message.
  if (quest.GroupId != mainLine || !levelRow) {
    Global::windowMgr()->showMsg(Lang::LevelNotOpen());
    return;
  }
  const auto chapter = SheetDungeonData::findByPK(levelRow->DungeonId);
  // A chapter missing from the sheet asks for no player level.
  const int requireLevel = chapter ? chapter->RequireLevel : 0;
  if (Global::dataMgr()->player()->Level < requireLevel) {
    Global::windowMgr()->showMsg(
        Common::Substitute(Lang::LevelOpenNeedPlayerLevel(), requireLevel));
    return;
  }
  // Leads to the level after the highest passed of the same type instead of the closed target:
  // with 12 passed, 13 opens.
  goToMap(Global::normalMgr()->getMaxPassedLevelId(levelRow->Type) + 1);
}

void TaskCell::goToMap(int level) {
  const auto argument = make<LevelWindowData>(level, LevelWindowData::PLAY_ANIMATION);
  // The button is given back only if the window did not open.
  if (!Global::windowMgr()->open(WindowIds::WINDOW_LEVELLAYER, argument, backToTasks))
    enableButton();
}

void TaskCell::enableButton() {
  // The list may call this when the server answers, by which time the cell may have no button.
  if (button()) button()->setEnabled(true);
}

}  // namespace pelor::ui::task
