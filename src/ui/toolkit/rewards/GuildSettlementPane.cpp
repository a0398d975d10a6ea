/*
 * Fills one scroll area with a guild dungeon's outcome. The first time the pane comes on stage it
 * builds the empty area and then sends the request, whose reply goes on to `showResult`. That
 * method clears the area and lays everything out from the top down with a running `y`: the spoils
 * line and its icons, the progress line, the heading band, then one row for each ranked member.
 * Each part moves `y` on by its own height, so their order in the code is their order on screen.
 */
#include "ui/toolkit/rewards/GuildSettlementPane.h"

#include <fmt/core.h>

#include "engine/base/Markup.h"
#include "engine/controls/layout/LayoutGroup.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/display/Quad.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/records/ItemDB.h"
#include "game/records/PlayerDamageDB.h"
#include "game/records/PlayerLevelDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {
namespace {

constexpr double areaX = 20;
/// Below the close button, which hangs 52 down from the panel's top at its right corner.
constexpr double areaY = 56;
constexpr double areaWidth = GuildSettlementPane::Width - 2 * areaX;
constexpr double areaHeight = GuildSettlementPane::Height - areaY - 5;
// Ten icons 50 apart take 500, which fits the area's width of 565 - 40 = 525.
constexpr int iconsARow = 10;
constexpr double iconStep = 50;
constexpr double rowHeight = 40;
constexpr Rgb gold = 0xFFDE00;
constexpr Rgb band = 0xA90000;

}  // namespace

GuildSettlementPane::GuildSettlementPane(int guildDungeonId)
    : DialogFrame(Width, Height, Lang::Level_Count(),
                  {.plateWidth = 200, .plateHeight = 30, .titleY = 8}),
      dungeonId_(guildDungeonId) {}

GuildSettlementPane::~GuildSettlementPane() = default;

void GuildSettlementPane::onAddedToStage() {
  DialogFrame::onAddedToStage();
  // Coming on stage again neither adds a second area nor asks again, as the exchange yields true
  // from the second time on.
  if (std::exchange(isBuilt_, true)) return;
  build();
  Global::rpc()
      ->RequestGuildCombatResult(dungeonId_)
      .callback(this, [this](int result, int progress, RecordList<ItemDB> spoils,
                             RecordList<PlayerDamageDB> ranking) {
        showResult(result, progress, spoils, ranking);
      });
}

void GuildSettlementPane::build() {
  area_ = add<ScrollContainer>({.x = areaX, .y = areaY, .width = areaWidth, .height = areaHeight});
}

void GuildSettlementPane::showResult(int /*result*/, int progress, const RecordList<ItemDB>& spoils,
                                     const RecordList<PlayerDamageDB>& ranking) {
  // `area_` stays null until the pane has first been on stage, so a result handed over before that
  // is dropped.
  if (isDisposed() || !area_) return;
  const auto& content = area_->content();
  // Emptying the content first lets a later result replace the earlier one instead of being drawn
  // over it.
  content->disposeChildren();
  double y = 0;
  // Adds a line at `y` with a gold head, and moves `y` below it. Both texts are escaped because
  // the label reads markup, and only the colour tags may act as such. A `width` of 0 means no
  // wrapping.
  const auto line = [&](const std::string& head, const std::string& rest, double width = 0) {
    const auto label = content->add<GameLabel>(
        {.y = y}, Common::setColorToString(escapeMarkup(head), gold, 16) + escapeMarkup(rest),
        LabelStyle{.color = kWhite, .size = 16, .html = true, .wrap = width > 0});
    if (width > 0) label->setWidth(width);
    // The height is read right after this, and `y` must follow the laid out text, which may have
    // wrapped.
    label->validate();
    y += label->height() + 8;
  };
  line(Lang::Spoils(), Lang::Guild_Tip1());
  for (std::size_t i = 0; i < spoils.size(); ++i) {
    const double x = static_cast<double>(i % iconsARow) * iconStep;
    const double row = static_cast<double>(i / iconsARow) * iconStep;
    content->addChild({.x = x, .y = y + row}, IconBase::of(spoils[i], 0.5));
  }
  // Twelve spoils make 11 / 10 + 1 = 2 rows, so 100. With none, the unsigned `size() - 1` would
  // wrap round to a huge number, hence the check.
  if (!spoils.empty()) y += static_cast<double>((spoils.size() - 1) / iconsARow + 1) * iconStep;
  line(Lang::Level_Process(), Common::Substitute(Lang::Guild_Tip2(), progress), Width - 60);

  // The band is 2 + 40 + 2 = 44 high; the step of 52 after it leaves 8 free.
  content->add<Quad>({.y = y}, areaWidth, 2, band);
  content->add<Quad>({.y = y + 2, .alpha = 0.6}, areaWidth, 40, band);
  content->add<Quad>({.y = y + 42}, areaWidth, 2, band);
  content->add<GameLabel>({.y = y + 11, .width = areaWidth}, Lang::Injury_List(),
                          LabelStyle{.color = gold, .size = 18, .align = TextAlign::Center});
  y += 52;
  content->add<GameLabel>({.y = y}, Lang::Guild_Settle_Tip(),
                          LabelStyle{.color = gold, .size = 16});
  y += 30;
  // The server's list may hold absent entries, and an entry may come without its member: the
  // first leave no row, the second a row without a name.
  int rank = 0;
  for (const auto& entry : ranking) {
    if (!entry) continue;
    // The old value of `rank` places the row and the raised one is printed: the first present
    // entry stands at `y` as 1, the second 40 lower as 2.
    const double rowY = y + static_cast<double>(rank++) * rowHeight;
    const LabelStyle style{.color = kWhite, .size = 16};
    const std::string name = entry->player ? entry->player->playerName() : std::string();
    // "1. S1.Wren": a blank after the rank, so that it does not read as part of the server prefix.
    const std::string line = fmt::format("{}.{}{}", rank, name.empty() ? "" : " ", name);
    content->add<GameLabel>({.x = 10, .y = rowY}, line, style);
    content->add<GameLabel>({.x = 260, .y = rowY},
                            fmt::format("({}{})", Lang::Injury(), entry->damage.value()), style);
  }
}

}  // namespace pelor
