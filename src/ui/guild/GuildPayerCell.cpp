/*
 * Draws one guild member and turns a tap on the row into a menu of actions. onTouch notes the
 * point, then TriggeredHander compares the player's position with the member's, collects the
 * allowed entries and hands them to a menu that the rows share. Positions are ranks in which a
 * smaller number stands higher, from 1 for the chairman to 4 for a plain member. Actions that
 * depend on rank check it again when chosen, as the list may have changed while the menu was open.
 * Their replies update the member's record, refresh the list or announce the change through the
 * data manager.
 */
#include "ui/guild/GuildPayerCell.h"

#include <vector>

#include "assets/res/Res.h"
#include "engine/base/Markup.h"
#include "engine/controls/list/List.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/TouchEvent.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/model/chat/DownMenuData.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/guild/MemberList.h"
#include "ui/toolkit/chat/PopFileMenu.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::guild {
namespace {

constexpr Rgb online = 0x00FF00;
constexpr Rgb offline = 0x999999;
constexpr Rgb green = 0x00FF00;
constexpr int day = 86400;
/// A giver's month card must run so much longer than this second.
constexpr int monthCardReserve = 31 * day;

/// Shared by every member row, so that a tap on another row fills the open menu anew.
Weak<PopFileMenu> memberMenu;

// The weak reference does not keep a closed menu alive. A menu that still exists but is disposed
// or off the stage counts as closed too, and the caller then makes a new one.
Ref<PopFileMenu> openMenu() {
  const auto menu = memberMenu.lock();
  return menu && !menu->isDisposed() && menu->isOnStage() ? menu : nullptr;
}

// How many members may hold a position at once. Any other number yields 0, so promote treats such
// a position as full.
int quotaOf(int position) {
  switch (position) {
    case 1:
      return 1;
    case 2:
      return 2;
    case 3:
      return 5;
    default:
      return 0;
  }
}

std::string shownName(const GuildMemberDB& member) {
  return quoteMarkup(member.playerName());
}

void toast(const std::string& text, Rgb color = kWhite) {
  Global::windowMgr()->showMsg(text, color);
}

}  // namespace

int GuildPayerCell::popFileType() const {
  return PopFileMenu::PopFileMenu_Guild;
}

// The upper bounds are inclusive and division rounds down: 600 seconds are still just now, 7199
// give 1 hour, 86400 give 24 hours and 86401 give 1 day.
std::string GuildPayerCell::awayText(int elapsed) {
  if (elapsed <= 600) return Lang::JustNow();
  if (elapsed <= 3600) return Lang::HalfHour();
  if (elapsed <= day) return std::to_string(elapsed / 3600) + Lang::Hour();
  return std::to_string(elapsed / day) + Lang::Day();
}

void GuildPayerCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "list_bg"));
  head_ = add<PlayerIcon>({.x = 8, .y = 6, .scale = 0.7}, 0.7);
  name_ = add<GameLabel>({.x = 74, .y = 8, .width = 200}, "", LabelStyle{.size = 16});
  position_ = add<GameLabel>({.x = 74, .y = 30, .width = 200}, "", LabelStyle{.size = 14});
  state_ = add<GameLabel>({.x = 300, .y = 18, .width = 160}, "",
                          LabelStyle{.size = 14, .align = TextAlign::Right});
  on(Event::Touch, this, &GuildPayerCell::onTouch);
}

void GuildPayerCell::commitData() {
  const GuildMemberDB& member = *item();
  // A LastGameTime of 0 marks a member who is online now; any other value is the second when the
  // member was last seen.
  const bool isOnline = member.LastGameTime == 0;
  head_->setPlayerInfo(member.Sex, member.Level);
  name_->setText(member.playerName());
  name_->setColor(isOnline ? kWhite : offline);
  position_->setText(positionName(member.Position));
  position_->setColor(isOnline ? online : offline);
  if (isOnline) {
    state_->setText(Lang::Online());
    state_->setColor(online);
  } else {
    const double elapsed = Common::nowSeconds() - member.LastGameTime;
    // Limited before the cast, because converting a double beyond int's range is undefined. A time
    // slightly ahead of the clock becomes 0 and reads as just now.
    state_->setText(awayText(static_cast<int>(std::max(0.0, std::min(elapsed, 2e9)))));
    state_->setColor(offline);
  }
}

// The window passes its MemberList as the list's argument. Fetched on each use, it gives the
// current members and own position; without an owner or with another kind of argument there is
// none, and the callers do nothing or refuse.
std::optional<MemberList> GuildPayerCell::list() const {
  const auto owner = this->owner();
  if (!owner) return std::nullopt;
  return owner->arg().tryAs<MemberList>();
}

void GuildPayerCell::onTouch(TouchEvent& event) {
  touchedAt_ = event.touch().position;
}

void GuildPayerCell::TriggeredHander() {
  const auto context = list();
  const auto member = item();
  if (!context || !member) return;
  const auto player = Global::dataMgr()->player();
  const bool ownGuild = context->guild && context->guild->Id == player->GuildId;
  const bool self = member->Id == player->entityId;
  const int own = context->ownPosition;
  const int target = member->Position;
  const bool leads = own == 1 || own == 2;

  std::vector<Ref<DownMenuData>> entries;
  // Binds the entry to the member tapped, not to the row: by the time it is clicked, the row may
  // show somebody else.
  const auto entry = [&](int type, void (GuildPayerCell::*handler)(const Ref<GuildMemberDB>&)) {
    const auto data = make<DownMenuData>(type);
    data->clickFuntion = {
        this, [this, handler, member](const Ref<DownMenuData>&) { (this->*handler)(member); }};
    entries.push_back(data);
  };
  if (ownGuild && own == 1 && !self)
    entry(DownMenuData::CHATMENU_CHANGELEADER, &GuildPayerCell::handOver);
  // Matches the rank check in promote, where the new position must stay below the player's own:
  // the chairman may raise positions 3 and 4, a holder of position 2 only position 4.
  if (ownGuild && ((own == 1 && target > 2) || (own == 2 && target == 4)))
    entry(DownMenuData::CHATMENU_UPLEVEL, &GuildPayerCell::promote);
  if (ownGuild && leads && own < target && target != 4)
    entry(DownMenuData::CHATMENU_DOWNLEVEL, &GuildPayerCell::demote);
  if (ownGuild && leads && own < target)
    entry(DownMenuData::CHATMENU_REMOVEPLAYER, &GuildPayerCell::expel);
  if (ownGuild && !self) entry(DownMenuData::CHATMENU_MONTHCARD, &GuildPayerCell::giveMonthCard);
  if (member->LastGameTime == 0 && !self)
    entry(DownMenuData::CHATMENU_PRIVATE, &GuildPayerCell::talk);

  auto menu = openMenu();
  if (!menu) {
    menu = make<PopFileMenu>();
    menu->popFileType = popFileType();
    memberMenu = menu;
  }
  menu->playerInfo(member->playerName(), member->Id);
  menu->setTargetPoint(touchedAt_);
  menu->setDataList(std::move(entries));
}

void GuildPayerCell::redrawFor(const Ref<GuildMemberDB>& member) {
  if (item() == member) commitData();
}

void GuildPayerCell::handOver(const Ref<GuildMemberDB>& member) {
  const auto context = list();
  if (!context || member->Position <= context->ownPosition) {
    toast(Lang::Insufficient_Permissions());
    return;
  }
  // Copied out of the context, since the confirmation and the reply come later and may outlive
  // this row. For the same reason the reply is tied to the data manager and not to the cell.
  const Callback<void()> refresh = context->refresh;
  Global::windowMgr()->confirmMsg(
      Common::Substitute(Lang::Move_President_Tip(), shownName(*member)),
      {this, [member, refresh](bool ok) {
         if (!ok) return;
         Global::rpc()
             ->TransferGuildChairman(member->Id)
             .callback(Global::dataMgr(), [member, refresh](int result) {
               if (result != 0) return;
               toast(shownName(*member) + Lang::Become_President());
               refresh();
             });
       }});
}

void GuildPayerCell::promote(const Ref<GuildMemberDB>& member) {
  const auto context = list();
  if (!context) return;
  // Promotion moves up one step: from 4 to 3, or from 3 to 2. The quota is tested before the rank,
  // so with two holders of position 2 a third is refused as full, whoever asks.
  const int next = member->Position - 1;
  const auto holders = std::ranges::count_if(
      context->members, [next](const auto& m) { return m && m->Position == next; });
  if (holders >= quotaOf(next)) {
    toast(Lang::Position_Full());
    return;
  }
  if (next <= context->ownPosition) {
    toast(Lang::Insufficient_Permissions());
    return;
  }
  Global::rpc()
      ->ModifyGuildMemberPosition(member->Id, 1)
      .callback(this, [this, member](int result) {
        if (result != 0) return;
        member->Position = member->Position - 1;
        toast(shownName(*member) + Lang::Upgrade_To() + positionName(member->Position), green);
        redrawFor(member);
      });
}

void GuildPayerCell::demote(const Ref<GuildMemberDB>& member) {
  const auto context = list();
  if (!context) return;
  if (member->Position <= context->ownPosition) {
    toast(Lang::Insufficient_Permissions());
    return;
  }
  if (member->Position == 4) {
    toast(Lang::Role_Tip());
    return;
  }
  Global::rpc()
      ->ModifyGuildMemberPosition(member->Id, 0)
      .callback(this, [this, member](int result) {
        if (result != 0) return;
        // Demotion is not one step but goes straight to the bottom: a member at position 2 lands
        // on 4, not on 3.
        member->Position = 4;
        toast(shownName(*member) + Lang::Un_Upgrade_To() + positionName(4), green);
        redrawFor(member);
      });
}

void GuildPayerCell::expel(const Ref<GuildMemberDB>& member) {
  const auto context = list();
  if (!context || member->Position <= context->ownPosition) {
    toast(Lang::Insufficient_Permissions());
    return;
  }
  Global::windowMgr()->confirmMsg(
      Common::Substitute(Lang::Move_Member_Tip(), shownName(*member)),
      {this, [member](bool ok) {
         if (!ok) return;
         Global::rpc()
             ->RemovedMemberFromGuild(member->Id)
             .callback(Global::dataMgr(), [member](int result) {
               if (result != 0) return;
               toast(Common::Substitute(Lang::Move_Member_Succ(), shownName(*member)), green);
               // An expelled member has no row left to redraw, so the change is announced as an
               // event instead of through redrawFor.
               Global::dataMgr()->dispatch(GameEvent::GuildPlayerUpdate);
             });
       }});
}

void GuildPayerCell::giveMonthCard(const Ref<GuildMemberDB>& member) {
  const int now = static_cast<int>(Common::nowSeconds());
  const int cardEnd = Global::dataMgr()->player()->MonthCardTime;
  // Added in 64 bits, as the clock's seconds plus 31 days could pass the range of an int. A card
  // with exactly 31 days left is still accepted.
  if (std::int64_t{now} + monthCardReserve > cardEnd) {
    toast(Lang::SendMonthCard2());
    return;
  }
  // Counts a begun day as a day: 31 and a half days left give 32. The check above guarantees at
  // least 31 days, so the difference is positive here.
  const int days = (cardEnd - now) / day + 1;
  const EntityId id = member->Id;
  Global::windowMgr()->confirmMsg(
      Common::Substitute(Lang::SendMonthCard3(), days, shownName(*member)),
      {this, [id](bool ok) {
         if (!ok) return;
         Global::rpc()->GuildSendMonthCard(id).callback(Global::dataMgr(), [](int result) {
           toast(result == 0 ? Lang::SendMonthCard4() : Lang::SendMonthCard5());
         });
       }});
}

// Needs no rank and therefore does not consult list(); the menu offers it for any other member who
// is online, also in a foreign guild.
void GuildPayerCell::talk(const Ref<GuildMemberDB>& member) {
  Global::windowMgr()->open(WindowIds::WINDOW_CHAT);
  Global::dataMgr()->updateLastPrivatePlayerInfo(member->playerName(), member->Id);
}

}  // namespace pelor::ui::guild
