/*
 * Keeps one mine for a tab and calls the subclass hooks: showMine once per mine set, onFrame right
 * after it and then on every tick.
 */
#include "ui/mines/MineralPaneContent.h"

#include "game/records/MineralResDB.h"
#include "ui/mines/MineFacts.h"

namespace pelor::ui::mines {
namespace {

constexpr double tickSeconds = 0.2;

}  // namespace

MineralPaneContent::~MineralPaneContent() = default;

void MineralPaneContent::onCreate() {
  SpritePane::onCreate();
  ticker_.start(tickSeconds, {this, &MineralPaneContent::tick});
}

void MineralPaneContent::setMineralDd(Ref<MineralResDB> mine) {
  // type_ is filled before either hook runs, so an override can read it straight away.
  mine_ = isKnown(mine) ? std::move(mine) : nullptr;
  type_ = mine_ ? typeOf(*mine_) : Row<SheetMineralTypeData>{};
  if (!mine_) return;
  showMine();
  onFrame();
}

void MineralPaneContent::tick() {
  if (mine_) onFrame();
}

void MineralPaneContent::onDispose() {
  ticker_.stop();
  mine_ = nullptr;
  SpritePane::onDispose();
}

}  // namespace pelor::ui::mines
