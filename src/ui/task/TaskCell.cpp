#include "ui/task/TaskCell.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/runtime/Application.h"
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
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/common/ResizePool.h"
#include "ui/toolkit/counters/GameTimeCtl.h"
#include "ui/toolkit/icons/IconBaseLab.h"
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
constexpr double rewardScale = 0.35;
constexpr double rewardStep = 120;

const ReturnChain backToTasks = {{WindowIds::WINDOW_TASK}};

bool isHeld(const Ref<AcceptedQuestDB>& quest) {
  const auto quests = Global::dataMgr()->quests();
  return std::ranges::find(quests, quest) != quests.end();
}

}  // namespace

void TaskCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "day_actity_bg"));
  addChild({.x = 117, .y = 12}, Res::getImage("images/day_name_bg"));
  name_ =
      add<GameLabel>({.x = 124, .y = 15, .height = 36}, "",
                     LabelStyle{.color = kWhite, .size = 18, .filter = FilterType::ThickOutline});
  description_ = add<GameLabel>({.x = 124, .y = 45}, "", LabelStyle{.color = 0x503C29, .size = 14});
  state_ =
      add<GameLabel>({.x = 597, .y = 15, .width = 70}, "",
                     LabelStyle{.filter = FilterType::ThickOutline, .align = TextAlign::Center});
}

void TaskCell::commitData() {
  const AcceptedQuestDB& quest = *item();
  if (icon_) icon_->dispose();
  icon_ =
      addChild({.x = 25, .y = 12}, Res::getImage("quest/" + std::to_string(quest.Model->Shape)));
  name_->setText(quest.Model->Title);
  description_->setText(quest.Model->Desc);
  showCountdown();
  showRewards();
  const bool claimable = isClaimable(quest);
  makeButton(claimable);
  showState(claimable);
}

void TaskCell::showCountdown() {
  const AcceptedQuestDB& quest = *item();
  if (!hasEnd(quest) || timeLeft(quest) <= 0) {
    disposeAndReset(countdown_);
    return;
  }
  if (!countdown_) {
    countdown_ = add<GameTimeCtl>({.x = 295, .y = 17}, Lang::Expired_Time(), TimeStyle::Words,
                                  TitleLabelStyle{.filterType = FilterType::Outline});
    countdown_->on(Event::Complete, this, &TaskCell::onCountdownEnd);
  }
  countdown_->setTime(timeLeft(quest));
}

void TaskCell::onCountdownEnd() {
  if (isClaimButton_) makeButton(false);
  button_->setLabel(Lang::Expired());
  button_->setEnabled(false);
}

void TaskCell::showRewards() {
  rewards_.clear();
  for (const auto row : SheetRewardData::findByID(item()->Model->RewardId)) {
    rewards_.push_back(ResourceDB::create(row->rewardType, row->RewardNum, row->RewardId));
  }
  resizePool(rewardIcons_, rewards_.size(), [this] {
    const double x = 130 + rewardStep * static_cast<double>(rewardIcons_.size());
    const auto icon = add<IconBaseLab>({.x = x, .y = 72});
    icon->setScaleOff(rewardScale);
    icon->setColor(kWhite);
    return icon;
  });
  for (std::size_t i = 0; i < rewards_.size(); ++i) rewardIcons_[i]->setData(rewards_[i]);
}

void TaskCell::makeButton(bool claimable) {
  if (!button_ || isClaimButton_ != claimable) {
    if (button_) button_->dispose();
    if (claimable) {
      const auto claim = add<GameImageButton>({.x = 572, .y = 27});
      claim->setUrl("quest/getreward");
      button_ = claim;
    } else {
      button_ = add<GameButton>({.x = 562, .y = 40, .width = 150});
    }
    isClaimButton_ = claimable;
    button_->on(Event::Triggered, this, &TaskCell::onButton);
  }
  button_->setEnabled(true);
}

void TaskCell::showState(bool claimable) {
  const AcceptedQuestDB& quest = *item();
  if (claimable) {
    state_->setText("");
    state_->setColor(AssetsPack::LABEL_GREEN);
    if (quest.QuestId == 1 || quest.QuestId == 2) {
      offerToGuide(button_, {firstClaimAction, secondClaimAction});
      if (const auto list = owner()) list->scrollToDisplayIndex(index());
    }
    return;
  }
  state_->setText(std::to_string(quest.TargetNum.value()) + "/" +
                  std::to_string(quest.Model->TargetNum));
  state_->setColor(kWhite);
  const int type = quest.Model->TargetType;
  if (isExpired(quest)) {
    button_->setLabel(Lang::Expired());
    button_->setEnabled(false);
  } else if (type > passLevel && !visitsStorePage(quest)) {
    button_->setLabel(Lang::Not_Complete());
    button_->setEnabled(false);
  } else {
    button_->setLabel(Lang::Activity_GotoGoal());
  }
}

void TaskCell::onButton() {
  const Ref<AcceptedQuestDB> quest = item();
  const int type = quest->Model->TargetType;
  const bool visitsStore = visitsStorePage(*quest);
  button_->setEnabled(false);
  if (visitsStore && !isHeld(quest)) {
    Global::windowMgr()->showMsg(Lang::Task_Close());
    return;
  }
  if (claimsOnTap(*quest)) {
    if (const auto list = owner()) {
      list->dispatch(GameEvent::GET_QUEST_REWARD,
                     QuestClaim{quest, {this, &TaskCell::enableButton}, rewards_});
    }
    const std::string storePage = ServiceSettings::current().key("STORE_PAGE");
    if (visitsStore && !storePage.empty()) Application::current().openInBrowser(storePage);
    return;
  }
  if (type == passLevel) return goToLevel();
  if (type < passLevel &&
      !Global::windowMgr()->open(WindowIds::WINDOW_PARTNERLIST, {}, backToTasks))
    enableButton();
}

void TaskCell::goToLevel() {
  const auto& quest = *item()->Model;
  const int level = quest.TargetId;
  if (Global::normalMgr()->isLevelOpened(level)) return goToMap(level);
  enableButton();
  const auto levelRow = SheetDungeonLevelData::findByPK(level);
  if (quest.GroupId != mainLine || !levelRow) {
    Global::windowMgr()->showMsg(Lang::LevelNotOpen());
    return;
  }
  const auto chapter = SheetDungeonData::findByPK(levelRow->DungeonId);
  const int requireLevel = chapter ? chapter->RequireLevel : 0;
  if (Global::dataMgr()->player()->Level < requireLevel) {
    Global::windowMgr()->showMsg(
        Common::Substitute(Lang::LevelOpenNeedPlayerLevel(), requireLevel));
    return;
  }
  goToMap(Global::normalMgr()->getMaxPassedLevelId(levelRow->Type) + 1);
}

void TaskCell::goToMap(int level) {
  const auto argument = make<LevelWindowData>(level, LevelWindowData::PLAY_ANIMATION);
  if (!Global::windowMgr()->open(WindowIds::WINDOW_LEVELLAYER, argument, backToTasks))
    enableButton();
}

void TaskCell::enableButton() {
  if (button_) button_->setEnabled(true);
}

}  // namespace pelor::ui::task
