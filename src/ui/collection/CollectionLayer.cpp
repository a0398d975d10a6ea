/*
 * Runs the newbie-book window: it builds the widgets once, then keeps list, detail and claim
 * button in step with a book held in memory. Selecting an entry swaps the detail. A claim goes to
 * the server, and a successful reply updates the player's record, moves the book on by one and
 * refills the list, or clears the detail and closes the window when nothing is left. The claim
 * button is disposed once the book runs out, so later code tests it before use.
 */
#include "ui/collection/CollectionLayer.h"

#include "assets/res/Res.h"
#include "engine/base/Numbers.h"
#include "engine/controls/layout/Layout.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/collection/CollectionCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::collection {
namespace {

constexpr double listX = 10;
constexpr double detailX = 360;
constexpr double detailWidth = 410;
constexpr double rewardY = 214;
constexpr double rewardGap = 60;
constexpr double rewardScale = 0.71;

// The entry must be the very next id: with a last claimed id of 4 only entry 5 passes, and then
// only if the campaign has reached its level.
bool canClaim(const SheetNewbieBooksData& entry) {
  const Player& player = *Global::dataMgr()->player();
  return entry.ID == wrappingAdd(player.NewbieBookId, 1) &&
         player.MaxNormalDungeonId >= entry.LevelId;
}

}  // namespace

void CollectionLayer::initialize() {
  list_ =
      add<GameList>({.x = listX, .y = 10, .width = CollectionCell::Width, .height = height() - 20});
  list_->setLayout(VerticalLayout{.gap = 8});
  list_->setItemRendererType<CollectionCell>();
  list_->on(Event::Change, this, &CollectionLayer::onSelect);
  description_ = add<GameLabel>({.x = detailX, .y = 20, .width = detailWidth, .touchable = false},
                                "", LabelStyle{.size = 16, .wrap = true});
  rewardCaption_ = add<GameLabel>({.x = detailX, .y = rewardY - 30, .touchable = false},
                                  Lang::Open_Bouns(), LabelStyle{.color = 0xE9B500, .size = 16});
  claim_ = add<GameButton>({.x = detailX + detailWidth - 140, .y = height() - 66, .width = 130},
                           Lang::Receive(), GameButton::GLODSKIN);
  claim_->on(Event::Triggered, this, &CollectionLayer::claim);
  // The player's record is read into the book here; from then on the book moves by claimFirst
  // alone.
  book_ = BookList::after(Global::dataMgr()->player()->NewbieBookId);
  fillList();
  if (book_.entries.empty()) {
    // Everything has been claimed: there is nothing to show and nothing to claim.
    clearDetail();
    return;
  }
  list_->setSelectedIndex(0);
  // Called directly, so the detail is filled whether or not setting the index raises Change.
  show(book_.entries.front());
}

void CollectionLayer::fillList() {
  std::vector<Value> items;
  // Entries go in as rows and the preview as a plain int, which is how CollectionCell tells them
  // apart.
  for (const auto& entry : book_.entries) items.emplace_back(entry);
  if (book_.preview) items.emplace_back(*book_.preview);
  list_->setDataProvider(std::move(items));
}

void CollectionLayer::onSelect() {
  const int index = list_->selectedIndex();
  // The preview sits one past the entries: with four entries it has index 4, which has no row to
  // show.
  if (index < 0 || static_cast<std::size_t>(index) >= book_.entries.size()) return;
  show(book_.entries[static_cast<std::size_t>(index)]);
}

void CollectionLayer::show(const Row<SheetNewbieBooksData>& entry) {
  description_->setText("\t" + entry->Desc);
  std::size_t shown = 0;
  for (const auto row : SheetRewardData::findByID(entry->RewardId)) {
    // Icons are reused between entries and added as needed. Going from three rewards to two
    // refills the first two icons, and the loop below disposes the third.
    if (shown == rewards_.size()) {
      rewards_.push_back(add<TriggeredIcon>());
      rewards_.back()->setScaleOff(rewardScale);
    }
    rewards_[shown]->place({.x = detailX + static_cast<double>(shown) * rewardGap, .y = rewardY});
    rewards_[shown]->setData(ResourceDB::create(row->rewardType, row->RewardNum, row->RewardId));
    ++shown;
  }
  while (rewards_.size() > shown) {
    rewards_.back()->dispose();
    rewards_.pop_back();
  }
  if (claim_) claim_->setEnabled(canClaim(*entry));
}

void CollectionLayer::clearDetail() {
  description_->setText("");
  for (const auto& icon : rewards_) icon->dispose();
  rewards_.clear();
  rewardCaption_->setVisible(false);
  if (claim_) disposeAndReset(claim_);
}

void CollectionLayer::claim() {
  // One claim at a time: a second tap while the reply is pending does nothing.
  if (claiming_.isBusy() || book_.entries.empty()) return;
  // The id comes from the player's record, not from the selected row, and travels with the request
  // so that the reply can be matched to it.
  const int claimedId = wrappingAdd(Global::dataMgr()->player()->NewbieBookId, 1);
  claiming_.hold(Global::rpc()->GetNewbieBooksReward(claimedId))
      .callback(this, [this, claimedId](int result) { onClaimed(result, claimedId); });
}

void CollectionLayer::onClaimed(int result, int claimedId) {
  // On a refusal the book and the record stay as they are, and the player can try again.
  if (result != 0) return;
  Global::windowMgr()->showMsg(Lang::Receive_Succ(), AssetsPack::LABEL_GREEN);
  // The book moves on by the entry that was asked for, whatever the list shows by now.
  const bool isFirst = !book_.entries.empty() && book_.entries.front()->ID == claimedId;
  Global::dataMgr()->updataNewbieBookId();
  if (!isFirst) return;
  book_.claimFirst();
  fillList();
  if (book_.entries.empty()) {
    clearDetail();
    // A reply that comes after the book was closed must not close what the player opened since.
    if (!isDisposed()) close();
    return;
  }
  list_->setSelectedIndex(0);
  show(book_.entries.front());
}

void CollectionLayer::onDispose() {
  claiming_.release();
  GameWindows::onDispose();
}

}  // namespace pelor::ui::collection
