/*
 * Builds the crafting pop-up around a list of products that is kept in statics and shared by its
 * windows. Selecting a row runs `showSelected`, which sets the product's icon and name and lays
 * out a new icon for each row of its recipe. `craft` holds the bag against those same rows and
 * sends the request through `crafting_`, which also tells whether one is still out. `onCrafted`
 * reports the answer and draws the list and the materials again; the window may have gone by then,
 * so it and `say` check for that.
 */
#include "ui/bag/ActivityComposeItem.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/TableConfig.h"
#include "game/data/common/NumberText.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetActivityItemComposeData.h"
#include "game/model/items/BagManager.h"
#include "game/records/ItemDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/bag/ActivityComposeItemCell.h"
#include "ui/bag/NeedComposeItemIcon.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/LaceBg.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::bag {
namespace {

constexpr double panelX = 300;
constexpr double panelWidth = 420;
constexpr double needStep = 90;
constexpr double resultY = 70;
constexpr double titleY = 168;
constexpr double needY = 250;
/// A craft makes one of its product.
constexpr int craftedAtOnce = 1;

// Handed out by reference, so that `craftable` and `resetCraftable` work on the same list. A
// static inside a function is built at the first call, whatever the order in which other statics
// start.
RecordList<ItemDB>& shared() {
  static RecordList<ItemDB> products;
  return products;
}

/// The sheets' generation that the list was built from; none before the first build. The items
/// hold rows of the sheets, which a new start of the client frees and reads anew.
std::optional<std::size_t>& builtFrom() {
  static std::optional<std::size_t> generation;
  return generation;
}

void showInfo(const Ref<IiconBaseData>& data) {
  if (data) Global::windowMgr()->toopTip(make<MonsterTooltip>(data));
}

}  // namespace

ActivityComposeItem::ActivityComposeItem() : GameWindows(Width, Height) {}

ActivityComposeItem::~ActivityComposeItem() = default;

const RecordList<ItemDB>& ActivityComposeItem::craftable() {
  // An empty optional equals no generation, not even 0, so the first call and the one after a
  // reset build the list.
  if (builtFrom() != TableConfig::generation()) {
    shared().clear();
    builtFrom() = TableConfig::generation();
    for (const auto row : SheetActivityItemComposeData::getDatas()) {
      // A recipe has a row for each material, so a product can come up again: rows for products 5,
      // 5, 8 give the list 5, 8.
      const bool listed = std::ranges::any_of(
          shared(), [&](const Ref<ItemDB>& item) { return item->Id == row->ItemId; });
      if (!listed) shared().push_back(ItemDB::Item(row->ItemId, 1));
    }
  }
  return shared();
}

void ActivityComposeItem::resetCraftable() {
  shared().clear();
  // Both go together: with the list cleared but the generation kept, `craftable` would take the
  // empty list for the current one.
  builtFrom().reset();
}

void ActivityComposeItem::initialize() {
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "challenge_level_bg"));
  addChild({.x = (Width - 240) / 2, .y = 10, .width = 240, .height = 36},
           Res::getScale9Image("ui/ui", "title_bg"));
  add<GameLabel>({.y = 16, .width = Width}, Lang::ActivityComposeTitle(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW,
                            .size = 18,
                            .filter = FilterType::Outline,
                            .align = TextAlign::Center});
  addChild({.x = panelX - 8, .y = 56, .width = panelWidth + 8, .height = 360},
           Res::getScale9Image("ui/ui", "box_border_1"));
  addChild({.x = panelX + 98, .y = 60, .alpha = 0.5, .touchable = false},
           Res::getImage("tooltip/circle_lace"));

  result_ = add<TriggeredIcon>();
  // Placed once it exists, as its own width centres it: an icon 80 wide stands at 300 + (420 - 80)
  // / 2 = 470.
  result_->setPosition({panelX + (panelWidth - result_->width()) / 2, resultY});
  result_->callBackFun = {this, &showInfo};
  title_ = add<LaceBg>({.x = panelX + (panelWidth - 350) / 2, .y = titleY}, 350, 40);
  title_->setTextSize(18);
  addChild({.x = panelX + panelWidth / 2 - 12, .y = 214, .touchable = false},
           Res::getImage("tooltip/upallow"));

  craftButton_ = add<GameButton>({.x = panelX + (panelWidth - 150) / 2, .y = 360, .width = 150},
                                 Lang::ActivityCompostButton1());
  craftButton_->on(Event::Triggered, this, &ActivityComposeItem::craft);

  const auto close = add<GameImageButton>({.x = Width - 48, .y = -18});
  close->packImage("ui/ui", "close");
  close->on(Event::Triggered, this,
            [this] { Global::windowMgr()->removePopUp(Ref<DisplayObject>(this), true); });

  list_ = add<GameList>(
      {.x = 20, .y = 60, .width = ActivityComposeItemCell::Width + 20, .height = Height - 76});
  list_->setLayout(
      VerticalLayout{.gap = 6, .padding = {.top = 10}, .horizontalAlign = Align::Center});
  list_->setRows<ActivityComposeItemCell>(craftable());
  list_->on(Event::Change, this, &ActivityComposeItem::showSelected);
  // The icon, the title and the listener must be there by now, since the change sent by this
  // selection fills the panel. Without products nothing is selected and the panel stays blank.
  if (!craftable().empty()) list_->setSelectedIndex(0);
}

Ref<ItemDB> ActivityComposeItem::selected() const {
  // Null until `initialize` has made the list, so callers check the result.
  return list_ ? list_->selected<ItemDB>() : nullptr;
}

void ActivityComposeItem::showSelected() {
  const auto product = selected();
  if (!product) return;
  // A product that the items do not hold blanks the icon and the title. Its materials are still
  // listed, as the recipe is found by the id alone.
  result_->setData(product->Model ? product : nullptr);
  title_->setText(product->Model ? product->name() : "");
  // Disposed one by one before the vector is cleared: clearing drops only these references, and
  // the old icons would stay in the window under the new ones.
  for (auto& icon : needIcons_) icon->dispose();
  needIcons_.clear();
  const auto recipe = SheetActivityItemComposeData::findByItemId(product->Id);
  const auto count = static_cast<double>(recipe.size());
  // Centres the row of materials in the panel: three take 270, so they stand at 300 + (420 - 270)
  // / 2 = 375, then 465 and 555.
  const double first = std::floor(panelX + (panelWidth - needStep * count) / 2);
  double x = first;
  for (const auto row : recipe) {
    const auto icon = add<NeedComposeItemIcon>({.x = x, .y = needY});
    icon->setData(ItemDB::Item(row->NeedItemId, 1, row->NeedItemNum));
    icon->callBackFun = {this, &showInfo};
    needIcons_.push_back(icon);
    x += needStep;
  }
}

void ActivityComposeItem::craft() {
  const auto product = selected();
  if (!product || crafting_.isBusy()) return;
  // Each row on its own: a material listed twice is held against each of its rows.
  for (const auto row : SheetActivityItemComposeData::findByItemId(product->Id)) {
    // The first row that falls short ends the craft with a message, before a request is sent.
    if (Global::bagMgr()->getItemCountById(row->NeedItemId) < row->NeedItemNum) {
      say(Lang::ActivityComposeError());
      return;
    }
  }
  // The success names what was made, as it was asked for: the list may show another by then. A
  // product that the items do not hold has no name to give.
  std::string made = product->Model ? Common::timesOf(product->name(), craftedAtOnce) : "";
  // The name goes into the callback by value, since this call has long returned when the answer
  // comes.
  crafting_.hold(Global::rpc()->ActivityComposeItem(product->Id))
      .callback(this, [this, made = std::move(made)](int result) { onCrafted(result, made); });
}

// Zero is success. After a failure the list and the materials are left as they are drawn.
void ActivityComposeItem::onCrafted(int result, const std::string& made) {
  if (result != 0) {
    say(Lang::ActivityComposeError1());
    return;
  }
  say(Common::Substitute(Lang::ActivitySuccess(), made));
  // The message comes before this check because `say` copes with a window that has gone; the
  // drawing below does not.
  if (isDisposed()) return;
  // Products can share a material, so a craft may change the marker of other rows too: each cell
  // is updated, not just the selected one.
  list_->updateAllItems();
  // The selection has not changed and sends no event, so the materials are rebuilt by a direct
  // call.
  showSelected();
}

void ActivityComposeItem::say(const std::string& text) {
  // Over the product's panel, clear of the list beside it and of the gap between them. A reply
  // that comes after the window has gone speaks from the middle of the screen.
  if (isDisposed() || !isOnStage()) return Global::windowMgr()->showMsg(text);
  // The panel's middle is 300 + 420 / 2 = 510 within the window; it is turned into a place on the
  // stage, of which only the x is used.
  Global::windowMgr()->showMsgAt(localToGlobal({panelX + panelWidth / 2, 0}).x, text);
}

void ActivityComposeItem::onDispose() {
  crafting_.release();
  needIcons_.clear();
  GameWindows::onDispose();
}

}  // namespace pelor::ui::bag
