/*
 * Lays out the reward rules from top to bottom: intro text, heading, two column titles and the
 * list of `LadderRewardCell` rows. The intro's height depends on its text, so all that follows is
 * placed from its measured height, and the list takes what is left of the pane.
 */
#include "ui/pvp/LadderRewardPane.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Image.h"
#include "game/data/Enums.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetLadderRewardData.h"
#include "ui/pvp/LadderRewardCell.h"
#include "ui/pvp/LadderTier.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::pvp {
namespace {

constexpr double paneWidth = 560;
constexpr double paneHeight = 410;
constexpr int closeGuideAction = 135;

}  // namespace

LadderRewardPane::LadderRewardPane() : DialogFrame(paneWidth, paneHeight, Lang::Bonus_Desc()) {}

LadderRewardPane::~LadderRewardPane() = default;

void LadderRewardPane::onCreate() {
  DialogFrame::onCreate();
  offerToGuide(closeButton(), {closeGuideAction});
  const auto intro = add<GameLabel>({.x = 40, .y = 44, .width = paneWidth - 80},
                                    Lang::Bonus_Desc1(), LabelStyle{.size = 14, .wrap = true});
  // The wrapped height is read on the next line, so the label must be laid out now. With a height
  // of 40, `bandY` is 92 and the list starts at 142 with a height of 252.
  intro->validate();
  const double bandY = 44 + intro->height() + 8;
  add<GameLabel>(
      {.x = 0, .y = bandY, .width = paneWidth}, Lang::Bonus_Rules(),
      LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 16, .align = TextAlign::Center});
  add<GameLabel>({.x = 44, .y = bandY + 26}, Lang::Rank(), LabelStyle{.size = 14});
  // 240 is the list's x of 40 plus the 200 at which a cell starts its amounts; the two must move
  // together.
  add<GameLabel>({.x = 240, .y = bandY + 26}, Lang::Bonus1(), LabelStyle{.size = 14});
  std::vector<Row<SheetLadderRewardData>> rows;
  // Copied so that the order can be turned round without touching the sheet. Showing the highest
  // tier first relies on the sheet running from the lowest up.
  for (const auto row : SheetLadderRewardData::getDatas()) rows.push_back(row);
  std::ranges::reverse(rows);
  const double listY = bandY + 50;
  list_ = add<GameList>(
      {.x = 40, .y = listY, .width = LadderRewardCell::Width, .height = paneHeight - listY - 16});
  list_->setLayout(VerticalLayout{.gap = 2});
  list_->setSelectable(false);
  list_->setRows<LadderRewardCell>(rows);
}

}  // namespace pelor::ui::pvp
