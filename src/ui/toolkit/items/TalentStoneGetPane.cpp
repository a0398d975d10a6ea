/*
 * Moves item counts between a source list and a chosen list, and sends the chosen ones to be
 * converted. `onCreate` copies the bag into `snapshot_`, which fills the source list. Changes from
 * the cells of either list arrive in `onItemChange`, which rewrites the item's entry in both lists
 * through `setCount` and refreshes the value shown. `convert` sends the choice, and the lists stay
 * frozen while `converting_` is busy. With nothing to convert, the source list is never made, so
 * methods that use it test for that first.
 */
#include "ui/toolkit/items/TalentStoneGetPane.h"

#include <algorithm>
#include <vector>

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/model/items/BagManager.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/items/ItemCell.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/labels/LaceBg.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

constexpr int talentStone = 14;
constexpr int countOrder = 1;
constexpr int qualityOrder = 2;

// The returned list is separate from the one on screen, but it holds the same entries, so it can
// be reordered or walked freely while the list keeps its own order.
RecordList<ItemDB> entriesOf(const GameList& list) {
  RecordList<ItemDB> entries;
  const ListCollection& items = list.dataProvider();
  for (int place = 0; place < items.length(); ++place) entries.push_back(items.at<ItemDB>(place));
  return entries;
}

Ref<GameList> itemList(Sprite& parent, Placement placement, int mode) {
  const auto list = parent.add<GameList>(placement);
  list->setLayout(TiledRowsLayout{.gap = 5, .horizontalAlign = Align::Start});
  list->setSelectable(false);
  // The mode marks which list a cell belongs to: the source list is made with 2 and the chosen
  // list with 3, and `onItemChange` takes mode 2 to mean the source.
  list->setArg(ItemCellArg{mode});
  list->setItemRendererType<ItemCell>();
  return list;
}

}  // namespace

TalentStoneGetPane::~TalentStoneGetPane() = default;

void TalentStoneGetPane::onCreate() {
  SpritePane::onCreate();
  const double w = width();
  addChild({.width = w, .height = height()}, Res::getScale9Image("ui/ui", "challenge_level_bg"));
  addChild({.x = w / 2 - 220, .y = 4, .width = 440, .height = 40},
           Res::getScale9Image("ui/ui", "title_bg"));
  add<GameLabel>(
      {.y = 12, .width = w}, Lang::Talent_GetTalentStone(),
      LabelStyle{.color = AssetsPack::LABEL_RED, .size = 20, .align = TextAlign::Center});
  const auto close = add<GameImageButton>({.x = w - 46, .y = 4});
  close->packImage("ui/ui", "close");
  close->on(Event::Triggered, this,
            [this] { Global::windowMgr()->removePopUp(Ref<DisplayObject>(this), true); });

  add<GameLabel>({.x = 24, .y = 50}, Lang::Talent_SelectEquipArea(), LabelStyle{.size = 16});
  addChild({.x = 20, .y = 72, .width = 420, .height = 190},
           Res::getScale9Image("ui/ui", "allocate_bg"));
  for (const int type : {1, 2, 3}) {
    for (const auto& item : Global::bagMgr()->getItemListByType(type)) {
      // New records are made from id and count, because `setCount` later writes to `Num`: the
      // bag's own records must not change with the choice.
      if (item->Model && item->Num > 0) snapshot_.push_back(ItemDB::Item(item->Id, item->Num));
    }
  }
  if (snapshot_.empty()) {
    add<GameLabel>(
        {.x = 20, .y = 150, .width = 420}, Lang::TalentNotEquit(),
        LabelStyle{.color = AssetsPack::LABEL_RED, .size = 18, .align = TextAlign::Center});
  } else {
    sourceList_ = itemList(*this, {.x = 26, .y = 78, .width = 408, .height = 178}, 2);
    sourceList_->setDataProvider(snapshot_);
    sourceList_->on(GameEvent::UPDATA_ITEM_CHANGE, this, &TalentStoneGetPane::onItemChange);
    // Has to follow `setDataProvider`, as `sort` reads its entries back from the list.
    sort(countOrder);
  }

  add<LaceBg>({.y = 266, .touchable = false}, static_cast<int>(w), 50, 0xA90000);
  add<GameLabel>({.x = 24, .y = 282}, Lang::talentStoneChangeDetail(), LabelStyle{.size = 16});
  add<GameLabel>({.x = 470, .y = 282}, Lang::Talent_ChangeValue(), LabelStyle{.size = 16});
  value_ = add<ImageNumbers>({.x = 590, .y = 276, .touchable = false}, 2, -6);
  value_->setNum(0);

  add<GameLabel>({.x = 460, .y = 50}, Lang::Talent_ChangeItem(), LabelStyle{.size = 16});
  addChild({.x = 456, .y = 72, .width = 224, .height = 190},
           Res::getScale9Image("ui/ui", "box_border_1"));
  chosenList_ = itemList(*this, {.x = 462, .y = 78, .width = 212, .height = 178}, 3);
  chosenList_->on(GameEvent::UPDATA_ITEM_CHANGE, this, &TalentStoneGetPane::onItemChange);

  add<GameLabel>({.x = 24, .y = 336}, Lang::Talent_StoneCurrentNum(), LabelStyle{.size = 16});
  const auto owned =
      add<ResIconLabel>({.x = 24, .y = 360},
                        ResourceAmount{.type = Enums::eResourceType_Item, .itemId = talentStone});
  owned->addEventHandler();

  const auto byCount = add<GameButton>({.x = 250, .y = 340, .width = 120}, Lang::TalentSortName1());
  byCount->on(Event::Triggered, this, [this] { sort(countOrder); });
  const auto byQuality =
      add<GameButton>({.x = 380, .y = 340, .width = 120}, Lang::TalentSortName2());
  byQuality->on(Event::Triggered, this, [this] { sort(qualityOrder); });
  convertButton_ = add<GameButton>({.x = 540, .y = 340, .width = 140}, Lang::Talent_Change(),
                                   GameButton::GLODSKIN);
  convertButton_->on(Event::Triggered, this, &TalentStoneGetPane::convert);
}

// Any order other than `qualityOrder` sorts by count. Both sorts are stable, so the earlier order
// survives among equals: sorting by count and then by quality leaves items of the same quality
// with the largest count first. Only the entries now in the list are sorted; one that is appended
// later goes to the end until the next sort.
void TalentStoneGetPane::sort(int order) {
  if (!sourceList_) return;
  auto entries = entriesOf(*sourceList_);
  if (order == qualityOrder) {
    std::ranges::stable_sort(entries, std::greater{},
                             [](const auto& item) { return item->quality(); });
  } else {
    std::ranges::stable_sort(entries, std::greater{},
                             [](const auto& item) { return item->Num.value(); });
  }
  sourceList_->dataProvider().assign(entries);
}

void TalentStoneGetPane::setCount(GameList& list, int itemId, int count, bool appends) {
  ListCollection& items = list.dataProvider();
  for (int place = 0; place < items.length(); ++place) {
    const auto entry = items.at<ItemDB>(place);
    if (entry->Id != itemId) continue;
    if (count <= 0) {
      // Removing shifts the places after this one, which does no harm because the loop ends here.
      items.removeItemAt(place);
    } else {
      entry->Num = count;
      // The count was changed inside the entry, so the list has to be told which place to refresh.
      items.updateItemAt(place);
    }
    return;
  }
  // Reached only when the item has no entry. A count of 0 must not create one.
  if (appends && count > 0) items.addItem(ItemDB::Item(itemId, count));
}

// Whichever list was tapped, `count` is the number that ends up chosen and the source keeps the
// rest. With 10 held, a count of 4 leaves 6 in the source and 4 chosen; a count of 10 removes the
// source entry, and 0 removes the chosen one and restores 10 to the source. Only the list that was
// not tapped may gain an entry.
void TalentStoneGetPane::onItemChange(Event& event) {
  const auto change = event.data().as<ItemChange>();
  // The choice stays as it was sent until its conversion ends, so that its reply empties it.
  if (!change.item || !sourceList_ || converting_.isBusy()) return;
  const int itemId = change.item->Id;
  const auto chosen = entriesOf(*chosenList_);
  const bool isChosen =
      std::ranges::any_of(chosen, [&](const auto& entry) { return entry->Id == itemId; });
  // The limit is on kinds, not on pieces: with six chosen, a seventh kind is refused, while the
  // counts of those six can still be changed.
  if (chosen.size() >= GuildMaxAllocte && !isChosen) {
    Global::windowMgr()->showMsg(Lang::GuildMaxAllocte());
    return;
  }
  // Read from the bag as it is now, not from the snapshot. If the item is gone by then, `held` is
  // 0, the count is clamped to 0 and the entry leaves both lists.
  const int held = Global::bagMgr()->getItemCountById(itemId);
  const int count = std::clamp(change.count, 0, held);
  const bool fromSource = change.mode == 2;
  auto& tapped = fromSource ? *sourceList_ : *chosenList_;
  auto& other = fromSource ? *chosenList_ : *sourceList_;
  setCount(tapped, itemId, fromSource ? held - count : count, false);
  setCount(other, itemId, fromSource ? count : held - count, true);
  showValue();
}

// Summed in 64 bits and clamped to what an `int` holds. Two items worth 50 and three worth 20 give
// 160. Entries without a model add nothing.
int TalentStoneGetPane::choiceValue() const {
  std::int64_t sum = 0;
  for (const auto& entry : entriesOf(*chosenList_)) {
    if (entry->Model) sum += std::int64_t{entry->Model->TalentStoneValue} * entry->Num.value();
  }
  return static_cast<int>(std::clamp<std::int64_t>(sum, 0, INT32_MAX));
}

void TalentStoneGetPane::showValue() {
  value_->setNum(choiceValue());
}

void TalentStoneGetPane::convert() {
  if (converting_.isBusy()) return;
  const auto chosen = entriesOf(*chosenList_);
  if (chosen.empty()) return Global::windowMgr()->showMsg(Lang::Talent_SelectEquip());
  // A flat list of id and count in turn: 4 of item 101 and 1 of item 205 become 101, 4, 205, 1.
  std::vector<int> pairs;
  for (const auto& entry : chosen) {
    pairs.push_back(entry->Id);
    pairs.push_back(entry->Num);
  }
  converting_.hold(Global::rpc()->ConvertTalentStone(pairs))
      .callback(this, [this](int result, int stones) {
        // Any other result leaves the choice in place, so it can be sent again.
        if (result != 0) return;
        Global::windowMgr()->showMsg(Common::Substitute(Lang::Talent_ChangeSuccess(), stones),
                                     AssetsPack::LABEL_GREEN);
        // The message appears even if the pane has been closed meanwhile, but its lists are
        // touched only while it is on stage.
        if (!isOnStage()) return;
        // The entries are not given back to the source list, which already shows only what was
        // left over: of 10 held with 4 converted, it shows 6.
        chosenList_->dataProvider().removeAll();
        showValue();
      });
}

void TalentStoneGetPane::onDispose() {
  converting_.release();
  SpritePane::onDispose();
}

}  // namespace pelor
