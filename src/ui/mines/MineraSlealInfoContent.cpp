/*
 * Shows a mine's number of slaves and their bonus in two labels, with up to four countdown lines
 * below. showMine sets the two totals from the mine, while onFrame rewrites the lines against the
 * clock. Both dereference mineralDd() untested, so they may run only while a mine is set. The line
 * labels live in lines_, which grows and shrinks with the slaves found in each pass.
 */
#include "ui/mines/MineraSlealInfoContent.h"

#include "engine/base/Markup.h"
#include "engine/base/Numbers.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/common/TimeText.h"
#include "game/records/MineralResDB.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/StealPlayerMineralInfoDB.h"
#include "ui/mines/MineFacts.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"

namespace pelor::ui::mines {
namespace {

constexpr int textSize = 18;
constexpr int lineSize = 16;
constexpr double firstLine = 90;
constexpr double lineStep = 40;
constexpr int slaveBonus = 10;
constexpr Rgb nameColor = 0x00FF00;
/// Lines below the tab's foot would be drawn over the tabs.
constexpr std::size_t maxLines = 4;

}  // namespace

MineraSlealInfoContent::~MineraSlealInfoContent() = default;

// The name passes through quoteMarkup before it is coloured, because the label reads the finished
// line as html.
std::string MineraSlealInfoContent::lineOf(const std::string& name, int secondsLeft) {
  return Common::Substitute(
      Lang::Mineral_LastSlaveTime(),
      Common::setColorToString(quoteMarkup(name), nameColor, lineSize),
      Common::setColorToString(Common::formatTime(secondsLeft), kWhite, lineSize));
}

void MineraSlealInfoContent::onCreate() {
  MineralPaneContent::onCreate();
  count_ = add<TitleLabel>({.x = 20, .y = 10}, Lang::Mineral_CountOfSlave(), "",
                           TitleLabelStyle{.size = textSize});
  bonus_ = add<TitleLabel>({.x = 20, .y = 45}, Lang::Mineral_GainTitle(), "",
                           TitleLabelStyle{.size = textSize});
}

void MineraSlealInfoContent::showMine() {
  const int slaves = slaveCount(*mineralDd());
  count_->setValue(slaves);
  // Three slaves give 10 * 3, shown as "30%".
  bonus_->setValue(std::to_string(wrappingMultiply(slaveBonus, slaves)) + "%");
}

void MineraSlealInfoContent::onFrame() {
  const auto& slaves = mineralDd()->SlavePlayer;
  const int now = nowSeconds();
  std::size_t shown = 0;
  for (const auto& slave : slaves) {
    if (!slave) continue;
    if (shown == maxLines) break;
    // Labels are made on first need and then reused, at y 90, 130, 170 and 210.
    if (shown == lines_.size()) {
      lines_.push_back(add<GameLabel>(
          {.x = 20, .y = firstLine + lineStep * static_cast<double>(shown), .width = Width - 40},
          "", LabelStyle{.color = kWhite, .size = lineSize, .html = true}));
    }
    const std::string name = slave->PlayerInfo ? std::string(slave->PlayerInfo->Name) : "";
    lines_[shown]->setText(lineOf(name, wrappingSubtract(slave->EndTime.value(), now)));
    ++shown;
  }
  // Surplus labels go from the end, so that each one left still matches its index and its height
  // on the pane.
  while (lines_.size() > shown) {
    lines_.back()->dispose();
    lines_.pop_back();
  }
}

}  // namespace pelor::ui::mines
