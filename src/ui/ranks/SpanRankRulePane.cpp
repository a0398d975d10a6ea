/*
 * Turns the ranking's score table into numbered lines of text and shows them in a scrolling label.
 * The text is made once, when the pane is created, so a later change of the table doesn't reach an
 * open pane.
 */
#include "ui/ranks/SpanRankRulePane.h"

#include <cstdint>

#include "engine/controls/scroll/ScrollContainer.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/model/activities/ActivityManager.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::ranks {
namespace {

constexpr double areaX = 40;
constexpr double areaY = 44;
// 560 - 2 * 40 = 480 wide, and below it 350 - 44 - 24 = 282 high.
constexpr double textWidth = SpanRankRulePane::Width - 2 * areaX;
constexpr double areaHeight = SpanRankRulePane::Height - areaY - 24;

}  // namespace

// Text names count from 1 and kinds from 0, so kind 0 reads `SpankRankRule1`. The sum is made in
// 64 bits, so the largest kind can't overflow.
std::string spanRankRules(const RecordList<IntInt>& scores) {
  std::string text;
  int written = 0;
  for (const auto& score : scores) {
    if (!score || score->iVal2 == 0) continue;
    const std::string rule =
        Lang::textByName("SpankRankRule" + std::to_string(std::int64_t{score->iVal1.value()} + 1));
    // A kind that this client has no words for.
    if (rule.empty()) continue;
    // The number rises only here, after the skips: if the second of three kinds gives 0 points,
    // the third is numbered 2.
    text += std::to_string(++written) + "." + Common::Substitute(rule, score->iVal2.value()) + "\n";
  }
  return text;
}

SpanRankRulePane::SpanRankRulePane() : DialogFrame(Width, Height, Lang::SpankRankRuleTitle()) {}

SpanRankRulePane::~SpanRankRulePane() = default;

void SpanRankRulePane::onCreate() {
  DialogFrame::onCreate();
  area_ = add<ScrollContainer>({.x = areaX, .y = areaY, .width = textWidth, .height = areaHeight});
  body_ = area_->content()->add<GameLabel>({.width = textWidth},
                                           spanRankRules(Global::activityMgr()->spanRankGetScore()),
                                           LabelStyle{.size = 16, .leading = 5, .wrap = true});
  body_->validate();
}

}  // namespace pelor::ui::ranks
