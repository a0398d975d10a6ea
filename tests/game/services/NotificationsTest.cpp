/*
 * Checks which reminders the game schedules on the device, and for when. Each test enters the game
 * with a player, sets the clock or the player's fields, calls setNotifications and reads the list
 * that the fake Device has collected. Each run clears the device first, so that list holds the
 * latest run only. Expected times are local, while the player's fields and the extension use UTC,
 * so the offset of two hours is added or taken off at every crossing.
 */
#include <optional>

#include <gmock/gmock.h>

#include "engine/base/Numbers.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/services/native/NativeExtension.h"
#include "game/services/notifications/NotificationManager.h"
#include "tests/support/model/TestModel.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int64_t minute = 60;
constexpr std::int64_t hour = 60 * minute;
constexpr std::int64_t day = 24 * hour;
/// The device is two hours ahead of UTC.
constexpr std::int64_t zone = 2 * hour;
/// Monday, 1 January 2024, at midnight on the device.
constexpr std::int64_t monday = 1'704'067'200;

/// The device's side of the reminders: what is scheduled, by title, in local seconds.
class Device : public NativeExtension {
 public:
  Json call(std::string_view function, const Json::Array& arguments) override {
    if (function == "clearNotifications") {
      scheduled.clear();
      ++clears;
    } else {
      // Whatever is not a clearing counts as an added reminder. The arguments are title, text and
      // time, and adding the offset turns the UTC time into a local one.
      scheduled.emplace_back(arguments.at(0).toString(), arguments.at(2).toInt() + zone);
    }
    return {};
  }

  std::vector<std::pair<std::string, std::int64_t>> scheduled;
  int clears = 0;
};

class Notifications : public testing::Test, public TestModel {
 protected:
  Notifications() {
    Global::extensions.set(make<NativeExtensions>());
    Global::extensions()->provide(NativeExtensions::notifications, device);
    environment.setUtcOffsetMillis(zone * 1000);
    // These two rows set the limits that the tests count towards: 70 power and 10 spell points.
    sheets.add(SheetRoleLevelData{.Level = 10, .MaxPower = 70});
    sheets.add(SheetVipLevelData{.Level = 0, .SpellPointMax = 10});
  }

  /// Sets the device's clock to a local time.
  void setTime(std::int64_t local) { environment.setWallMillis((local - zone) * 1000); }

  /// A player who has switched off all reminders but `kept`.
  static Ref<Player> playerKeeping(int kept) {
    auto player = newPlayer();
    // A set bit switches its reminder off, so the bit of the one to keep is cleared again. Passing
    // 0 clears none and leaves all three off.
    player->ClientFirstState = (Player::firstState_PushFullPower | Player::firstState_PushGetPower |
                                Player::firstState_PushFullSpellPoint) &
                               ~kept;
    return player;
  }

  std::vector<std::int64_t> timesOf(const std::string& title) const {
    std::vector<std::int64_t> times;
    for (const auto& [shown, time] : device->scheduled) {
      if (shown == title) times.push_back(time);
    }
    return times;
  }

  Ref<Device> device = make<Device>();
  Ref<NotificationManager> notifications = make<NotificationManager>();
};

TEST_F(Notifications, NothingIsTouchedBeforeTheGameIsEntered) {
  notifications->setNotifications();
  // No player has entered, so even reminders from an earlier run stay on the device.
  EXPECT_EQ(device->clears, 0);
}

TEST_F(Notifications, PowerMealsAreRemindedForWhatIsLeftOfTodayAndTheNextTwoDays) {
  enter(playerKeeping(Player::firstState_PushGetPower));
  const std::pair<std::int64_t, std::size_t> cases[] = {
      {11 * hour + 59 * minute, 6}, {12 * hour, 5}, {17 * hour + 59 * minute, 5}, {18 * hour, 4}};
  // Two meals on three days make 6 at 11:59. A meal that starts this very second counts as past,
  // so noon sharp leaves 5 and 18:00 leaves 4.
  for (const auto& [time, count] : cases) {
    setTime(monday + time);
    notifications->setNotifications();
    EXPECT_EQ(device->scheduled.size(), count) << time;
  }
  EXPECT_THAT(timesOf("Power_Noon"),
              ElementsAre(monday + day + 12 * hour, monday + 2 * day + 12 * hour));
  EXPECT_THAT(timesOf("Power_Evening"),
              ElementsAre(monday + day + 18 * hour, monday + 2 * day + 18 * hour));
  EXPECT_EQ(device->scheduled.front().first, "Power_Noon");
}

TEST_F(Notifications, SwitchedOffRemindersAreLeftOutButTheOldOnesAreStillCleared) {
  enter(playerKeeping(0));
  setTime(monday + 9 * hour);
  notifications->setNotifications();
  EXPECT_EQ(device->clears, 1);
  EXPECT_THAT(device->scheduled, IsEmpty());
}

TEST_F(Notifications, FullPowerComesOnePointEverySixMinutesEvenWhenItIsFullAlready) {
  enter(playerKeeping(Player::firstState_PushFullPower));
  // With 40 power, 30 points are missing: 30 * 360 s are three hours, so the reminder is for
  // 11:00. With 90 the same sum goes negative and gives 06:00, before the last point came.
  for (const int power : {40, 70, 90}) {
    player()->Power = power;
    player()->PowerUpdateTime = toInt32(monday + 8 * hour - zone);
    notifications->setNotifications();
    EXPECT_THAT(timesOf("PushMessage_PowerFull_Title"),
                ElementsAre(monday + 8 * hour + (70 - power) * 360))
        << power;
  }
  player()->PowerUpdateTime = 0;
  notifications->setNotifications();
  EXPECT_THAT(device->scheduled, IsEmpty()) << "without a time of the last point";
}

TEST_F(Notifications, FullSpellPointsCountWhatHasComeBackSinceOnlyOnce) {
  setTime(monday + 10 * hour);
  const std::int64_t now = monday + 10 * hour;
  struct Case {
    int points;
    /// When the next point comes, from now.
    std::int64_t next;
    std::optional<std::int64_t> full;
  };
  // Every 300 s bring one point, up to 10. In the first case the fifth point comes in 100 s and
  // five more follow.
  const Case cases[] = {
      {4, 100, now + 100 + 5 * 300},
      // Three points have come back meanwhile, and the fourth is due in 200 s.
      {2, -700, now + 200 + 4 * 300},
      {8, -100, now + 200},
      {9, -100, std::nullopt},
      {2, -3000, std::nullopt},
      {10, 100, std::nullopt},
  };
  enter(playerKeeping(Player::firstState_PushFullSpellPoint));
  // In {2, -3000} eight points are missing, and the last of them came 3000 - 7 * 300 = 900 s ago,
  // so there is nothing left to announce. In {8, -100} the ninth came 100 s ago and the tenth
  // follows in 200 s.
  for (const Case& test : cases) {
    player()->SpellPoint = test.points;
    player()->SpellPointRecoveryTime = toInt32(now + test.next - zone);
    notifications->setNotifications();
    const auto times = timesOf("PushMessage_SpellPoint_Title");
    if (test.full) {
      EXPECT_THAT(times, ElementsAre(*test.full)) << test.points << " " << test.next;
    } else {
      EXPECT_THAT(times, IsEmpty()) << test.points << " " << test.next;
    }
  }
}

TEST_F(Notifications, TheGuildDungeonIsRemindedOfOnceAtTheNextSignInAndTheNextFight) {
  const std::int64_t tuesday = monday + day;
  const std::int64_t thursday = monday + 3 * day;
  const std::int64_t saturday = monday + 5 * day;
  const std::int64_t nextTuesday = monday + 8 * day;
  struct Case {
    std::int64_t now;
    std::int64_t signIn;
    std::int64_t fight;
  };
  // The second case lies between the two times of one evening: the sign-in moves on to Thursday
  // while the fight is still ahead on Tuesday. The third runs past the end of the week.
  const Case cases[] = {
      {monday + 9 * hour, tuesday + 20 * hour + 30 * minute, tuesday + 20 * hour + 58 * minute},
      {tuesday + 20 * hour + 45 * minute, thursday + 20 * hour + 30 * minute,
       tuesday + 20 * hour + 58 * minute},
      {saturday + 21 * hour, nextTuesday + 20 * hour + 30 * minute,
       nextTuesday + 20 * hour + 58 * minute},
  };
  auto player = playerKeeping(0);
  // Belonging to a guild brings these reminders: the same player without one gets none, and the
  // three switches do not affect them.
  player->GuildId = EntityId(0x0040'0000'0000'0101);
  enter(player);
  for (const Case& test : cases) {
    setTime(test.now);
    notifications->setNotifications();
    EXPECT_THAT(timesOf("PushMessage_GuildDungeon_SignIn_Title"), ElementsAre(test.signIn));
    EXPECT_THAT(timesOf("PushMessage_GuildDungeon_Combat_Title"), ElementsAre(test.fight));
  }
}

}  // namespace
}  // namespace pelor::test
