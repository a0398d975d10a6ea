/*
 * Fills a dialog with a hint and a fixed list of three `KingChampionCell` rows, which do the
 * editing and saving themselves.
 */
#include "ui/kingwar/KingChampionPane.h"

#include "engine/controls/layout/Layout.h"
#include "engine/display/Quad.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/NumberText.h"
#include "game/data/common/Substitute.h"
#include "game/model/pvp/KingCombatManager.h"
#include "game/records/Role.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/kingwar/KingChampionCell.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::kingwar {

KingChampionPane::KingChampionPane() : DialogFrame(Width, Height, Lang::Formation()) {}

KingChampionPane::~KingChampionPane() = default;

void KingChampionPane::onCreate() {
  DialogFrame::onCreate();
  add<GameLabel>({.x = 20, .y = 50, .width = Width - 40}, Lang::KingCombatFormationMsg(),
                 LabelStyle{.color = kWhite, .size = 15, .align = TextAlign::Center, .wrap = true});
  // Three rows of 100 with two gaps of 10 take 320 of the 325, so all three fit without scrolling.
  list_ = add<GameList>({.x = 20, .y = 90, .width = KingChampionCell::Width, .height = 325});
  list_->setLayout(VerticalLayout{.gap = 10});
  list_->setSelectable(false);
  // The numbers only name the rows; a cell edits the team of its position, so the order 1, 2, 3
  // keeps names and teams in step.
  list_->setRows<KingChampionCell>(std::vector<int>{1, 2, 3});
}

void KingChampionPane::onDispose() {
  list_ = nullptr;
  DialogFrame::onDispose();
}

}  // namespace pelor::ui::kingwar
