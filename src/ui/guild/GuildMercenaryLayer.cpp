/*
 * Runs the camp window over two lists: the player's own heroes, kept in the data manager's
 * MyMercenaryList, and the whole guild's, made on the first toggle. Replies about the player's
 * heroes change MyMercenaryList first and then call rebuild, which draws the counter and the rows
 * from it. The rows raise station and recall events on the own list; the handlers here check them,
 * guard against a second request while one is under way, and send them.
 */
#include "ui/guild/GuildMercenaryLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/controls/layout/Layout.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/guild/DispatchedPane.h"
#include "ui/guild/GuildMercenaryAllCell.h"
#include "ui/guild/GuildMercenaryCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/CloseHold.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::guild {
namespace {

constexpr Rgb green = 0x00FF00;
constexpr double listTop = 60;
constexpr int recallAfterMinutes = 30;

// Used for both the counter and the rows, so the two agree. Records without a role stay in
// MyMercenaryList but are neither counted nor listed.
RecordList<GuildMercenaryDB> shownRecords(const RecordList<GuildMercenaryDB>& records) {
  RecordList<GuildMercenaryDB> shown;
  for (const auto& record : records) {
    if (record && record->role) shown.push_back(record);
  }
  return shown;
}

}  // namespace

GuildMercenaryLayer::GuildMercenaryLayer() : GameWindows(Width, Height) {}

GuildMercenaryLayer::~GuildMercenaryLayer() = default;

int GuildMercenaryLayer::slotCount() {
  const auto row = SheetVipLevelData::findByPK(Global::dataMgr()->playerVipLevel());
  return row ? std::max(0, row->MercenaryNum) : 0;
}

std::vector<Value> GuildMercenaryLayer::ownItems(const RecordList<GuildMercenaryDB>& records,
                                                 int slots) {
  std::vector<Value> items;
  for (const auto& record : shownRecords(records)) items.emplace_back(record);
  // With 2 heroes and 3 slots this adds the int 3, which GuildMercenaryCell draws as an empty
  // slot. With 2 heroes and 1 slot nothing is added, and both heroes stay listed.
  if (std::ssize(items) < slots) items.emplace_back(static_cast<int>(items.size()) + 1);
  return items;
}

void GuildMercenaryLayer::initialize() {
  add<GameLabel>({.x = 24, .y = 16}, Lang::Mercenary_Camp(), LabelStyle{.size = 20});
  counter_ = add<TitleLabel>({.x = 260, .y = 20}, Lang::Send_Camp_Count());
  toggle_ = add<GameButton>({.x = Width - 160, .y = 10}, Lang::All_Camp());
  toggle_->on(Event::Triggered, this, &GuildMercenaryLayer::onToggle);

  own_ = add<GameList>({.x = (Width - GuildMercenaryCell::Width) / 2,
                        .y = listTop,
                        .width = GuildMercenaryCell::Width,
                        .height = Height - listTop - 7});
  own_->setLayout(VerticalLayout{.gap = 15, .padding = Insets{.top = 7, .bottom = 7}});
  own_->setSelectable(false);
  own_->setItemRendererType<GuildMercenaryCell>();
  own_->on(GuildMercenaryCell::StationEvent, this, &GuildMercenaryLayer::onStation);
  own_->on(GuildMercenaryCell::RecallEvent, this, &GuildMercenaryLayer::onRecall);
  counter_->setValue("0 / " + std::to_string(slotCount()));
  Global::rpc()->RequestMyMercenaryList().callback(this, &GuildMercenaryLayer::onOwnList);
}

void GuildMercenaryLayer::onOwnList(int result, const RecordList<GuildMercenaryDB>& records) {
  if (result != 0) return;
  RecordList<GuildMercenaryDB> kept;
  for (const auto& record : records) {
    if (record) kept.push_back(record);
  }
  // Stored before the disposed check, so the shared list is up to date even if this window has
  // gone by the time of the reply. A failed request leaves the former list in place.
  Global::dataMgr()->MyMercenaryList = kept;
  if (!isDisposed()) rebuild(false);
}

void GuildMercenaryLayer::rebuild(bool toEnd) {
  const int slots = slotCount();
  const auto& records = Global::dataMgr()->MyMercenaryList;
  counter_->setValue(std::to_string(shownRecords(records).size()) + " / " + std::to_string(slots));
  const auto items = ownItems(records, slots);
  own_->setDataProvider(items);
  // Two rows fit the list's height of 300, as 7 + 96 + 15 + 96 + 7 = 221, but three need 332; so
  // scrolling to the end matters only from the third item on.
  if (toEnd && items.size() > 2) own_->scrollToDisplayIndex(static_cast<int>(items.size()) - 1);
}

void GuildMercenaryLayer::onToggle() {
  // The button stays where it is and takes the other meaning: a hand's tap too many would swap the
  // lists straight back.
  CloseHold::hold(*toggle_);
  showsAll_ = !showsAll_;
  own_->setVisible(!showsAll_);
  toggle_->setLabel(showsAll_ ? Lang::Mine_Camp() : Lang::All_Camp());
  // From the second toggle on only the visibility changes. The list is created before its request
  // is answered, so a quick toggle back and forth does not ask again.
  if (all_) {
    all_->setVisible(showsAll_);
    return;
  }
  all_ = add<GameList>({.x = 20, .y = listTop, .width = Width - 40, .height = Height - listTop});
  all_->setLayout(TiledRowsLayout{.gap = 25, .horizontalAlign = Align::Start});
  all_->setSelectable(false);
  all_->setItemRendererType<GuildMercenaryAllCell>();
  Global::rpc()->RequestGuildMercenaryList().callback(
      this, [this](int result, const RecordList<GuildMercenaryDB>& records) {
        if (result != 0 || isDisposed()) return;
        RecordList<GuildMercenaryDB> shown;
        // Unlike the own list, this one keeps records without a role; GuildMercenaryAllCell shows
        // them with the owner's name alone.
        for (const auto& record : records) {
          if (record) shown.push_back(record);
        }
        all_->setDataProvider(shown);
      });
}

void GuildMercenaryLayer::onStation() {
  // Until the hero just sent is listed, the picker would offer it, and the slot, again.
  if (stationing_.isBusy()) return;
  const auto picker = make<DispatchedPane>();
  picker->on(DispatchedPane::Complete, this, &GuildMercenaryLayer::onPicked);
  Global::windowMgr()->popUp(picker);
}

void GuildMercenaryLayer::onPicked(Event& event) {
  const auto hero = itemAs<Role>(event.data());
  // Checked again here, since time passes between opening the picker and choosing in it, and
  // another choice may have been sent meanwhile.
  if (!hero || stationing_.isBusy()) return;
  stationing_.hold(Global::rpc()->DispatchGuildMercenary(hero->RoleId))
      .callback(this, [this](int result, const Ref<GuildMercenaryDB>& record) {
        if (result != 0 || !record) return;
        Global::dataMgr()->MyMercenaryList.push_back(record);
        // The new hero was appended, so the list scrolls to its end to bring that row into view.
        if (!isDisposed()) rebuild(true);
      });
}

void GuildMercenaryLayer::onRecall(Event& event) {
  const auto record = itemAs<GuildMercenaryDB>(event.data());
  if (!record || !record->role) return;
  const double elapsed = Common::nowSeconds() - record->time;
  // Whole minutes are compared and 30 itself is refused: 1859 seconds count as 30 and get the tip,
  // 1860 count as 31 and pass.
  if (std::floor(elapsed / 60) <= recallAfterMinutes) {
    return Global::windowMgr()->showMsg(Lang::Camp_Tip());
  }
  const int roleId = record->role->RoleId;
  // An insert that finds the hero already there means its recall is still unanswered. Both the
  // exception and the reply handler erase the id again; otherwise that hero could not be recalled
  // for as long as the window lives.
  if (!recalling_.insert(roleId).second) return;
  // The answer takes the row away, and the next hero's Recall comes up under the finger.
  CloseHold::holdTheTapWithin(*own_);
  Global::rpc()
      ->RecallGuildMercenary(roleId)
      .exception(this, [this, roleId] { recalling_.erase(roleId); })
      .callback(this, [this, roleId](int silver) {
        recalling_.erase(roleId);
        // The reply is the silver gained, not a result code: 0 or less means that nothing was
        // recalled, and the row stays.
        if (silver <= 0) return;
        auto& records = Global::dataMgr()->MyMercenaryList;
        // Looked up anew by role id, because the list may have been replaced or changed since the
        // request; a position or iterator from before could point to another hero or nowhere.
        const auto found = std::ranges::find_if(records, [roleId](const auto& entry) {
          return entry && entry->role && entry->role->RoleId == roleId;
        });
        if (found != records.end()) records.erase(found);
        Global::windowMgr()->showMsg(Common::Substitute(Lang::Camp_Gain_Money(), silver), green);
        if (!isDisposed()) rebuild(false);
      });
}

void GuildMercenaryLayer::close() {
  // A player whom the guild has let go has only the guild list to go back to.
  const bool guildless = Global::dataMgr()->player()->GuildId.isEmpty();
  Global::windowMgr()->open(guildless ? WindowIds::WINDOW_GUILDLIST_LAYER
                                      : WindowIds::WINDOW_GUILD_LAYER);
}

}  // namespace pelor::ui::guild
