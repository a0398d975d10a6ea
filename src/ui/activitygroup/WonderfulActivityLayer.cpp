/*
 * Fills the window from the activity manager's groups. `refresh` runs once at the start and again
 * at each `UPDATA_WONDERFUL_ACTIVITY_DATA`: it hands the groups to the column and settles which
 * row is selected. A change of selection leads to `showSelected`, which builds the pane for the
 * group's type and writes its description and end; with no group left, `clearSelected` blanks
 * them. One claims object belongs to the window and is handed to each pane, so it outlives the
 * panes that come and go.
 */
#include "ui/activitygroup/WonderfulActivityLayer.h"

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Image.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/sheets/SheetActivityGroupData.h"
#include "game/model/activities/ActivityManager.h"
#include "game/records/ActivityGroupDB.h"
#include "ui/activitygroup/ActivityClaims.h"
#include "ui/activitygroup/ActivityGroupCell.h"
#include "ui/activitygroup/ActivityGroupTypeAddDungeon.h"
#include "ui/activitygroup/ActivityGroupTypeDefault.h"
#include "ui/activitygroup/ActivityGroupTypeRechargeReturn.h"
#include "ui/activitygroup/ActivityGroupTypeVipLevelReward.h"
#include "ui/toolkit/counters/GameTimeCtl.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor::ui::activitygroup {
namespace {

constexpr Rgb purseColor = 0xE5BD7C;
constexpr Rgb endColor = 0xE9B500;
/// The frame's inside begins where the background does; the layout's places count from above it.
constexpr double insideTop = 37;
// Negative, 11 - 37 = -26: the purse stands above the background, whose top is at 0.
constexpr double purseY = 11 - insideTop;

// Null for a group without its sheet row and for a type not listed here. The holder then stays
// empty, while the description and the end are still written.
Ref<ActivityGroupTypePane> paneFor(const ActivityGroupDB& group) {
  if (!group.Model) return nullptr;
  switch (group.Model->Type) {
    case Enums::ActivityGroupType_Default:
    case Enums::ActivityGroupType_ConinueLogin:
    case Enums::ActivityGroupType_RechargeLogin:
    case Enums::ActivityGroupType_FirstRecharge:
    case Enums::ActivityGroupType_InviteCode:
      return make<ActivityGroupTypeDefault>();
    case Enums::ActivityGroupType_RechargeReturn:
      return make<ActivityGroupTypeRechargeReturn>();
    case Enums::ActivityGroupType_VipLevelReward:
      return make<ActivityGroupTypeVipLevelReward>();
    case Enums::ActivityGroupType_AddDungeon:
      return make<ActivityGroupTypeAddDungeon>();
    default:
      return nullptr;
  }
}

}  // namespace

void WonderfulActivityLayer::initialize() {
  // Made first, since the refresh at the end may already build a pane that takes it.
  claims_ = make<ActivityClaims>();
  if (const auto background = Res::getPackImage("ui/main", "wonderful_activity _bg"))
    addChild({.y = 0}, background);
  const auto purse = [this](int type, double x) {
    add<ResIconLabel>({.x = x, .y = purseY}, ResourceAmount{.type = type, .color = purseColor})
        ->addEventHandler();
  };
  purse(Enums::eResourceType_Gold, 170);
  purse(Enums::eResourceType_Money, 20);

  end_ = add<GameTimeCtl>({.x = 180, .y = 49 - insideTop}, "", TimeStyle::Words,
                          TitleLabelStyle{.titleColor = endColor, .valueColor = endColor});
  description_ = add<TitleLabel>({.x = 180, .y = 87 - insideTop}, Lang::ActivityGroup_Note(), "",
                                 TitleLabelStyle{.valueWidth = 500});

  groups_ = add<GameList>({.x = 10, .y = 44 - insideTop, .width = 161, .height = 351});
  groups_->setLayout(VerticalLayout{.gap = 3});
  groups_->setItemRendererType<ActivityGroupCell>();
  // Heard before the first refresh, because the row selected there gets its pane through this
  // event.
  groups_->on(Event::Change, this, &WonderfulActivityLayer::showSelected);

  Global::activityMgr()->on(GameEvent::UPDATA_WONDERFUL_ACTIVITY_DATA, this,
                            &WonderfulActivityLayer::refresh);
  // The event tells only of later changes, so the groups already held are drawn here.
  refresh();
}

void WonderfulActivityLayer::onDispose() {
  claims_->claiming.release();
  GameWindows::onDispose();
}

void WonderfulActivityLayer::refresh() {
  RecordList<ActivityGroupDB> shown;
  int firstClaimable = -1;
  for (const auto& group : Global::activityMgr()->wonderfulGroups()) {
    if (!group) continue;
    // Counted in `shown`, not in the manager's list, as null groups are left out: for null, A, B
    // with only B claimable it is 1, B's row in the column.
    if (firstClaimable < 0 && group->canGetReward) firstClaimable = static_cast<int>(shown.size());
    shown.push_back(group);
  }
  const int rows = static_cast<int>(shown.size());
  if (rows == 0) clearSelected();
  // Keeps the selection where it is; a fresh list would drop it. One beyond the end goes.
  groups_->dataProvider().assign(shown);
  groups_->updateAllItems();
  // No row is selected at the first refresh, or once the selected one lay beyond the new end: with
  // the last of five rows selected and one gone, the choice is made afresh, a claimable group
  // before the first.
  if (groups_->selectedIndex() < 0) {
    groups_->setSelectedIndex(firstClaimable >= 0 ? firstClaimable : 0);
  } else if (rows < shownRows_) {
    // The same index sends no change: show the group that has moved up into it.
    showSelected();
  }
  // Written last, as the comparison above needs the count of the refresh before. A count that is
  // equal or has grown leaves the pane as it was built.
  shownRows_ = rows;
}

void WonderfulActivityLayer::showSelected() {
  groups_->updateAllItems();
  const auto group = groups_->selected<ActivityGroupDB>();
  // Without a selected group what is on show stays; blanking it is left to `clearSelected`.
  if (!group) return;
  if (!holder_) {
    holder_ = add<Sprite>({.x = 176, .y = 128 - insideTop});
  } else {
    holder_->disposeChildren();
  }
  if (const auto pane = paneFor(*group)) {
    pane->setClaims(claims_);
    holder_->addChild(pane);
    // By the time the pane gets its group it has its claims and hangs in the holder, so its
    // drawing can count on both.
    pane->init(group);
  }
  description_->setValue(group->Model ? group->Model->Desc : "");
  showEnd(*group);
}

void WonderfulActivityLayer::clearSelected() {
  // The last group has gone: nothing of it stays on show, nor claimable.
  if (holder_) holder_->disposeChildren();
  description_->setValue("");
  end_->stop();
  end_->setText("");
  end_->timeLab()->setValue("");
}

void WonderfulActivityLayer::showEnd(const ActivityGroupDB& group) {
  // The count of the group shown before ends first: two of the three cases below set no time, and
  // it would run on beside their text.
  end_->stop();
  end_->timeLab()->setValue("");
  // Zero means no end and is tested before the clock, against which it would count as ended.
  if (group.ExpireTime == 0) return end_->setText(Lang::ActivityGroup_Forever());
  const double now = Common::nowSeconds();
  if (group.ExpireTime > now) {
    end_->setText(Lang::ActivityGroup_EndsIn());
    // Takes the seconds left, not the moment of the end: an end at 1000 seen at 940 gives 60.
    return end_->setTime(group.ExpireTime - now);
  }
  end_->setText(Lang::ActivityGroup_Ended());
}

}  // namespace pelor::ui::activitygroup
