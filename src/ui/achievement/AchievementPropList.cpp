/*
 * Fills a scrollable tooltip with the player's achievement bonuses, in two columns under a short
 * description. The totals come ready from the player record and are read once, when the pane
 * reaches the stage. It also draws the frame that AchievemenetCangetProp shares.
 */
#include "ui/achievement/AchievementPropList.h"

#include <string>
#include <vector>

#include "assets/res/Res.h"
#include "engine/controls/Control.h"
#include "engine/controls/layout/Layout.h"
#include "engine/controls/layout/LayoutGroup.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/tooltips/PropTool.h"

namespace pelor::ui::achievement {
namespace {

constexpr double areaX = 24;
constexpr double areaWidth = AchievementPropList::Width - 2 * areaX;
constexpr double columnWidth = areaWidth / 2;
constexpr double lineHeight = 24;

}  // namespace

// Call it before adding other children, so that the background lies beneath them.
void addPropsFrame(Sprite& pane) {
  using Pane = AchievementPropList;
  pane.addChild({.width = Pane::Width, .height = Pane::Height},
                Res::getScale9Image("ui/ui", "challenge_level_bg"));
  pane.add<GameLabel>({.y = 16, .width = Pane::Width}, Lang::AchievementPropAdd(),
                      LabelStyle{.color = AssetsPack::LABEL_YELLOW,
                                 .size = 18,
                                 .filter = FilterType::Outline,
                                 .align = TextAlign::Center});
}

void AchievementPropList::addToStageHandler() {
  addPropsFrame(*this);
  const auto area =
      add<ScrollContainer>({.x = areaX, .y = 48, .width = areaWidth, .height = Height - 68});
  area->setLayout(VerticalLayout{.gap = 10});
  area->content()->add<GameLabel>({.width = areaWidth}, Lang::AchievementPropDesc(),
                                  LabelStyle{.size = 14, .wrap = true});
  const auto& bonus = Global::dataMgr()->player()->achievementProp();
  std::vector<PropTool> shown;
  // The index into the totals is the property id, so it must not be renumbered; entries of zero or
  // less are left out.
  for (std::size_t id = 0; id < bonus.size(); ++id) {
    if (bonus[id] > 0) shown.emplace_back(static_cast<int>(id), bonus[id]);
  }
  // The note takes the place of the rows: the grid below then has a height of 0 and the loop adds
  // nothing.
  if (shown.empty()) {
    area->content()->add<GameLabel>(
        {.width = areaWidth}, Lang::AchievementPropNone(),
        LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 16, .wrap = true});
  }
  // The height rounds up to whole rows, so that the last one counts when half filled: five
  // properties need three rows, 72 in all.
  const auto grid = area->content()->add<Control>(
      {.width = areaWidth, .height = lineHeight * static_cast<double>((shown.size() + 1) / 2)});
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // The fourth property has i = 3 and goes to the second column of the second row, at x 186, y
    // 24.
    grid->add<TitleLabel>({.x = columnWidth * static_cast<double>(i % 2),
                           .y = lineHeight * static_cast<double>(i / 2)},
                          shown[i].porpName() + ":", "+" + std::to_string(shown[i].porpValue()));
  }
  ScaleDisplayObjectAnimatable::addToStageHandler();
}

}  // namespace pelor::ui::achievement
