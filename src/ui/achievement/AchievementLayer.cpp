/*
 * Runs the achievement window: a tabbed list whose rows can be claimed, and a foot with the
 * points, the bar and the next box. A tab tap reaches changeIndex, which rebuilds the list through
 * shownOf. A row's Claimed event and a press on the box each send one request, and only a result
 * of 0 changes the player's data and redraws. The foot follows AchievementsBoxId and
 * AchievementsPoint of the shared player record, so these must be up to date before
 * refeashAchievementPoint runs.
 */
#include "ui/achievement/AchievementLayer.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "assets/res/Res.h"
#include "engine/base/Markup.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetAchievementData.h"
#include "game/data/sheets/SheetAchievementPointData.h"
#include "game/data/sheets/SheetAchievementPropData.h"
#include "game/data/sheets/SheetDesignationData.h"
#include "game/model/DataManager.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/achievement/AchievemenetCangetProp.h"
#include "ui/achievement/AchievementCell.h"
#include "ui/achievement/AchievementPropList.h"
#include "ui/achievement/AchievementRankPane.h"
#include "ui/achievement/BoxMc.h"
#include "ui/achievement/ExpBar.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/LaceBg.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/messages/PropUpPane.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::achievement {
namespace {

constexpr double listX = 45;
constexpr double listY = 92;
constexpr double listHeight = 236;
constexpr double footY = 346;

int pointsNow() {
  return Global::dataMgr()->player()->AchievementsPoint;
}

/// What the next box asks for; past the last box, what the last one asked.
int requirementOf(int boxId) {
  if (const auto box = SheetAchievementPointData::findByPK(boxId)) return box->RequieNum;
  const auto& boxes = SheetAchievementPointData::getDatas();
  // With an empty table the answer is 0, which refeashAchievementPoint shows as a full bar and
  // never divides by.
  return boxes.empty() ? 0 : boxes.back()->RequieNum;
}

/// The designation that comes with an achievement is no reward of the bundle: its name stands on a
/// line of its own, in the colour of the row that named it. The line's names keep its size, which
/// a long title shrinks.
std::string designationLine(const SheetAchievementData& row) {
  if (row.DesignationId <= 0) return "";
  const auto designation = SheetDesignationData::findByPK(row.DesignationId);
  if (!designation) return "";
  return "<br>" + escapeMarkup(Lang::Designation() + ": ") +
         Common::setColorKeepingSize(designation->Name, AssetsPack::LABEL_PURPLE);
}

}  // namespace

std::vector<Ref<AchievementInfo>> AchievementLayer::shownOf(int type) {
  // Keeps one achievement for each trigger type, the one with the lowest id, whatever order the
  // data comes in: of 12 and 10 with the same trigger, 10 stays.
  std::map<int, Ref<AchievementInfo>> firstOfTrigger;
  for (const auto& achievement : Global::dataMgr()->getachievementsinfoByType(type)) {
    if (!achievement || !achievement->sheet()) continue;
    // The lookup inserts a null entry for a trigger type not met before, which the next line takes
    // as free.
    auto& kept = firstOfTrigger[achievement->sheet()->TriggerType];
    if (!kept || achievement->sheet()->ID < kept->sheet()->ID) kept = achievement;
  }
  std::vector<Ref<AchievementInfo>> shown;
  for (const auto& [trigger, achievement] : firstOfTrigger) shown.push_back(achievement);
  std::ranges::sort(shown, std::less{}, [](const Ref<AchievementInfo>& achievement) {
    // False sorts before true, hence the negation: a complete achievement with id 30 comes before
    // an open one with id 5.
    return std::tuple(!achievement->iscomplete(), achievement->sheet()->ID);
  });
  return shown;
}

void AchievementLayer::initialize() {
  addChild({.touchable = false}, Res::getImage("achievement/bg"));
  add<LaceBg>({.x = 30, .y = 8, .touchable = false}, 740, 40);
  addChild({.x = 300, .y = 0, .touchable = false}, Res::getImage("achievement/title"));

  const auto rank = add<GameButton>({.x = 620, .y = 46, .width = 130}, Lang::Climb_Rank());
  rank->on(Event::Triggered, this, [] { Global::windowMgr()->popUp(make<AchievementRankPane>()); });

  // The base is initialized before the tabs are moved, and after the backdrop and title are added,
  // so that what it adds comes later in the child order.
  GameWindows::initialize();
  titalTabs()->setPosition(listX, 50);

  list_ = add<GameList>(
      {.x = listX, .y = listY, .width = AchievementCell::Width, .height = listHeight});
  list_->setLayout(VerticalLayout{.gap = 10});
  list_->setSelectable(false);
  list_->on(AchievementCell::Claimed, this, &AchievementLayer::onClaim);

  points_ = add<GameLabel>({.x = listX, .y = footY, .width = 150, .touchable = false}, "",
                           LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 16, .html = true});
  bar_ = add<ExpBar>({.x = 200, .y = footY + 14});
  box_ = add<BoxMc>({.x = 520, .y = footY - 8});
  box_->on(Event::Triggered, this, &AchievementLayer::box_triggeredHandler);
  const auto bonus =
      add<GameButton>({.x = 620, .y = footY + 12, .width = 130}, Lang::AchievementPropAdd());
  bonus->on(Event::Triggered, this,
            [] { Global::windowMgr()->toopTip(make<AchievementPropList>()); });

  Global::dataMgr()->on(GameEvent::DATA_ACHIEVEMENTSPOINT, this,
                        &AchievementLayer::refeashAchievementPoint);
  // The event tells only of later changes, so the foot is filled once by hand. The label, the bar
  // and the box must all exist by now.
  refeashAchievementPoint();
  std::vector<std::string> labels;
  // The order is fixed by the data: the tab at index 0 shows type 1, the one at index 4 type 5.
  // Another tab needs a name here and a higher Tabs.
  const std::string names[Tabs] = {Lang::AchievementType1(), Lang::AchievementType2(),
                                   Lang::AchievementType3(), Lang::AchievementType4(),
                                   Lang::AchievementType5()};
  for (const auto& name : names) labels.push_back(name);
  // Set last, when list_ exists, because a tab change rebuilds the list and refeashData does
  // nothing without one.
  titalTabs()->setDataProvider(labels);
}

// True when the tab's type holds a complete achievement. It looks through all of the type, not
// just the rows that shownOf picks.
bool AchievementLayer::checkError(int index) {
  return std::ranges::any_of(Global::dataMgr()->getachievementsinfoByType(index + 1),
                             [](const Ref<AchievementInfo>& achievement) {
                               return achievement && achievement->sheet() &&
                                      achievement->iscomplete();
                             });
}

Ref<DisplayObject> AchievementLayer::getDisplay(int /*index*/) {
  return Res::getImage("hall/talent");
}

void AchievementLayer::changeIndex(int /*oldIndex*/, int nowIndex) {
  // An index outside the tabs, such as -1, leaves the selection and the list as they are.
  if (nowIndex < 0 || nowIndex >= Tabs) return;
  selected_ = nowIndex;
  refeashData();
}

void AchievementLayer::refeashData() {
  if (!list_) return;
  list_->setRows<AchievementCell>(shownOf(selected_ + 1));
}

void AchievementLayer::onClaim(Event& event) {
  const auto achievement = event.data().as<Ref<AchievementInfo>>();
  // A second claim is dropped while one is pending, even if it is for another row. The id can be
  // read below without a check because the cell sends only achievements that have a sheet row.
  if (!achievement || claiming_.isBusy()) return;
  // The achievement is the one claimed whatever the rows show by the answer.
  claiming_.hold(Global::rpc()->GetAchievementTaskReward(achievement->sheet()->ID))
      .callback(this, [this, achievement](int result) {
        GetAchievementTaskRewardCB(result, achievement);
      });
}

void AchievementLayer::GetAchievementTaskRewardCB(int result,
                                                  const Ref<AchievementInfo>& achievement) {
  // A refused claim leaves the achievement in place, so its row can be pressed again.
  if (result != 0) return;
  const std::string title =
      Common::setColorKeepingSize(achievement->sheet()->Title, AssetsPack::LABEL_YELLOW);
  GetRewardPane::show(Common::Substitute(Lang::Activity_FinishAndGet(), title) +
                          designationLine(*achievement->sheet()),
                      rewardsOf(*achievement));
  // Must come before the list is rebuilt: with this step gone, shownOf picks the next lowest id of
  // the same trigger type, and the following step takes its place.
  Global::dataMgr()->removeAchievement(achievement);
  refeashData();
}

void AchievementLayer::refeashAchievementPoint() {
  const int next = Global::dataMgr()->player()->AchievementsBoxId + 1;
  // The box gets its new id first, since the sheet() calls below ask about that box.
  box_->setAchievementPointID(next);
  const int requirement = requirementOf(next);
  const int points = pointsNow();
  // Past the last box, and for a requirement of nothing, the bar stands full.
  const bool isFull = !box_->sheet() || requirement <= 0;
  // The cast keeps the fraction: 30 points of 120 give 0.25, where integer division would give 0.
  bar_->setPercent(isFull ? 1.0 : static_cast<double>(points) / requirement);
  // Once every box is open no box needs anything: the label says so, over the points held.
  if (!box_->sheet()) {
    points_->setText(escapeMarkup(Lang::AchievementMax()) + "<br>" +
                     Common::setColorToString(
                         escapeMarkup(Lang::AchievementPointTitle()) + " " + std::to_string(points),
                         kWhite, 18));
    return;
  }
  points_->setText(escapeMarkup(Lang::AchievementTarget()) + "<br>" +
                   Common::setColorToString(
                       std::to_string(points) + "/" + std::to_string(requirement), kWhite, 18));
}

// A box that cannot be opened yet shows what the next two hold; one that can is requested from the
// server.
void AchievementLayer::box_triggeredHandler() {
  if (!box_->canGetReward()) {
    Global::windowMgr()->toopTip(make<AchievemenetCangetProp>());
    return;
  }
  if (opening_.isBusy()) return;
  // The id is taken at the press and travels with the callback, because box_ may show another box
  // by the time the answer comes.
  const int boxId = box_->achievementPointID();
  opening_.hold(Global::rpc()->OpenAchievementBox(boxId)).callback(this, [this, boxId](int result) {
    OpenAchievementBoxCB(result, boxId);
  });
}

void AchievementLayer::OpenAchievementBoxCB(int result, int boxId) {
  if (result != 0) return;
  const auto player = Global::dataMgr()->player();
  // The player record is advanced here, once for each box opened. Going from 3 to 4 makes the
  // refresh at the end show box 5.
  player->AchievementsBoxId = player->AchievementsBoxId + 1;
  RecordList<IntInt> changes;
  // A box id without a row adds no changes, and the animation below is then skipped.
  if (const auto box = SheetAchievementPointData::findByPK(boxId)) {
    for (const auto prop : SheetAchievementPropData::findByID(box->PropGroupId)) {
      const auto change = make<IntInt>();
      change->iVal1 = prop->PropId;
      change->iVal2 = prop->Value;
      changes.push_back(change);
    }
  }
  if (!changes.empty()) {
    // The bonuses rise from the top of the box that gave them, over the foot of the list.
    add<PropUpPane>({.x = box_->x() + BoxMc::Size / 2, .y = box_->y(), .touchable = false})
        ->init(changes);
  }
  // Adds the box's properties to the player's own totals; the changes gathered above serve only
  // the animation.
  player->addPropByachievementBoxId(boxId);
  refeashAchievementPoint();
}

void AchievementLayer::onDispose() {
  // Both requests are let go before the base is disposed of, since their callbacks work on this
  // window's members.
  claiming_.release();
  opening_.release();
  GameWindows::onDispose();
}

}  // namespace pelor::ui::achievement
