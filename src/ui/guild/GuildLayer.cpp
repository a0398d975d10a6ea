/*
 * Lays out the guild's home window and keeps it current from server replies and model events.
 * initialize builds the controls, settles whether the player manages or leaves, and asks for the
 * guild's details; onGuildInfo then fills the list, the texts and the emblem. Later member events,
 * and the list cells through the callback they are given, run that same request again. The dots
 * and the dungeon's glow follow their own events, apart from that request.
 */
#include "ui/guild/GuildLayer.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Clock.h"
#include "game/data/sheets/SheetGuildLevelData.h"
#include "game/model/DataManager.h"
#include "game/model/prompts/MenuPrompt.h"
#include "game/model/pvp/ZMGManager.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/guild/GuildContributePane.h"
#include "ui/guild/GuildGivePane.h"
#include "ui/guild/GuildPayerCell.h"
#include "ui/guild/ManageTip.h"
#include "ui/guild/MemberList.h"
#include "ui/guild/combat/GuildBagPane.h"
#include "ui/guild/zmg/ZMGJoinRankPane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::guild {
namespace {

constexpr int guildShop = 8;
constexpr int dungeonOpen = 1;
constexpr double listX = 280;
constexpr double listWidth = GuildPayerCell::Width;
constexpr double columnWidth = 250;
constexpr double bottomY = 320;

// Both positions get the manager menu, but leave() turns away position 1 alone.
bool isLeader(int position) {
  return position == 1 || position == 2;
}

}  // namespace

void GuildLayer::initialize() {
  const auto data = Global::dataMgr();
  const auto player = data->player();
  // This goes out before the recharge button exists, which is why onBags tests recharge_ before it
  // sets the dot.
  Global::rpc()->GuildRequestRechargeInfo().callback(this, &GuildLayer::onBags);

  // The window's own record holds just the Id and the name from the player's record. The Id is
  // what updataInfo asks with; level, members and notice come with the reply.
  guild_ = make<GuildDD>();
  guild_->Id = player->GuildId;
  guild_->GuildName = player->GuildName;

  // The background reaches 6 past the list on each side: from y 2 to 314, around a list from 8 to
  // 308.
  addChild({.x = listX - 6, .y = 2, .width = listWidth + 12, .height = 312, .touchable = false},
           Res::getScale9Image("ui/ui", "list_bg"));
  // Level 1's emblem fills the place until the first reply brings the real level.
  emblem_ = addChild({.x = 16, .y = 2, .touchable = false}, Res::getImage("guild/level/1"));
  name_ = add<GameLabel>({.x = 90, .y = 8, .width = 180}, guild_->Name(),
                         LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 18});
  memberCount_ = add<TitleLabel>({.x = 16, .y = 72}, Lang::Member_Count() + ": ", "");
  const auto field =
      add<GameButton>({.x = 12, .y = 112, .width = columnWidth}, "", GameButton::NoSkin);
  contribution_ = field->add<TitleLabel>({.x = 4, .y = 4}, Lang::Contribution() + ": ", "");
  field->on(Event::Triggered, this, &GuildLayer::showContribution);
  add<GameLabel>({.x = 16, .y = 140}, Lang::Notice(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 16});
  noticeText_ =
      add<GameLabel>({.x = 16, .y = 174, .width = columnWidth, .height = 80}, "",
                     LabelStyle{.color = AssetsPack::LABEL_WHITE, .size = 14, .wrap = true});

  // Must be settled before makeButtons, which picks the manage button's label by it.
  leaves_ = !isLeader(player->GuildPosition);
  makeButtons();
  // A window opened in leave mode does not listen for position changes, so a promotion leaves its
  // button as it is.
  if (!leaves_) {
    data->on(GameEvent::GUILD_POSITION_CHANGED, this, &GuildLayer::onPositionChanged);
    data->on(GameEvent::UPDATA_APPLYINFO_NUMBER, this, &GuildLayer::refreshManageDot);
    data->on(GameEvent::CHANGE_GUILD_INFO, this, &GuildLayer::refreshManageDot);
    refreshManageDot();
  }

  list_ = add<GameList>({.x = listX, .y = 8, .width = listWidth, .height = 300});
  list_->setLayout(VerticalLayout{.gap = 4});
  list_->setSelectable(false);
  list_->setItemRendererType<GuildPayerCell>();

  // Comes after all labels and the list are made, because onGuildInfo writes to them without
  // testing.
  updataInfo();
  data->on(GameEvent::GuildPlayerUpdate, this, &GuildLayer::updataInfo);
  data->on(GameEvent::UPDATEGUILDDUNGEONSTATE, this, &GuildLayer::onDungeonState);
  // The race manager may be absent; then nothing is heard from it, and onRaceState shows no dot.
  if (const auto race = Global::zmgMgr()) {
    race->on(GameEvent::REQUEST_ZMGINFO, this,
             [] { Global::windowMgr()->open(WindowIds::WINDOW_ZMGLAYER); });
    race->on(GameEvent::UPDATE_ZMGACTIVIYINFO, this, &GuildLayer::onRaceState);
  }
  // Events tell of later changes, so the present states are applied once by hand, after the
  // buttons they mark exist.
  onDungeonState();
  onRaceState();
}

// A null handler gives a button that listens to nothing.
Ref<GameButton> GuildLayer::buttonAt(double x, double y, std::string text,
                                     void (GuildLayer::*handler)()) {
  const auto button = add<GameButton>({.x = x, .y = y, .width = 120}, std::move(text));
  if (handler) button->on(Event::Triggered, this, handler);
  return button;
}

void GuildLayer::makeButtons() {
  recharge_ = buttonAt(12, 222, Lang::Guild_Recharge(), &GuildLayer::openBags);
  buttonAt(142, 222, Lang::ZMBShopBtn(), &GuildLayer::openShop);
  // The race window opens once the registration is answered.
  race_ = buttonAt(12, 268, Lang::ZMBBtn(), &GuildLayer::openRace);
  buttonAt(142, 268, Lang::ZMG_rank_bt(), &GuildLayer::openRaceRanks);

  // The five buttons start at x 12, 162, 312, 462 and 612; the last ends at 732, inside the width
  // of 764.
  constexpr double step = 150;
  buttonAt(12, bottomY, Lang::Camp(), &GuildLayer::openCamp);
  // Its button shows when the dungeon may be registered for.
  dungeon_ = buttonAt(12 + step, bottomY, Lang::Dungon(), &GuildLayer::openDungeon);
  supply_ = buttonAt(12 + 2 * step, bottomY, Lang::Supply(), &GuildLayer::openSupply);
  storehouse_ = buttonAt(12 + 3 * step, bottomY, Lang::Storehouse(), &GuildLayer::openStorehouse);
  manage_ = buttonAt(12 + 4 * step, bottomY, leaves_ ? Lang::Exit_Guild() : Lang::Manager_Guild(),
                     &GuildLayer::onManage);
}

void GuildLayer::updataInfo() {
  // Without a guild there is nothing to ask for, and the window stays as built.
  if (guild_->Id.isEmpty()) return;
  Global::rpc()->RequestGuildInfo(guild_->Id).callback(this, &GuildLayer::onGuildInfo);
}

// A refused request changes nothing on screen. The members come by value, so they can be sorted
// here before they are stored.
void GuildLayer::onGuildInfo(int result, int level, int contribution, const std::string& notice,
                             RecordList<GuildMemberDB> members) {
  if (result != 0) return;
  const auto data = Global::dataMgr();
  data->player()->GuildLevel = level;
  notice_ = notice;
  sortMembers(members);
  members_ = members;
  hasMembers_ = true;
  // Reset first, so that a list without the player gives 0 and not the position from the reply
  // before.
  ownPosition_ = 0;
  for (const auto& member : members_) {
    if (member->Id == data->player()->entityId) ownPosition_ = member->Position;
  }
  // The argument goes in before the rows, so the position and the members in it are already
  // current when the list takes the new rows.
  list_->setArg(MemberList{.ownPosition = ownPosition_,
                           .refresh = {this, &GuildLayer::updataInfo},
                           .members = members_,
                           .guild = guild_});
  list_->setRows<GuildPayerCell>(members_);
  showNotice();
  data->GuildMembers = members_;

  // A level that the sheet lacks shows the values without their limits.
  const auto row = SheetGuildLevelData::findByPK(level);
  // With 23 members and room for 30 this reads "23/30"; without a row for the level, just "23".
  memberCount_->setValue(std::to_string(members_.size()) +
                         (row ? "/" + std::to_string(row->MaxMemberCount) : ""));
  contribution_->setValue(std::to_string(contribution) +
                          (row ? "/" + std::to_string(row->NeedExp) : ""));
  name_->setText(guild_->Name() + "\nLv " + std::to_string(level));
  // Each reply adds a new image, so the old one has to go or the emblems would pile up.
  if (emblem_) emblem_->dispose();
  emblem_ = addChild({.x = 16, .y = 2, .touchable = false},
                     Res::getImage("guild/level/" + std::to_string(level)));
  // A quest that leads here for the supply opens it once the guild is known.
  if (!std::exchange(questAnswered_, true) && GameWindows::data().is<std::string>() &&
      GameWindows::data().as<std::string>() == "quest") {
    // The exchange marks the first successful reply whatever the window's data holds, so a later
    // refresh cannot open the supply a second time. The type test comes before the read, as the
    // data need not be a string.
    openSupply();
  }
}

// An empty notice is replaced by a standard text; a single space, as onNoticeEdited stores, is not
// empty and shows as blank.
void GuildLayer::showNotice() {
  noticeText_->setText("\t" + (notice_.empty() ? Lang::GuildNoticeWarning() : notice_));
}

void GuildLayer::onBags(int result, RecordList<GuildRechargeDB> bags) {
  if (result != 0) return;
  const int now = static_cast<int>(Common::nowSeconds());
  // A bag ends at its EndTime: at 1000, one with 1000 goes and one with 1001 stays. Null entries
  // go too, which lets openBags read each bag without a test.
  std::erase_if(bags,
                [now](const Ref<GuildRechargeDB>& bag) { return !bag || bag->EndTime <= now; });
  bags_ = std::move(bags);
  if (recharge_) recharge_->setPromptIcon(!bags_.empty());
}

// Can run at any time and any number of times: it sets the dot anew, and adds or removes the glow
// only when that differs from what is there.
void GuildLayer::onDungeonState() {
  const bool open = Global::dataMgr()->guildDungeonState() == dungeonOpen;
  if (dungeon_) dungeon_->setPromptIcon(open);
  if (!open) {
    if (dungeonMarker_) {
      // Taken off the juggler before it is disposed, so the juggler does not go on advancing a
      // clip that is gone.
      juggler().remove(dungeonMarker_);
      dungeonMarker_->dispose();
      dungeonMarker_ = nullptr;
    }
    return;
  }
  if (dungeonMarker_ || !dungeon_) return;
  dungeonMarker_ = Res::getMovieClip("ui/fbts", "fbts");
  // Without the clip the dot alone marks the open dungeon.
  if (!dungeonMarker_) return;
  // The glow lies over the button as a child of the window, so it must let taps through.
  dungeonMarker_->setTouchable(false);
  // The middle of the button: x 162 with a width of 120 gives 222.
  dungeonMarker_->setPosition(dungeon_->x() + dungeon_->width() / 2,
                              dungeon_->y() + dungeon_->height() / 2);
  addChild(dungeonMarker_);
  // A movie clip plays only while a juggler advances it.
  juggler().add(dungeonMarker_);
}

void GuildLayer::onRaceState() {
  const auto race = Global::zmgMgr();
  if (race_) race_->setPromptIcon(race && race->zmgActivitonIsOpen());
}

// Opens nothing itself; the REQUEST_ZMGINFO listener set up in initialize opens the window.
void GuildLayer::openRace() {
  if (const auto race = Global::zmgMgr()) race->registe();
}

void GuildLayer::openRaceRanks() {
  Global::windowMgr()->popUp(make<ZMGJoinRankPane>());
}

void GuildLayer::refreshManageDot() {
  if (manage_ && !leaves_) manage_->setPromptIcon(MenuPrompt::checkGuild());
}

// Goes one way. Once leaves_ is set, refreshManageDot does nothing more, so the dot cleared here
// stays off. A change between positions 1 and 2 just refreshes the dot.
void GuildLayer::onPositionChanged() {
  if (!isLeader(Global::dataMgr()->player()->GuildPosition) && !leaves_) {
    leaves_ = true;
    manage_->setLabel(Lang::Exit_Guild());
    manage_->setPromptIcon(false);
    return;
  }
  refreshManageDot();
}

void GuildLayer::onManage() {
  if (leaves_) return leave();
  // The menu needs the notice and the members, so a tap before the first good reply does nothing.
  if (!hasMembers_ || members_.empty()) return;
  const auto tip = make<ManageTip>(notice_, members_);
  // An event that carries no string counts as an empty notice.
  tip->on(ManageTip::Update, this,
          [this](Event& event) { onNoticeEdited(event.data().valueOr(std::string())); });
  Global::windowMgr()->toopTip(tip);
}

void GuildLayer::leave() {
  // Read from the player's record at the tap, not from ownPosition_, which is as old as the last
  // reply.
  if (Global::dataMgr()->player()->GuildPosition == 1) {
    Global::windowMgr()->showMsg(Lang::Exit_Guild_Tip1());
    return;
  }
  Global::windowMgr()->confirmMsg(
      Lang::Exit_Guild_Tip(), {this, [this](bool ok) {
                                 if (!ok) return;
                                 Global::rpc()->LeaveGuild().callback(this, [](int result) {
                                   if (result == 0)
                                     Global::windowMgr()->open(WindowIds::WINDOW_GUILDLIST_LAYER);
                                 });
                               }});
}

void GuildLayer::onNoticeEdited(const std::string& text) {
  // A cleared notice is sent as one space. Clearing "Hi" sends " "; clearing it again matches
  // notice_ and sends nothing.
  const std::string notice = text.empty() ? " " : text;
  if (notice == notice_) return;
  Global::rpc()->ModifyGuildNotice(notice).callback(this, [this, notice](int result) {
    if (result != 0) return;
    // Stored once the server has agreed, so a refused edit leaves the old notice on screen and in
    // the manager menu.
    notice_ = notice;
    showNotice();
    Global::windowMgr()->showMsg(Lang::Update_Succ(), 0x00FF00);
  });
}

void GuildLayer::showContribution() {
  Global::windowMgr()->toopTip(make<GuildContributePane>());
}

void GuildLayer::openSupply() {
  Global::windowMgr()->popUp(make<GuildGivePane>());
}

void GuildLayer::openStorehouse() {
  Global::windowMgr()->popUp(make<GuildBagPane>());
}

void GuildLayer::openCamp() {
  Global::windowMgr()->open(WindowIds::WINDOW_GUILD_MERCENARY);
}

void GuildLayer::openDungeon() {
  Global::windowMgr()->open(WindowIds::WINDOW_GUILDCOMBATLAYER, {},
                            {{WindowIds::WINDOW_GUILD_LAYER}});
}

void GuildLayer::openBags() {
  // bags_ was sifted when its reply came, and its bags may have run out since, so the time is
  // tested again at the tap.
  const int now = static_cast<int>(Common::nowSeconds());
  const bool live =
      std::ranges::any_of(bags_, [now](const auto& bag) { return bag->EndTime > now; });
  if (!live) {
    Global::windowMgr()->showMsg(Lang::Guild_Recharge1());
    return;
  }
  Global::windowMgr()->open(WindowIds::WINDOW_GUILD_RECHARGE, bags_,
                            {{WindowIds::WINDOW_GUILD_LAYER}});
}

void GuildLayer::openShop() {
  Global::windowMgr()->open(WindowIds::WINDOW_SHOPS, guildShop);
}

// A player who has no guild by now is led to the guild list instead of through the usual close.
void GuildLayer::close() {
  if (Global::dataMgr()->player()->GuildId.isEmpty()) {
    Global::windowMgr()->open(WindowIds::WINDOW_GUILDLIST_LAYER);
    return;
  }
  GameWindows::close();
}

}  // namespace pelor::ui::guild
