#include "ui/toolkit/tooltips/GuildMercenaryToopTip.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "game/data/Lang.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/records/GuildMercenaryDB.h"
#include "ui/toolkit/icons/RoleSpellIcon.h"
#include "ui/toolkit/labels/FitText.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/HorizontalLayoutDisplay.h"

namespace pelor {
namespace {

constexpr double cardHeight = 170;
constexpr double rowHeight = 90;
constexpr double cellWidth = 80;
constexpr double cellStep = 90;
/// A name too long for its cell takes a smaller font, down to this.
constexpr int smallestNameSize = 11;

/// The name broken onto two lines at the blank that leaves the longer line shortest; a name of
/// one word stays on one line.
std::string onTwoLines(const std::string& name) {
  std::size_t best = std::string::npos;
  std::size_t longest = name.size();
  for (std::size_t at = name.find(' '); at != std::string::npos; at = name.find(' ', at + 1)) {
    const std::size_t longer = std::max(at, name.size() - at - 1);
    if (longer < longest) {
      longest = longer;
      best = at;
    }
  }
  if (best == std::string::npos) return name;
  std::string lines = name;
  lines[best] = '\n';
  return lines;
}

/// Adds the cell, and gives how far down its name reaches.
double addSpellCell(Sprite& row, double x, const SpellData& spell) {
  const auto icon = row.add<RoleSpellIcon>({.y = 10});
  icon->setX(x + (cellWidth - icon->width()) / 2);
  icon->setSpell(spell);
  const auto name = row.add<GameLabel>(
      {.y = 70}, spell.isLock() ? Lang::Not_Open() : spell.mode()->Name,
      LabelStyle{.color = spell.isLock() ? AssetsPack::LABEL_RED : AssetsPack::LABEL_BLUE,
                 .align = TextAlign::Center});
  // "Forked Lightning" ran into the next cell's name: a long name goes onto two lines.
  name->validate();
  if (name->width() > cellWidth) name->setText(onTwoLines(name->text()));
  fitToWidth(*name, cellWidth, smallestNameSize);
  name->setX(x + (cellWidth - name->width()) / 2);
  return name->y() + name->height();
}

Ref<Sprite> makeSpellRow(const Ref<Role>& hero) {
  const auto spells = SpellData::getSpellList(hero);
  const double width = cellStep * static_cast<double>(spells.size() - 1) + cellWidth;
  const auto cells = make<Sprite>();
  double bottom = 0;
  for (const SpellData& spell : spells)
    bottom = std::max(bottom, addSpellCell(*cells, cellStep * (spell.index() - 1), spell));
  // A name on two lines stays within the frame.
  const auto row = make<SpritePane>(width, std::max(rowHeight, bottom));
  row->addChild(cells);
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
