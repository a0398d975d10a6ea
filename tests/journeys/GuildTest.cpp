#include <algorithm>

#include <gmock/gmock.h>

#include "engine/controls/input/TextInput.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "tools/sandbox/game/features/Guild.h"
#include "ui/guild/GuildLayer.h"
#include "ui/guild/GuildListCell.h"
#include "ui/guild/GuildListLayer.h"
#include "ui/guild/GuildRechargeLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor::test {
namespace {

namespace request = sandbox::request;

class Guild : public testing::Test, public Journey {
 protected:
  /// The guild slot of the town's menu, opening the menu first if it is closed.
  void tapGuildSlot() {
    wait(0.5);
    const auto shown = [&](std::string_view picture) {
      return std::ranges::count(findAll<GameImageButton>(stage.get()), picture,
                                &GameImageButton::url) > 0;
    };
    if (shown("hall/menu2")) {
      tapPicture("hall/menu2");
      wait(0.5);
    }
    tapPicture("hall/8");
    wait(1);
  }

  template <class R>
  int heard() const {
    return sandbox.game->visit().heard<R>();
  }

  template <class T>
  bool isOpen() const {
    return !findAll<T>(stage.get()).empty();
  }

  void close(const Ref<GameWindows>& window) { tap(window->windowClose()); }
};

TEST_F(Guild, ANewcomerPagesFindsAppliesWithdrawsAndIsTakenIn) {
  enterAsNewcomer();
  tapGuildSlot();
  ASSERT_TRUE(isOpen<ui::guild::GuildListLayer>());
  EXPECT_EQ(heard<request::RequestGuildList>(), 2) << "the total, then the page shown";
  EXPECT_TRUE(shows("Emberwatch"));
  EXPECT_TRUE(shows("Fen Wolves"));
  EXPECT_EQ(std::ranges::count_if(findAll<GameButton>(stage.get()),
                                  [](const auto& b) { return b->label() == "Apply"; }),
            4);

  // The second page, a swipe away.
  const auto list = findAll<ui::guild::GuildListCell>(stage.get()).at(0)->owner();
  list->scrollToPageIndex(1, 0.2);
  wait(0.5);
  EXPECT_TRUE(shows("Oakhollow Lodge"));
  EXPECT_EQ(heard<request::RequestGuildList>(), 3);

  // Searches of the wrong length or with a blank never reach the server.
  tap("Find");
  type(0, "Oakhollo");
  tap("Find");
  waitFor("Type 1 to 6 characters.");
  type(0, "Oa k");
  tap("Find");
  waitFor("A name cannot hold blanks");
  EXPECT_EQ(heard<request::FindGuild>(), 0);
  type(0, "Oak");
  tap("Find");
  wait(0.5);
  EXPECT_EQ(heard<request::FindGuild>(), 1);
  EXPECT_FALSE(shows("Emberwatch")) << "the found guilds only";
  tap("All guilds");
  wait(0.5);
  EXPECT_TRUE(shows("Emberwatch"));

  // Apply, withdraw, and apply again, each shown once the server has answered.
  list->scrollToPageIndex(1);
  wait(0.5);
  // The button of the Oakhollow Lodge's row.
  const auto applyTo = [&](const std::string& label) {
    for (const auto& name : findAll<GameLabel>(stage.get())) {
      if (name->text().find("Oakhollow") == std::string::npos || !name->isOnStage()) continue;
      for (const auto& button : findAll<GameButton>(name->parent())) {
        if (button->label() != label) continue;
        tap(button);
        wait(0.5);
        return;
      }
    }
    FAIL() << "no " << label;
  };
  applyTo("Apply");
  EXPECT_TRUE(shows("Withdraw"));
  applyTo("Withdraw");
  applyTo("Apply");
  EXPECT_EQ(heard<request::ApplyJoinGuild>(), 3);

  sandbox.game->act("guild.accept");
  waitUntil([&] { return isOpen<ui::guild::GuildLayer>(); });
  wait(1);
  EXPECT_TRUE(shows("Oakhollow Lodge\nLv 3"));
  EXPECT_TRUE(shows("2/25"));
}

TEST_F(Guild, ANewcomerFoundsAGuildOnceForAThousandGoldAndLeadsIt) {
  enterAsNewcomer();
  tapGuildSlot();
  sandbox.game->visit().addGold(999 - player()->Gold);
  wait(0.5);
  tap("Found a guild");
  type(0, "Oakguard");
  tap("Found");
  wait(0.5);
  EXPECT_EQ(heard<request::CreateGuild>(), 0) << "999 gold asks to recharge instead";
  tap("Cancel");
  wait(0.5);
  type(0, "Oak|guard");
  tap("Found");
  waitFor("A name cannot hold blanks");
  sandbox.game->visit().addGold(5000);
  wait(0.5);
  type(0, "Emberwatch");
  tap("Found");
  waitFor("That name is taken.");

  type(0, "Oakguard");
  const auto found = findAll<GameButton>(stage.get());
  const auto button =
      *std::ranges::find_if(found, [](const auto& b) { return b->label() == "Found"; });
  tap(button);
  tap(button);
  wait(1);
  EXPECT_EQ(heard<request::CreateGuild>(), 2) << "the taken name, then one for the double tap";
  EXPECT_EQ(player()->GuildName, "Oakguard");
  EXPECT_EQ(player()->GuildPosition, 1);
  EXPECT_TRUE(isOpen<ui::guild::GuildListLayer>()) << "the list stays after the founding";
  EXPECT_FALSE(isOpen<ui::guild::GuildLayer>());

  close(findAll<ui::guild::GuildListLayer>(stage.get()).at(0));
  wait(0.5);
  tapGuildSlot();
  ASSERT_TRUE(isOpen<ui::guild::GuildLayer>());
  EXPECT_TRUE(shows("Manage"));
  EXPECT_TRUE(shows("The leaders have not written a notice yet."));
  tap(findText("Contribution\uFF1A "));
  waitFor("Your contribution: 0.");
}

}  // namespace
}  // namespace pelor::test
