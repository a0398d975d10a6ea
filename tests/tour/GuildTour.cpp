#include <algorithm>

#include "assets/res/fle/MovieClip.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Clock.h"
#include "game/records/GuildApplyDB.h"
#include "game/records/GuildDD.h"
#include "game/records/GuildMemberDB.h"
#include "game/records/GuildRechargeDB.h"
#include "game/records/Player.h"
#include "game/records/PlayerIdDB.h"
#include "tests/tour/Tour.h"
#include "ui/guild/CreatGuild.h"
#include "ui/guild/GuildApplyPane.h"
#include "ui/guild/GuildLayer.h"
#include "ui/guild/GuildListLayer.h"
#include "ui/guild/GuildRechargeLayer.h"
#include "ui/guild/ManageTip.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

/// An id on the player's server: the server is in the top bits, as in the player's own id.
EntityId onPlayersServer(std::uint64_t number) {
  constexpr int numberBits = 54;
  return EntityId((TestModel::playerId.value() >> numberBits << numberBits) | number);
}

Ref<GuildDD> guild(int id, const char* name, int level, int members, bool applied = false) {
  return record<GuildDD>([&](auto& g) {
    g.Id = onPlayersServer(static_cast<std::uint64_t>(id));
    g.GuildName = name;
    g.GuildLevel = level;
    g.Num = members;
    g.IsApply = applied;
  });
}

Ref<GuildMemberDB> member(std::uint64_t id, const char* name, int level, int position, int away) {
  return record<GuildMemberDB>([&](auto& m) {
    m.Id = onPlayersServer(id);
    m.Name = name;
    m.Level = level;
    m.Position = position;
    m.LastGameTime = away == 0 ? 0 : static_cast<int>(Common::nowSeconds()) - away;
  });
}

void enterAsChairman(TestUi& ui) {
  const auto player = TestUi::newPlayer();
  player->GuildId = onPlayersServer(2'000'000);
  player->GuildName = "Emberwatch";
  player->GuildPosition = 1;
  player->GuildContribution = 1290;
  ui.enter(player);
}

TEST_P(Tour, GuildList) {
  WindowTable::provide<ui::guild::GuildListLayer>(WindowIds::WINDOW_GUILDLIST_LAYER);
  enter();
  windows()->open(WindowIds::WINDOW_GUILDLIST_LAYER);
  settle();
  server.take<request::RequestGuildList>().reply(RecordList<GuildDD>{}, 6);
  settle();
  server.take<request::RequestGuildList>().reply(
      RecordList<GuildDD>{guild(1, "Emberwatch", 2, 10), guild(2, "Lanternwardens", 3, 3, true),
                          guild(3, "Copper Crows", 1, 2), guild(4, "Fen Wolves", 2, 2)},
      6);
  // The count is titled as a count of members, not by the name of the lowest rank.
  EXPECT_TRUE(shows(Lang::Member_Count() + ":"));
  EXPECT_FALSE(shows(Lang::Member() + ":"));
  picture("guild-list");
  windows()->popUp(make<ui::guild::CreatGuild>(Callback<void()>()));
  picture("guild-found");
}

TEST_P(Tour, GuildWindow) {
  WindowTable::provide<ui::guild::GuildLayer>(WindowIds::WINDOW_GUILD_LAYER);
  enterAsChairman(*this);
  // The dungeon open for registration: its button glows.
  server.push().UpdateGuildDungeonState(1);
  windows()->open(WindowIds::WINDOW_GUILD_LAYER);
  settle();
  server.take<request::GuildRequestRechargeInfo>().reply(0, RecordList<GuildRechargeDB>{});
  server.take<request::RequestGuildInfo>().reply(
      0, 2, 1850, "Supply before the race, and answer the muster.",
      RecordList<GuildMemberDB>{member(player()->entityId.value(), "Aldric", 60, 1, 0),
                                member(11, "Isolde", 52, 2, 0), member(12, "Thorne", 18, 3, 0),
                                member(13, "Mirelle", 27, 3, 5 * 3600),
                                member(14, "Oswin", 61, 4, 0), member(15, "Rowan", 34, 4, 1800)});
  // "Members: 6/20" over the list, where Oswin and Rowan bear the rank of Member.
  EXPECT_TRUE(shows(Lang::Member_Count() + ":"));
  EXPECT_FALSE(shows(Lang::Member() + ":"));
  EXPECT_NO_THROW(findText(Lang::Member()));
  picture("guild-window");
  // The guild's contribution towards its next level; its tip tells the player's own from it and
  // from the seals that the shop takes.
  tap("Guild contribution:");
  picture("guild-contribution");
  tap(Point{5, 5});
  advance(0.5);
  // The marker is a glint that sweeps across the button's face, not a rim round it, which read as
  // the button's focus: it moves, and stays within the button, which stands on the window's
  // bottom edge.
  const auto guild = findAll<ui::guild::GuildLayer>(stage.get()).at(0);
  ASSERT_TRUE(guild->dungeonMarker());
  const auto buttons = findAll<GameButton>(guild.get());
  const auto dungeon = std::ranges::find_if(
      buttons, [](const Ref<GameButton>& button) { return button->label() == Lang::Dungon(); });
  ASSERT_NE(dungeon, buttons.end());
  const Rect face = (*dungeon)->boundsIn(*guild);
  // Over a sweep and a half, it crosses most of the face.
  double leftmost = face.right();
  double rightmost = face.x;
  for (int step = 0; step < 22; ++step) {
    const Rect glint = guild->dungeonMarker()->boundsIn(*guild);
    EXPECT_GE(glint.x, face.x);
    EXPECT_GE(glint.y, face.y);
    EXPECT_LE(glint.right(), face.right());
    EXPECT_LE(glint.bottom(), face.bottom());
    leftmost = std::min(leftmost, glint.x);
    rightmost = std::max(rightmost, glint.x);
    advance(0.1);
  }
  EXPECT_GT(rightmost - leftmost, face.width / 2) << "the glint stands still";
  tap("Manage");
  picture("guild-manage");
  tap("Manage");
  // An official's row offers the chairman every entry the menu has.
  tap("S1.Thorne");
  picture("guild-member-menu");
}

TEST_P(Tour, GuildApplications) {
  enterAsChairman(*this);
  windows()->popUp(make<ui::guild::GuildApplyPane>());
  settle();
  server.take<request::RequestGuildApplyList>().reply(
      0, RecordList<GuildApplyDB>{record<GuildApplyDB>([](auto& a) {
        a.Id = onPlayersServer(21);
        a.Name = "Tamsin";
        a.Level = 6;
        a.Sex = 1;
      })});
  picture("guild-applications");
}

TEST_P(Tour, GuildBags) {
  WindowTable::provide<ui::guild::GuildRechargeLayer>(WindowIds::WINDOW_GUILD_RECHARGE);
  enterAsChairman(*this);
  RecordList<GuildRechargeDB> bags;
  for (int kind = 1; kind <= 3; ++kind) {
    bags.push_back(record<GuildRechargeDB>([&](auto& bag) {
      bag.PlayerInfo = record<PlayerIdDB>([&](auto& buyer) {
        buyer.Id = onPlayersServer(static_cast<std::uint64_t>(30 + kind));
        buyer.Name = kind == 1 ? "Rowan" : kind == 2 ? "Isolde" : "Aldric";
        buyer.Level = 20 * kind;
        buyer.RoleId = kind % 2;
      });
      bag.RechargeId = kind;
      bag.EndTime = static_cast<int>(now()) + 3725 * kind;
    }));
  }
  windows()->open(WindowIds::WINDOW_GUILD_RECHARGE, bags);
  picture("guild-bags");
}

}  // namespace
}  // namespace pelor::test
