/*
 * Lists a group's activities in cells that can claim their rewards. The shared claims object goes
 * to the list as its argument, so setClaims has to come before init.
 */
#include "ui/activitygroup/ActivityGroupTypeDefault.h"

#include "engine/controls/layout/Layout.h"
#include "game/model/common/RecordLists.h"
#include "game/records/ActivityDB.h"
#include "game/records/ActivityGroupDB.h"
#include "ui/activitygroup/ActivityClaims.h"
#include "ui/activitygroup/ActivityContentCell.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor::ui::activitygroup {

void ActivityGroupTypeDefault::init(const Ref<ActivityGroupDB>& db) {
  list_ = add<GameList>({.width = 610, .height = 266});
  list_->setLayout(VerticalLayout{.gap = 0});
  list_->setSelectable(false);
  list_->setArg(claims());
  // From here on, the answer to a claim sent from an earlier pane updates its row in this list.
  if (claims()) claims()->shown = list_;
  list_->setRows<ActivityContentCell>(db ? withoutAbsent(db->Acitivitys)
                                         : RecordList<ActivityDB>());
}

}  // namespace pelor::ui::activitygroup
