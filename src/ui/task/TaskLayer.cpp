/*
 * Lists the player's open quests and carries out the claims their cells send. The rows are chosen
 * and sorted once when the window is set up; after that, each successful claim changes just its
 * own row. A claim goes to the server, and the answer gives the button back, shows the rewards,
 * updates the player's quest records and then replaces or removes the row. One claim runs at a
 * time, and a label takes the list's place when no quest is left.
 */
#include "ui/task/TaskLayer.h"

#include <algorithm>
#include <tuple>

#include "engine/controls/layout/Layout.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetQuestData.h"
#include "game/model/DataManager.h"
#include "game/records/AcceptedQuestDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/task/QuestClaim.h"
#include "ui/task/QuestTimes.h"
#include "ui/task/TaskCell.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::task {
namespace {

RecordList<AcceptedQuestDB> shownQuests() {
  RecordList<AcceptedQuestDB> shown;
  for (const auto& quest : Global::dataMgr()->quests()) {
    if (Global::dataMgr()->isQuestOpened(quest) && !visitsStorePage(*quest) && !hasEnd(*quest)) {
      shown.push_back(quest);
    }
  }
  // Those that end soon go last, finished ones first, and later quest lines before earlier ones.
  std::ranges::stable_sort(shown, std::less{}, [](const Ref<AcceptedQuestDB>& quest) {
    // False sorts before true, hence the negated completion to put finished quests first. Group 3
    // becomes -3 and so comes before group 1 at -1. Quests with equal keys keep the order of the
    // player's list.
    return std::tuple(isEnding(*quest), !quest->questIsComplete(), -quest->Model->GroupId);
  });
  return shown;
}

}  // namespace

// Searches by id at the time of the answer, since rows may have moved since the tap; -1 means the
// quest is not listed.
int TaskLayer::placeOf(int questId) const {
  const ListCollection& items = list_->dataProvider();
  for (int place = 0; place < items.length(); ++place) {
    if (items.at<AcceptedQuestDB>(place)->QuestId == questId) return place;
  }
  return -1;
}

void TaskLayer::initialize() {
  list_ = add<GameList>({.x = 30, .y = 20, .width = 730, .height = 330});
  list_->setLayout(VerticalLayout{.gap = 6});
  list_->setSelectable(false);
  list_->setRows<TaskCell>(shownQuests());
  list_->on(GameEvent::GET_QUEST_REWARD, this, &TaskLayer::onClaim);
  sayIfNoneLeft();
}

void TaskLayer::sayIfNoneLeft() {
  // The label is made at most once, and only for an empty list.
  if (noneLeft_ || list_->dataProvider().length() > 0) return;
  noneLeft_ =
      add<GameLabel>({.x = 30, .y = 140, .width = 730, .touchable = false}, Lang::Task_NoneLeft(),
                     LabelStyle{.size = 22, .align = TextAlign::Center});
}

void TaskLayer::onClaim(Event& event) {
  const auto claim = event.data().as<QuestClaim>();
  // A claim refused here sends nothing, but the cell has already disabled its button, so it must
  // be given back.
  if (!claimsOnTap(*claim.quest) || claiming_.isBusy()) {
    claim.enable();
    return;
  }
  claiming_.hold(Global::rpc()->ComleteQuest(claim.quest->QuestId))
      .exception(this, [claim] { claim.enable(); })
      .callback(this, [this, claim](int result, const Ref<AcceptedQuestDB>& next) {
        claim.enable();
        // Any result but 0 leaves the records and the list as they were, and no reward is shown.
        if (result != 0) return;
        const std::string title =
            Common::setColorKeepingSize(claim.quest->Model->Title, AssetsPack::LABEL_YELLOW);
        GetRewardPane::show(Common::Substitute(Lang::Activity_FinishAndGet(), title),
                            claim.rewards);
        const int questId = claim.quest->QuestId;
        if (next) {
          Global::dataMgr()->updateQuestToAnother(questId, next);
        } else {
          Global::dataMgr()->DelAcceptedQuest(questId);
        }
        // The row still shows the finished quest, so it is looked up by the old id and not by that
        // of the next one.
        const int place = placeOf(questId);
        if (place < 0) return;
        // A next quest that our sheet lacks has nothing to show.
        if (next && next->Model) {
          // The next quest takes over the same row without a new sort, so the other rows stay in
          // place.
          list_->dataProvider().setItemAt(next, place);
        } else {
          list_->dataProvider().removeItemAt(place);
          sayIfNoneLeft();
        }
      });
}

void TaskLayer::onDispose() {
  claiming_.release();
  GameWindows::onDispose();
}

}  // namespace pelor::ui::task
