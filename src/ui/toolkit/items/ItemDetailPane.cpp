/*
 * Builds the pop-up for one item: a heading with a close button, and a sideways list of detail
 * pages below it. pagesOf gathers the pages from the bag and hero managers before anything is laid
 * out, because their number decides what else is shown. Two or more get paging hints at both
 * sides, and none gets a line of text instead.
 */
#include "ui/toolkit/items/ItemDetailPane.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/items/BagManager.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/items/ItemDetailCell.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

// Equipment can have three pages, debris two, and anything else only the last one. The order of
// the calls is the order in which the pages turn.
std::vector<Ref<ItemDetailDB>> pagesOf(const Ref<ItemDB>& item) {
  std::vector<Ref<ItemDetailDB>> pages;
  // Generic because the sources give lists of different types; assign turns their elements into
  // the variant that a page holds. An empty list adds no page, so no title stands over nothing.
  const auto addPage = [&](std::string title, const auto& entries) {
    if (entries.empty()) return;
    pages.push_back(make<ItemDetailDB>());
    pages.back()->title = std::move(title);
    pages.back()->datas.assign(entries.begin(), entries.end());
  };

  const auto bag = Global::bagMgr();
  const bool isEquipment = item->Model->Type == Enums::SheetItemType_Equipment;
  if (isEquipment || item->Model->Type == Enums::SheetItemType_Debris)
    addPage(Lang::Synthesis_Of_Equipment(), bag->getItemCanCompostListByitemId(item->Id));
  if (isEquipment)
    addPage(Lang::Synthesis_Of_Hero(), Global::roleMgr()->getItemCanWearByitemId(item));
  addPage(Lang::Gain_Method1(), bag->getdropListByItemId(item->Id));
  return pages;
}

}  // namespace

ItemDetailPane::ItemDetailPane(Ref<ItemDB> item) : SpritePane(467, 329), item_(std::move(item)) {}

ItemDetailPane::~ItemDetailPane() = default;

void ItemDetailPane::onCreate() {
  SpritePane::onCreate();
  addChild(Res::getMovieClip("ui/ui", "item_detail"));
  addHeading();

  const auto pages = pagesOf(item_);
  addPages(pages);
  // A single page gets neither hints nor the text.
  if (pages.size() > 1) {
    // The places mirror each other, 20 from either edge of the 467 wide pane, and the sign of the
    // direction flips the clip.
    addPagingHint(20, 1);
    addPagingHint(447, -1);
  } else if (pages.empty()) {
    add<GameLabel>({.y = 160, .width = width()}, Lang::Level_Drop_Goods(),
                   LabelStyle{.filter = FilterType::Outline, .align = TextAlign::Center});
  }
}

void ItemDetailPane::addHeading() {
  const auto close = add<GameImageButton>({.x = width() - 48, .y = -18});
  close->packImage("ui/ui", "close");
  close->on(Event::Triggered, this, [this] { Global::windowMgr()->removePopUp(this, true); });

  addChild({.x = 142, .y = 28}, Res::getPackImage("ui/ui", "title_bg"));
  add<GameLabel>({.x = 142, .y = 34, .width = 202}, item_->name(),
                 LabelStyle{.color = Common::ItemColor(item_->quality()),
                            .filter = FilterType::Outline,
                            .align = TextAlign::Center});
}

void ItemDetailPane::addPages(const std::vector<Ref<ItemDetailDB>>& pages) {
  const auto frame = addChild({.x = 33.5, .y = 66.5, .width = 400, .height = 230},
                              Res::getScale9Image("ui/ui", "descrip_pane"));
  // The offsets centre the list in its frame: (400 - 396) / 2 = 2 and (230 - 223) / 2 = 3.5.
  const auto list = add<GameList>({.x = frame->x() + 2,
                                   .y = frame->y() + 3.5,
                                   .width = ItemDetailCell::Width,
                                   .height = ItemDetailCell::Height});
  list->setLayout(HorizontalLayout{.verticalAlign = Align::Justify});
  // Dragging sideways turns pages here, while up and down is left to the list inside the page.
  list->setVerticalScrollPolicy(ScrollPolicy::Off);
  // Works page by page because a cell is exactly as wide as the list; change both widths together.
  list->setSnapToPages(true);
  list->setSelectable(false);
  list->setRows<ItemDetailCell>(pages);
}

void ItemDetailPane::addPagingHint(double x, double direction) {
  // Takes no touches, so that it cannot catch a drag meant for the pages.
  const auto hint = addChild({.x = x, .y = 169.5, .touchable = false},
                             Res::getMovieClip("ui/leftpage", "leftpage"));
  hint->setScaleX(direction);
  juggler().add(hint);
}

}  // namespace pelor
