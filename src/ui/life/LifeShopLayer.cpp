/*
 * Runs the stone shop window, where each tab fills one shared grid with the goods of its type.
 * `initialize()` reads the tabs from the sheet and keeps their types in the same order as their
 * labels, so a tab's index finds its type. `changeIndex()` turns that index into rows and hands
 * them to the grid.
 */
#include "ui/life/LifeShopLayer.h"

#include <algorithm>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetLifeShopData.h"
#include "ui/life/LifeShopCell.h"
#include "ui/toolkit/buttons/PageArrows.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/shops/ShopGrid.h"
#include "ui/toolkit/windows/GameTabBar.h"

namespace pelor::ui::life {
namespace {

constexpr double windowWidth = 790;
constexpr double windowHeight = 367;
constexpr double cellGap = 8;

}  // namespace

// Rows named A, B, A with types 1, 2, 3 give the tabs (A, 1) and (B, 2); the third row adds no
// tab, and its type is not taken up.
std::vector<std::pair<std::string, int>> lifeShopTabs() {
  std::vector<std::pair<std::string, int>> tabs;
  for (const auto row : SheetLifeShopData::getDatas()) {
    const bool known =
        std::ranges::any_of(tabs, [&](const auto& tab) { return tab.first == row->Name; });
    if (!known) tabs.emplace_back(row->Name, row->Type);
  }
  return tabs;
}

LifeShopLayer::LifeShopLayer() : GameWindows(windowWidth, windowHeight) {}

LifeShopLayer::~LifeShopLayer() = default;

void LifeShopLayer::initialize() {
  add<ResIconLabel>({.x = 24, .y = 14}, ResourceAmount{.type = Enums::eResourceType_Integration})
      ->addEventHandler();
  // The grid has to exist before a tab can be chosen, since `changeIndex()` uses it unchecked. For
  // the same reason `types_` is filled before the labels are handed over.
  grid_ = add<ShopGrid>({.x = (windowWidth - ShopGrid::Width) / 2, .y = 70}, cellGap);
  GameWindows::initialize();
  titalTabs()->setPosition(200, 10);
  titalTabs()->setGap(4);
  std::vector<Value> labels;
  for (const auto& [name, type] : lifeShopTabs()) {
    labels.emplace_back(name);
    types_.push_back(type);
  }
  titalTabs()->setDataProvider(labels);
}

void LifeShopLayer::changeIndex(int oldIndex, int nowIndex) {
  // Choosing the current tab again keeps the grid as it is, and an index outside `types_`, such as
  // -1 for no tab, is ignored.
  if (oldIndex == nowIndex || nowIndex < 0 || nowIndex >= static_cast<int>(types_.size())) return;
  const auto rows = SheetLifeShopData::findByType(types_[static_cast<std::size_t>(nowIndex)]);
  grid_->setGoods<LifeShopCell>(std::vector<Row<SheetLifeShopData>>(rows.begin(), rows.end()));
}

// Needs a living grid, so it may be called only between `initialize()` and `onDispose()`; the two
// arrow queries share this condition.
const Ref<GameList>& LifeShopLayer::goods() const {
  return grid_->list();
}

bool LifeShopLayer::showsLeftArrow() const {
  const auto& arrows = grid_->arrows();
  return arrows && arrows.left->visible();
}

bool LifeShopLayer::showsRightArrow() const {
  const auto& arrows = grid_->arrows();
  return arrows && arrows.right->visible();
}

void LifeShopLayer::onDispose() {
  grid_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::life
