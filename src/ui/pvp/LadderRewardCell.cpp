/*
 * Draws a reward tier from its sheet row: picture, band of points and three amounts side by side.
 * `commitData` rebuilds all of it on each call, so nothing of an earlier row remains.
 */
#include "ui/pvp/LadderRewardCell.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Image.h"
#include "game/data/Enums.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetLadderRewardData.h"
#include "ui/pvp/LadderTier.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::pvp {

// A MaxScore of -1 marks the band without an upper end, and only MinScore goes into its text.
std::string LadderRewardCell::bandText(const SheetLadderRewardData& row) {
  if (row.MaxScore == -1) return Common::Substitute(Lang::Over(), row.MinScore);
  return " (" + std::to_string(row.MinScore) + "~" + std::to_string(row.MaxScore) + ")";
}

void LadderRewardCell::commitData() {
  disposeChildren();
  // Sized before the null check, so a cell without a row still has its full height.
  setSize(Width, Height);
  const auto row = item();
  if (!row) return;
  if (const auto picture = tierPicture(row->Icon); !picture.empty())
    addChild({.x = 4, .y = 2, .width = 48, .height = 48, .touchable = false},
             Res::getImage(picture));
  add<GameLabel>({.x = 58, .y = 16}, bandText(*row), LabelStyle{.color = kWhite, .size = 14});
  const std::pair<int, int> amounts[] = {{Enums::eResourceType_Gold, row->Gold},
                                         {Enums::eResourceType_Money, row->Money},
                                         {Enums::eResourceType_ArenaMoney, row->ArenaMoney}};
  // The amounts start at x 200, 292 and 384. An amount of zero is shown too, which keeps the
  // columns aligned from row to row.
  double x = 200;
  for (const auto& [type, count] : amounts) {
    const auto amount =
        add<ResIconLabel>({.x = x, .y = 14}, ResourceAmount{.type = type, .count = count});
    amount->setIconScale(0.8);
    x += 92;
  }
}

}  // namespace pelor::ui::pvp
