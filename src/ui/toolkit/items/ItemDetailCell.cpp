/*
 * Lays out one page of an item's details as a title over a scrolling list of rows. commitData cuts
 * the page's flat list of entries into rows of two, a DetailCell takes one row, and a
 * DetailSmallCell draws one entry in the way its type asks for. Cells are filled again with other
 * data as the lists reuse them, so what they showed before has to be cleared or replaced.
 */
#include "ui/toolkit/items/ItemDetailCell.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/Enums.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/Role.h"
#include "ui/toolkit/common/ResizePool.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLacePane.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
namespace {

using Entries = std::vector<ItemDetailDB::Entry>;

constexpr std::size_t columns = 2;

class DetailSmallCell : public SpritePane {
 public:
  DetailSmallCell() : SpritePane(190, 44) {}

  void setEntry(const ItemDetailDB::Entry& entry) {
    // The cell is pooled; without this, a new entry would be drawn on top of the last one.
    disposeChildren();
    // The entry's type picks the overload of show. A type added to the variant needs an overload
    // here, or this does not compile.
    std::visit([this](const auto& shown) { show(shown); }, entry);
  }

 private:
  void show(const Ref<ItemDB>& item) { showNamed(item, item->name()); }

  // The hero is built just to supply an icon, a name and a quality colour, so its level and star
  // are a plain 1.
  void show(const Ref<IntInt>& idAndQuality) {
    const auto hero = Role::RoleDB(idAndQuality->iVal1, 1, 1, 1, idAndQuality->iVal2);
    showNamed(hero, hero->name());
  }

  void show(Row<SheetDungeonLevelData> level) {
    std::string text = Common::Substitute(Lang::Chap_Num(), level->DungeonId) + level->Name;
    if (level->Type == Enums::DungeonLevelType_Elite) text += " " + Lang::Elite_Level();
    add<GameLabel>(
        {.x = 10, .y = 13, .width = 170}, text,
        LabelStyle{.color = kWhite, .filter = FilterType::Outline, .align = TextAlign::Center});
  }

  void showNamed(const Ref<IiconBaseData>& record, std::string text) {
    addChild({.x = 10, .y = 5}, IconBase::of(record, 0.49))->hideCount();
    add<GameLabel>({.x = 55, .y = 13}, std::move(text),
                   LabelStyle{.color = Common::ItemColor(record->qualitycolor()),
                              .filter = FilterType::Outline});
  }
};

class DetailCell : public CellOf<Entries> {
  void initialize() override {
    setSize(392, 45);
    addChild({.width = width(), .alpha = 0.4}, Res::getImage("tooltip/combin_bg"));
  }

  void commitData() override {
    const Entries entries = item();
    resizePool(cells_, entries.size(), [this] {
      // The place follows from the cells already in the pool: x is 0 for the first and 191 for the
      // second, one more than a cell's width.
      return add<DetailSmallCell>({.x = 191 * static_cast<double>(cells_.size())});
    });
    for (std::size_t i = 0; i < entries.size(); ++i) cells_[i]->setEntry(entries[i]);
  }

  std::vector<Ref<DetailSmallCell>> cells_;
};

}  // namespace

ItemDetailCell::ItemDetailCell() = default;

ItemDetailCell::~ItemDetailCell() = default;

void ItemDetailCell::initialize() {
  constexpr double rowsY = 38;
  setSize(Width, Height);
  title_ = add<TitleLacePane>({.x = 80, .y = 10}, "", TitleLacePane::DEFAULT_LACE_URL, 100);
  title_->setTitleColor(AssetsPack::LABEL_LIGHTBROWN);
  title_->setTitleFilter(FilterType::Outline);

  // The list gets 223 - 38 = 185 of height. Rows of 45 with gaps of 5 start 50 apart, so three fit
  // whole and the fourth, from 150 to 195, is cut off and hints at more.
  rows_ = add<GameList>({.y = rowsY, .width = Width, .height = Height - rowsY});
  rows_->setLayout(VerticalLayout{.gap = 5});
  rows_->setVerticalScrollPolicy(ScrollPolicy::On);
  rows_->setSelectable(false);
}

void ItemDetailCell::commitData() {
  title_->setTitle(item()->title);
  std::vector<Entries> rows;
  for (const auto& entry : item()->datas) {
    // Five entries give rows of 2, 2 and 1; no entries give no rows. The test for empty must stand
    // first, since back() needs an element.
    if (rows.empty() || rows.back().size() == columns) rows.emplace_back();
    rows.back().push_back(entry);
  }
  rows_->setRows<DetailCell>(rows);
}

}  // namespace pelor
