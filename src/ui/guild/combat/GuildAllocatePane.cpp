/*
 * Hands storehouse items to one chosen guild member. Items move piece by piece between a stock
 * grid and a picked grid: their events reach move through onItemChange, and each move keeps the
 * sum of both counts. allocate asks for confirmation, send passes the picked items to the server,
 * and onAllocated settles the counts after a result of 0. While allocating_ is busy, moves and
 * further hand-outs are ignored. With nothing in stock both grids stay null, which the methods
 * have to allow for.
 */
#include "ui/guild/combat/GuildAllocatePane.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/base/Markup.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Scale9Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/records/GuildMemberDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/guild/combat/GuildItemNeedCell.h"
#include "ui/guild/combat/PlayerNameCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/items/ItemCell.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::guild {
namespace {

constexpr Rgb green = 0x00FF00;
constexpr Rgb red = 0xFF0000;
// Each grid hands its mode to its cells, and move takes the mode in an event as the grid that the
// item leaves.
constexpr int stockMode = 1;
constexpr int pickedMode = -1;

// Returns the grid's own records in a separate list: changing an entry changes what the grid
// holds, while removing one from the grid does not disturb a loop over the result. A null grid
// gives an empty list.
RecordList<GuildBankItemDB> entriesOf(const Ref<GameList>& list) {
  RecordList<GuildBankItemDB> entries;
  if (!list) return entries;
  const ListCollection& items = list->dataProvider();
  for (int place = 0; place < items.length(); ++place) {
    entries.push_back(items.at<GuildBankItemDB>(place));
  }
  return entries;
}

// The list must not be null. The first match counts, and -1 means that the item is not there.
int placeOf(const Ref<GameList>& list, int itemId) {
  const ListCollection& items = list->dataProvider();
  for (int place = 0; place < items.length(); ++place) {
    if (items.at<GuildBankItemDB>(place)->Id == itemId) return place;
  }
  return -1;
}

// Each grid needs its own record for an item, because Num differs between them. With a shared
// record, taking a piece from one side would also change the other.
Ref<GuildBankItemDB> copyOf(const GuildBankItemDB& entry, int count) {
  const auto made = make<GuildBankItemDB>();
  made->Id = entry.Id;
  made->Num = count;
  made->Model = entry.Model;
  made->RequirementPlayer = entry.RequirementPlayer;
  return made;
}

Ref<GameList> itemGrid(Sprite& parent, Placement placement, int mode) {
  const auto list = parent.add<GameList>(placement);
  list->setLayout(TiledRowsLayout{.gap = 5, .horizontalAlign = Align::Start});
  list->setSelectable(false);
  list->setArg(ItemCellArg{mode});
  list->setItemRendererType<GuildItemNeedCell>();
  return list;
}

}  // namespace

GuildAllocatePane::GuildAllocatePane(RecordList<GuildBankItemDB> items, Callback<void()> closed)
    : DialogFrame(Width, Height, Lang::GuildAllocateTitle()),
      items_(std::move(items)),
      closed_(std::move(closed)) {}

GuildAllocatePane::~GuildAllocatePane() = default;

void GuildAllocatePane::onCreate() {
  DialogFrame::onCreate();
  on(Event::Close, this, &GuildAllocatePane::onClose);
  add<GameLabel>({.x = 24, .y = 44}, Lang::GuildAllocateArea(), LabelStyle{.size = 16});
  add<GameLabel>({.x = 24, .y = 246}, Lang::GuildAllocateSelectedArea(), LabelStyle{.size = 16});
  addChild({.x = 20, .y = 66, .width = 480, .height = 172, .touchable = false},
           Res::getScale9Image("ui/ui", "allocate_bg"));
  addChild({.x = 20, .y = 268, .width = 480, .height = 148, .touchable = false},
           Res::getScale9Image("ui/ui", "allocate_bg"));
  // The stock is the pop-up's own: its counts change here until a hand-out has gone through.
  RecordList<GuildBankItemDB> stock;
  for (const auto& entry : items_) {
    // Entries that are null, lack a Model or have no pieces left are skipped. If all are, the
    // notice below replaces both grids.
    if (entry && entry->Model && entry->Num > 0) stock.push_back(copyOf(*entry, entry->Num));
  }
  if (stock.empty()) {
    add<GameLabel>({.x = 20, .y = 200, .width = 480, .touchable = false},
                   Lang::GuildBagHaveNoItem(),
                   LabelStyle{.color = red, .size = 18, .align = TextAlign::Center});
  } else {
    stock_ = itemGrid(*this, {.x = 26, .y = 72, .width = 468, .height = 160}, stockMode);
    stock_->setDataProvider(stock);
    stock_->on(GameEvent::UPDATA_ITEM_CHANGE, this, &GuildAllocatePane::onItemChange);
    picked_ = itemGrid(*this, {.x = 26, .y = 274, .width = 468, .height = 136}, pickedMode);
    picked_->on(GameEvent::UPDATA_ITEM_CHANGE, this, &GuildAllocatePane::onItemChange);
  }

  add<GameLabel>({.x = 516, .y = 44, .width = PlayerNameCell::Width},
                 Lang::GuildAllocateSelectePeople(),
                 LabelStyle{.size = 16, .align = TextAlign::Center});
  members_ = add<GameList>({.x = 516, .y = 70, .width = PlayerNameCell::Width, .height = 290});
  members_->setLayout(VerticalLayout{.gap = 4});
  RecordList<GuildMemberDB> members;
  for (const auto& member : Global::dataMgr()->GuildMembers) {
    if (member) members.push_back(member);
  }
  members_->setRows<PlayerNameCell>(members);
  members_->on(Event::Change, this, &GuildAllocatePane::onMemberChange);
  allocate_ = add<GameButton>({.x = 530, .y = Height - 62}, Lang::GuildAllocate());
  allocate_->on(Event::Triggered, this, &GuildAllocatePane::allocate);
  // Comes last, so that a Change event from this selection finds the handler attached and the
  // grids built.
  if (!members.empty()) members_->setSelectedIndex(0);
}

RecordList<GuildBankItemDB> GuildAllocatePane::stockEntries() const {
  return entriesOf(stock_);
}

RecordList<GuildBankItemDB> GuildAllocatePane::pickedEntries() const {
  return entriesOf(picked_);
}

void GuildAllocatePane::onMemberChange() {
  const auto chosen = members_->selected<GuildMemberDB>();
  // With no selection, member_ keeps the last member chosen.
  if (!chosen) return;
  member_ = chosen;
  if (!stock_) return;
  // The argument is replaced as a whole, so the mode is given again along with the member's id.
  // The updates below let the visible cells take it in.
  stock_->setArg(ItemCellArg{stockMode, chosen->Id});
  picked_->setArg(ItemCellArg{pickedMode, chosen->Id});
  stock_->updateAllItems();
  picked_->updateAllItems();
}

void GuildAllocatePane::onItemChange(Event& event) {
  const auto change = event.data().as<ItemChange>();
  move(change.mode, refCast<GuildBankItemDB>(change.item.get()));
}

// Moves one piece to the other grid. With 3 in stock and none picked, a stock event leaves 2 and
// adds a picked record of 1; the next leaves 1 and raises the picked record to 2.
void GuildAllocatePane::move(int mode, const Ref<GuildBankItemDB>& entry) {
  if (!entry || !stock_ || allocating_.isBusy() || (mode != stockMode && mode != pickedMode)) {
    return;
  }
  const int itemId = entry->Id;
  // The limit is on kinds, not pieces. An item already picked passes even at the limit, which also
  // lets pieces go back to stock.
  if (picked_->dataProvider().length() >= MaxKinds && placeOf(picked_, itemId) < 0) {
    return Global::windowMgr()->showMsg(Lang::GuildMaxAllocte());
  }
  const auto& from = mode == stockMode ? stock_ : picked_;
  const auto& to = mode == stockMode ? picked_ : stock_;
  const int source = placeOf(from, itemId);
  // The entry from the event supplies only the id. If that item has already left the grid, nothing
  // moves.
  if (source < 0) return;
  // This reference keeps the record usable after its removal from the grid, as copyOf may still
  // read it below.
  const auto moved = from->dataProvider().at<GuildBankItemDB>(source);
  moved->Num = moved->Num - 1;
  if (moved->Num <= 0) {
    from->dataProvider().removeItemAt(source);
  } else {
    from->updateItemAt(source);
  }
  if (const int target = placeOf(to, itemId); target >= 0) {
    const auto kept = to->dataProvider().at<GuildBankItemDB>(target);
    kept->Num = kept->Num + 1;
    to->updateItemAt(target);
  } else {
    to->dataProvider().addItem(copyOf(*moved, 1));
  }
}

void GuildAllocatePane::allocate() {
  if (allocating_.isBusy()) return;
  if (!picked_ || picked_->dataProvider().isEmpty()) {
    return Global::windowMgr()->showMsg(Lang::GuildhaveNoItem());
  }
  if (!member_) return Global::windowMgr()->showMsg(Lang::GuildNoPeopleSelected());
  // Held by the callback, so the hand-out goes to the member named in the question even if the
  // selection changes before the answer.
  const auto receiver = member_;
  Global::windowMgr()->confirmMsg(
      Common::Substitute(Lang::SureAllocate(), quoteMarkup(receiver->playerName())),
      StrongCallback<void(bool)>(this, [this, receiver](bool ok) {
        if (ok && !isDisposed()) send(receiver);
      }));
}

void GuildAllocatePane::send(const Ref<GuildMemberDB>& receiver) {
  if (allocating_.isBusy() || !picked_) return;
  // A flat list of id and count in turn: 2 of item 7 and 1 of item 9 become 7, 2, 9, 1.
  std::vector<int> pairs;
  for (const auto& entry : pickedEntries()) {
    pairs.push_back(entry->Id);
    pairs.push_back(entry->Num);
  }
  if (pairs.empty()) return;
  const EntityId receiverId = receiver->Id;
  freeze(true);
  allocating_
      .hold(Global::rpc()->AllocationGuildItem(pairs, receiverId),
            Callback<void()>(this, [this] { freeze(false); }))
      .callback(this, [this, receiverId](int result) {
        if (result != 0 || isDisposed()) return;
        Global::windowMgr()->showMsg(Lang::AllocateSuccess(), green);
        onAllocated(receiverId);
      });
}

void GuildAllocatePane::freeze(bool frozen) {
  // After disposal allocate_ is null, so the touch state may be changed only before that.
  if (isDisposed()) return;
  for (const auto& part : {stock_, picked_, members_}) {
    if (part) part->setTouchable(!frozen);
  }
  allocate_->setTouchable(!frozen);
}

// Stock already excludes the pieces just sent, so it equals what remains, and the same choice is
// taken from it again. With 10 held and 3 sent, stock shows 7: picked stays 3 and stock drops to
// 4.
void GuildAllocatePane::onAllocated(const EntityId& receiver) {
  // The picked grid keeps its choice, cut to what the storehouse still holds.
  const auto picked = pickedEntries();
  for (const auto& entry : picked) {
    // The receiver has been served and leaves the list of those who need the item. The stock
    // record takes over the shortened list below.
    const bool wasNeeded = std::erase(entry->RequirementPlayer, receiver) > 0;
    const int stockPlace = placeOf(stock_, entry->Id);
    const int pickedPlace = picked_->dataProvider().indexOf(entry);
    // Every piece was handed out, so nothing remains to pick.
    if (stockPlace < 0) {
      if (pickedPlace >= 0) picked_->dataProvider().removeItemAt(pickedPlace);
      continue;
    }
    const auto stock = stock_->dataProvider().at<GuildBankItemDB>(stockPlace);
    stock->RequirementPlayer = entry->RequirementPlayer;
    bool lowered = false;
    // The cut comes before the subtraction, which keeps stock from going below 0: with 2 left and
    // 3 picked, picked becomes 2 and the stock record is removed.
    if (stock->Num < entry->Num) {
      entry->Num = stock->Num;
      lowered = true;
    }
    if ((lowered || wasNeeded) && pickedPlace >= 0) picked_->updateItemAt(pickedPlace);
    stock->Num = stock->Num - entry->Num;
    if (stock->Num <= 0) {
      stock_->dataProvider().removeItemAt(stockPlace);
    } else {
      stock_->updateItemAt(stockPlace);
    }
  }
}

void GuildAllocatePane::onClose() {
  // The callback is emptied before it is called, so a second Close event cannot call it again.
  const auto closed = std::exchange(closed_, {});
  if (closed) closed();
}

void GuildAllocatePane::onDispose() {
  allocating_.release();
  // With the grids null, stockEntries and pickedEntries return empty lists, and move and send
  // return at once.
  stock_ = nullptr;
  picked_ = nullptr;
  members_ = nullptr;
  allocate_ = nullptr;
  member_ = nullptr;
  items_.clear();
  DialogFrame::onDispose();
}

}  // namespace pelor::ui::guild
