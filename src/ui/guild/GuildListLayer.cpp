/*
 * Shows all guilds in pages, or the guilds a search found, to a player who may look for one to
 * join. initialize asks for the total alone; onTotal turns it into page numbers, and the list's
 * cells fetch the guilds for those numbers themselves. A search puts ready-made pages into the
 * same list, and showsFound_ remembers this so that backToFirstPage can restore the numbers from
 * total_.
 */
#include "ui/guild/GuildListLayer.h"

#include <algorithm>

#include "engine/controls/layout/Layout.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/DataManager.h"
#include "game/model/hub/GuildModel.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/guild/CreatGuild.h"
#include "ui/guild/GuildFind.h"
#include "ui/guild/GuildListCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::guild {
namespace {

constexpr double listX = (GuildListLayer::Width - GuildListCell::Width) / 2;
constexpr double listY = 40;
constexpr double buttonsY = 294;

}  // namespace

// Rounds up, so a part-filled last page counts: were guildsAPage 4, 9 guilds would give (9 + 3) /
// 4 = 3. The sum is taken in 64 bits, since a total near the int limit would overflow, and the
// result is capped at mostPages.
int GuildListLayer::pageCount(int total) {
  if (total <= 0) return 0;
  const std::int64_t pages = (std::int64_t{total} + guildsAPage - 1) / guildsAPage;
  return static_cast<int>(std::min<std::int64_t>(pages, mostPages));
}

void GuildListLayer::initialize() {
  add<GameLabel>({.y = 10, .width = Width}, Lang::Guild_List(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW,
                            .size = 20,
                            .filter = FilterType::Outline,
                            .align = TextAlign::Center});
  // A player in a guild gets the list without the buttons, and the window does not listen for a
  // guild change.
  if (Global::dataMgr()->player()->GuildId.isEmpty()) {
    const auto buttonAt = [this](double x, std::string text, void (GuildListLayer::*handler)()) {
      const auto button = add<GameButton>({.x = x, .y = buttonsY, .width = 160}, std::move(text));
      button->on(Event::Triggered, this, handler);
    };
    buttonAt(90, Lang::Create_Guild(), &GuildListLayer::create);
    buttonAt(310, Lang::Find_Guild(), &GuildListLayer::find);
    buttonAt(530, Lang::BackToFirstPage(), &GuildListLayer::backToFirstPage);
    Global::dataMgr()->on(GameEvent::CHANGE_GUILD_INFO, this, &GuildListLayer::onGuildChange);
  }
  Global::rpc()->RequestGuildList(0, 1).callback(this, &GuildListLayer::onTotal);
}

void GuildListLayer::onTotal(const RecordList<GuildDD>& /*guilds*/, int total) {
  showsFound_ = false;
  total_ = total;
  if (total <= 0) {
    // A search may have made the list before this reply came; the text would then lie over it, so
    // it is left out.
    if (!emptyText_ && !list_) {
      emptyText_ = add<GameLabel>(
          {.y = Height / 2 - 20, .width = Width}, Lang::Apply_Tip(),
          LabelStyle{.color = AssetsPack::LABEL_WHITE, .size = 18, .align = TextAlign::Center});
    }
    return;
  }
  makeList();
  showPageNumbers();
}

// Can be called from either path in any order: the first call makes the list and removes the empty
// text, and later calls do nothing.
void GuildListLayer::makeList() {
  if (list_) return;
  if (emptyText_) {
    emptyText_->dispose();
    emptyText_ = nullptr;
  }
  // One page and its gap, 230 + 10 = 240, which is the distance from one page's top to the next.
  list_ = add<GameList>({.x = listX,
                         .y = listY,
                         .width = GuildListCell::Width,
                         .height = GuildListCell::Height + GuildListCell::Gap});
  list_->setLayout(VerticalLayout{.gap = GuildListCell::Gap});
  list_->setSelectable(false);
  list_->setSnapToPages(true);
  // One set for the whole list, so a guild with a request under way stays blocked whether it is
  // seen in a numbered page or among found guilds.
  list_->setArg(std::make_shared<PendingApplications>());
  list_->setItemRendererType<GuildListCell>();
}

// Puts in numbers from 1 and no guilds, so a long list costs nothing until its cells ask for their
// pages.
void GuildListLayer::showPageNumbers() {
  std::vector<Value> pages;
  for (int page = 1; page <= pageCount(total_); ++page) pages.emplace_back(page);
  list_->setDataProvider(std::move(pages));
}

void GuildListLayer::showFound(const RecordList<GuildDD>& guilds) {
  showsFound_ = true;
  // The list is made here when the server reported no guild at first.
  makeList();
  std::vector<Value> pages;
  // Cuts the result into pages: with 4 a page, 9 guilds give 4, 4 and 1. The std::min keeps the
  // last cut inside the list, and an empty result gives no pages.
  for (std::size_t first = 0; first < guilds.size(); first += guildsAPage) {
    const auto end =
        guilds.begin() + static_cast<std::ptrdiff_t>(std::min(guilds.size(), first + guildsAPage));
    pages.emplace_back(
        RecordList<GuildDD>(guilds.begin() + static_cast<std::ptrdiff_t>(first), end));
  }
  list_->setDataProvider(std::move(pages));
  // The list may stand at a later page from before the search.
  list_->scrollToDisplayIndex(0);
}

void GuildListLayer::backToFirstPage() {
  if (!list_) return;
  // The numbers are put back only after a search; otherwise the list keeps its pages and just
  // scrolls.
  if (showsFound_) {
    showsFound_ = false;
    showPageNumbers();
  }
  list_->scrollToDisplayIndex(0);
}

void GuildListLayer::find() {
  Global::windowMgr()->popUp(make<GuildFind>(
      Callback<void(const RecordList<GuildDD>&)>(this, &GuildListLayer::showFound)));
}

// The callback handed over ends the listening for guild changes, after which a new guild no longer
// opens the guild window from here.
void GuildListLayer::create() {
  Global::windowMgr()->popUp(
      make<CreatGuild>(Callback<void()>(this, &GuildListLayer::stopHearingGuild)));
}

void GuildListLayer::stopHearingGuild() {
  Global::dataMgr()->off(GameEvent::CHANGE_GUILD_INFO, this, &GuildListLayer::onGuildChange);
}

// Reacts to a step from no guild into one. Leaving a guild, or a change from one to another, opens
// nothing.
void GuildListLayer::onGuildChange(Event& event) {
  const auto change = event.data().as<GuildChange>();
  if (change.oldId.isEmpty() && !change.newId.isEmpty())
    Global::windowMgr()->open(WindowIds::WINDOW_GUILD_LAYER);
}

}  // namespace pelor::ui::guild
