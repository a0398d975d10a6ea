/*
 * Draws one row of the reward table: picture, rank band, optional title and three amounts. Each
 * commit throws the old children away and builds new ones from the row, so there is no separate
 * set-up step and no widget to keep in step with the data.
 */
#include "ui/kingwar/KingCombatRankRewardCell.h"

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetDesignationData.h"
#include "game/data/sheets/SheetKingWarRewardData.h"
#include "game/model/pvp/KingCombatManager.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::kingwar {

std::string KingCombatRankRewardCell::bandText(const SheetKingWarRewardData& row) {
  // A MaxRank of 0 marks the band without an upper end and must be tested first; otherwise a
  // MinRank of 33 would read " (33~0)".
  if (row.MaxRank == 0) return Common::Substitute(Lang::Over(), row.MinRank);
  return " (" + std::to_string(row.MinRank) + "~" + std::to_string(row.MaxRank) + ")";
}

void KingCombatRankRewardCell::commitData() {
  disposeChildren();
  // Cleared along with the children, so that designation() does not hand out the label of the
  // previous row.
  designation_ = nullptr;
  setSize(Width, Height);
  const auto row = item();
  // The size is set before this exit, so a cell without a row still takes up its place.
  if (!row) return;
  addChild({.x = 4, .y = 2, .width = 48, .height = 48, .touchable = false},
           Res::getImage("kingcombat/" + std::to_string(row->Icon)));
  add<GameLabel>({.x = 58, .y = 8}, bandText(*row), LabelStyle{.color = kWhite, .size = 14});
  // An id of 0 means no title and skips the lookup; an id that the sheet lacks also adds no label.
  if (row->DesignationId != 0) {
    if (const auto title = SheetDesignationData::findByPK(row->DesignationId)) {
      designation_ = add<TitleLabel>({.x = 58, .y = 28}, Lang::Designation() + ":", title->Name,
                                     TitleLabelStyle{.size = 12});
    }
  }
  const std::pair<int, int> amounts[] = {{Enums::eResourceType_Gold, row->Gold},
                                         {Enums::eResourceType_Money, row->Money},
                                         {Enums::eResourceType_KingWarScore, row->KingMoney}};
  // The amounts stand in fixed columns at 240, 350 and 460, so they line up from row to row; a
  // zero amount is drawn too and keeps its column.
  double x = 240;
  for (const auto& [type, count] : amounts) {
    const auto amount =
        add<ResIconLabel>({.x = x, .y = 14}, ResourceAmount{.type = type, .count = count});
    amount->setIconScale(0.8);
    x += 110;
  }
}

}  // namespace pelor::ui::kingwar
