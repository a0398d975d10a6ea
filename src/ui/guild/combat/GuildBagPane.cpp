/*
 * Shows the guild's stock as a list with a counter of the requests the player has left, and opens
 * the pop-ups for hand-outs and records. `reload` asks the server, `onItems` sorts the reply and
 * puts either the list or the empty notice on the pane, and `redraw` brings counter and rows up to
 * date. A tap on a row comes in as an event and goes through `need` to `onNeeded`, which changes
 * the entry, the player's requests and the list together. The player's requests live in the shared
 * player record, so the counter is worked out from there each time and not kept here.
 */
#include "ui/guild/combat/GuildBagPane.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/guild/combat/GuildAllocatePane.h"
#include "ui/guild/combat/GuildRecordPane.h"
#include "ui/guild/combat/IconCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::guild {
namespace {

constexpr Rgb green = 0x00FF00;
constexpr Rgb red = 0xFF0000;
constexpr int chairman = 1;
constexpr int soulStoneType = 4;
constexpr int consumableType = 6;
constexpr int gone = 2;
constexpr double listTop = 70;
constexpr double bandHeight = 50;
constexpr double listInset = 14;
constexpr double rowGap = 5;
/// The band at the foot stands this much above its buttons' row.
constexpr double bandLift = 6;
/// Between the list's foot and the band.
constexpr double listToBand = 4;

// The first sort key of the storehouse: 0 for soul stones, 1 for consumables, 2 for the rest. It
// reads `Model` unchecked, so entries without one have to be filtered out beforehand.
int groupOf(const GuildBankItemDB& entry) {
  const int type = entry.Model->Type;
  return type == soulStoneType ? 0 : type == consumableType ? 1 : 2;
}

}  // namespace

GuildBagPane::GuildBagPane() : DialogFrame(Width, Height, Lang::Guild_Bag()) {}

GuildBagPane::~GuildBagPane() = default;

int GuildBagPane::remainingRequests() {
  // The size is cast to a signed number before the subtraction, so a longer list than
  // `MaxRequests` gives a negative result and not a huge one: three entries give 2 - 3 = -1.
  // Callers therefore test for more than zero, or compare with `>=`.
  return MaxRequests - static_cast<int>(Global::dataMgr()->player()->RequirementItems.size());
}

RecordList<GuildBankItemDB> GuildBagPane::storehouseOrder(
    const RecordList<GuildBankItemDB>& items) {
  RecordList<GuildBankItemDB> ordered;
  for (const auto& entry : items) {
    if (entry && entry->Model) ordered.push_back(entry);
  }
  // The sort is stable, so entries of the same group and quality keep the order in which the
  // server sent them and do not change places at a reload.
  std::ranges::stable_sort(ordered,
                           [](const Ref<GuildBankItemDB>& a, const Ref<GuildBankItemDB>& b) {
                             const int groupA = groupOf(*a);
                             const int groupB = groupOf(*b);
                             if (groupA != groupB) return groupA < groupB;
                             return a->quality() > b->quality();
                           });
  return ordered;
}

void GuildBagPane::onCreate() {
  DialogFrame::onCreate();
  counter_ = add<GameLabel>({.x = 30, .y = 44}, "", LabelStyle{.size = 16});
  addChild({.x = 14,
            .y = Height - bandHeight - bandLift,
            .width = Width - 28,
            .height = bandHeight,
            .touchable = false},
           Res::getScale9Image("ui/ui", "list_bg"));
  add<GameLabel>({.x = 26, .y = Height - bandHeight + 8, .width = 300, .touchable = false},
                 Lang::Guild_Spoils_Use(), LabelStyle{.size = 14, .wrap = true});
  reload();
  double right = Width - 26;
  if (Global::dataMgr()->player()->GuildPosition == chairman) {
    allocate_ = add<GameButton>({.y = Height - bandHeight}, Lang::ItemAllocate());
    // Validated at once because the width is needed on the next line. The buttons are laid from
    // the right edge inwards: `right` starts at 565 - 26 = 539, so a button 100 wide would stand
    // at 439 and the records button would end at 429.
    allocate_->validate();
    right -= allocate_->width();
    allocate_->setX(right);
    right -= 10;
    allocate_->on(Event::Triggered, this, &GuildBagPane::openAllocation);
  }
  // Without the chairman's button `right` is still at the edge, so this one moves into its place.
  records_ = add<GameButton>({.y = Height - bandHeight}, Lang::Distribution_Records());
  records_->validate();
  records_->setX(right - records_->width());
  records_->on(Event::Triggered, this, &GuildBagPane::openRecords);
}

void GuildBagPane::reload() {
  Global::rpc()->RequestGuildItems().callback(this, &GuildBagPane::onItems);
}

void GuildBagPane::onItems(int result, const RecordList<GuildBankItemDB>& items,
                           const std::optional<std::vector<WireInt>>& needed) {
  if (result != 0) return;
  // A reply without this list leaves the player's requests as they are; an empty list clears them.
  if (needed) Global::dataMgr()->player()->RequirementItems = *needed;
  // A reply that comes after the pane has closed only writes the player's requests.
  if (isDisposed()) return;
  items_ = storehouseOrder(items);
  if (items_.empty()) {
    showEmpty();
  } else {
    // List and notice exclude each other: each branch disposes of the other's control before its
    // own is made. The list is kept from one reload to the next and only gets new data.
    if (empty_) disposeAndReset(empty_);
    if (!list_) {
      // Inside the frame's border like the band at the foot, and down to just above the band: a
      // fourth row shows its top beneath three whole ones, which tells that the list scrolls.
      list_ = add<GameList>({.x = listInset,
                             .y = listTop,
                             .width = Width - 2 * listInset,
                             .height = Height - bandHeight - bandLift - listToBand - listTop});
      list_->setLayout(VerticalLayout{.gap = rowGap});
      list_->setSelectable(false);
      list_->setItemRendererType<IconCell>();
      list_->on(IconCell::NeedEvent, this, &GuildBagPane::onNeedEvent);
    }
    list_->setDataProvider(items_);
  }
  redraw();
}

void GuildBagPane::showEmpty() {
  if (list_) disposeAndReset(list_);
  if (empty_) return;
  empty_ = add<GameLabel>({.x = 0, .y = Height / 2 - 20, .width = Width, .touchable = false},
                          Lang::HaveNoItem_InBag(),
                          LabelStyle{.color = red, .size = 18, .align = TextAlign::Center});
}

void GuildBagPane::redraw() {
  // The counter is null before `onCreate` has made it and again after disposal.
  if (!counter_) return;
  const int left = remainingRequests();
  if (left > 0) {
    counter_->setText(Lang::RemainNeedTimes() + Common::Substitute(Lang::Piece(), left));
    counter_->setColor(green);
  } else {
    counter_->setText(Lang::HaveNoNeedTimes());
    counter_->setColor(red);
  }
  // The rows are refreshed as well, not only the counter, since a request changes what an entry
  // holds without changing the list.
  if (list_) list_->updateAllItems();
}

void GuildBagPane::onNeedEvent(Event& event) {
  need(itemAs<GuildBankItemDB>(event.data()));
}

// Sends a request for one kind, unless the allowance is used up or the same item is still waiting
// for its reply. Nothing changes on screen until the reply comes.
void GuildBagPane::need(const Ref<GuildBankItemDB>& entry) {
  // Busy by the item, not by the row: the row may show another entry by the reply.
  if (!entry) return;
  const int id = entry->Id;
  // Requests still waiting for their reply use up the allowance too.
  if (std::ssize(asking_) >= remainingRequests()) return;
  if (!asking_.insert(id).second) return;
  Global::rpc()
      ->RequirementGuildItem(id)
      .exception(this, [this, id] { asking_.erase(id); })
      .callback(this, [this, entry](int result) { onNeeded(entry, result); });
}

// Success enters the player in the entry and the entry in the player's requests, each only if not
// yet there. `gone` takes the entry out of both requests and stock. Other results only free the
// id.
void GuildBagPane::onNeeded(const Ref<GuildBankItemDB>& entry, int result) {
  const int id = entry->Id;
  asking_.erase(id);
  const auto player = Global::dataMgr()->player();
  auto& asked = player->RequirementItems;
  const auto mine = std::ranges::find(asked, entry->Id);
  if (result == 0) {
    if (std::ranges::find(entry->RequirementPlayer, player->entityId) ==
        entry->RequirementPlayer.end()) {
      entry->RequirementPlayer.push_back(player->entityId);
    }
    if (mine == asked.end()) asked.push_back(entry->Id);
  } else if (result == gone) {
    if (mine != asked.end()) asked.erase(mine);
    std::erase(items_, entry);
    if (list_) {
      // The entry may have left the provider since the request was sent, for instance through a
      // reload, hence the test of the index.
      if (const int place = list_->dataProvider().indexOf(entry); place >= 0) {
        list_->dataProvider().removeItemAt(place);
      }
    }
    // `showEmpty` adds a label, which a disposed pane must not do; the record changes above are
    // made either way.
    if (items_.empty() && !isDisposed()) showEmpty();
  } else {
    return;
  }
  if (!isDisposed()) redraw();
}

void GuildBagPane::openAllocation() {
  // The pop-up works on the entries listed now. When it closes, the stock is asked for again,
  // whether or not something was handed out.
  Global::windowMgr()->popUp(make<GuildAllocatePane>(items_, Callback<void()>(this, [this] {
                                                       if (!isDisposed()) reload();
                                                     })));
}

void GuildBagPane::openRecords() {
  Global::windowMgr()->popUp(make<GuildRecordPane>());
}

void GuildBagPane::onDispose() {
  // The references are dropped first, so that a late `redraw` finds no counter and returns.
  list_ = nullptr;
  empty_ = nullptr;
  counter_ = nullptr;
  allocate_ = nullptr;
  records_ = nullptr;
  DialogFrame::onDispose();
}

}  // namespace pelor::ui::guild
