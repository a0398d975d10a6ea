#include "ui/toolkit/tooltips/GuildMercenaryToopTip.h"

#include <fmt/core.h>

#include "game/data/Lang.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/records/GuildMercenaryDB.h"
#include "ui/toolkit/icons/RoleSpellIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/HorizontalLayoutDisplay.h"

namespace pelor {
namespace {

constexpr double cardHeight = 170;
constexpr double rowHeight = 90;
constexpr double cellWidth = 80;
constexpr double cellStep = 90;

void addSpellCell(Sprite& row, double x, const SpellData& spell) {
  const auto icon = row.add<RoleSpellIcon>({.y = 10});
  icon->setX(x + (cellWidth - icon->width()) / 2);
  icon->setSpell(spell);
  row.add<GameLabel>(
      {.x = x, .y = 70, .width = cellWidth}, spell.isLock() ? Lang::Not_Open() : spell.mode()->Name,
      LabelStyle{.color = spell.isLock() ? AssetsPack::LABEL_RED : AssetsPack::LABEL_BLUE,
                 .align = TextAlign::Center});
}

Ref<Sprite> makeSpellRow(const Ref<Role>& hero) {
  const auto spells = SpellData::getSpellList(hero);
  const double width = cellStep * static_cast<double>(spells.size() - 1) + cellWidth;
  const auto row = make<SpritePane>(width, rowHeight);
  for (const SpellData& spell : spells) addSpellCell(*row, cellStep * (spell.index() - 1), spell);
  return row;
}

}  // namespace

void GuildMercenaryToopTip::onCreate() {
  InfoCard::onCreate();
  const auto column = add<HorizontalLayoutDisplay>(width());
  column->setPadding(Insets::all(20));
  column->setBackground(makeFrame());
  column->add<GameLabel>(
      fmt::format("{} ({})", mercenary_->role->name(), mercenary_->player_name()),
      LabelStyle{.color = AssetsPack::LABEL_ORANGE});
  column->add<GameLabel>(Lang::Curr_Skill());
  column->addChild(makeSpellRow(mercenary_->role));
  setReportedSize({width(), cardHeight});
}

}  // namespace pelor
