#include <cstdio>

#include <gtest/gtest.h>

#include "game/data/WindowIds.h"
#include "tests/support/monkey/Monkey.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/hall/overlay/MenuImageButton.h"
#include "ui/hall/overlay/MenuLayer.h"
#include "ui/toolkit/buttons/GameImageButton.h"

namespace pelor::test {
namespace {

/// From the hall by taps: the menu switch, if the menu is closed, then its mail button. A step
/// that does not come leaves play to start where it is.
void walkToMail(Journey& journey) {
  journey.wait(0.5);
  for (const auto& button : findAll<GameImageButton>(journey.stage.get())) {
    if (button->url() != "hall/menu2") continue;
    journey.stage.tap(button);
    journey.wait(0.5);
    break;
  }
  const auto menus = findAll<ui::hall::MenuLayer>(journey.stage.get());
  if (menus.empty()) return;
  for (const auto& button : menus.front()->buttons()) {
    if (button->windId() != WindowIds::HALLWINDOW_MAIL_LAYER) continue;
    journey.stage.tap(button);
    journey.wait(1);
    return;
  }
}

void playTheMail(bool hostile, bool newcomer, const char* suite) {
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1, 2})) {
    Journey journey;
    if (hostile) {
      journey.sandbox.game->hostile = sandbox::HostileMode{.seed = seed, .spareFirstEntry = true};
    }
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .newcomer = newcomer,
                            .guided = false,
                            .allowsFault = hostile ? faultAServerMayCause : nullptr,
                            .wayOutEvery = 40,
                            .suite = suite,
                            .startAt = [&journey] { walkToMail(journey); }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
  }
}

/// Random play that starts in the mailbox: mails read by either button, attachments taken, the
/// team of a ladder report and the attachments' tooltips. The hostile suite plays it against a
/// sandbox that misbehaves from the first entry on.
class MailPlay : public testing::TestWithParam<bool> {};
class HostileMailPlay : public testing::TestWithParam<bool> {};

TEST_P(MailPlay, StartsInTheMailboxAndFindsNoFaultAndAlwaysAWayBack) {
  playTheMail(false, GetParam(), "MailPlay");
}

TEST_P(HostileMailPlay, StartsInTheMailboxAndSurvivesAndAlwaysFindsAWayBack) {
  playTheMail(true, GetParam(), "HostileMailPlay");
}

const auto nameOf = [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "Newcomer" : "Veteran";
};
INSTANTIATE_TEST_SUITE_P(As, MailPlay, testing::Values(false, true), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileMailPlay, testing::Values(false), nameOf);

}  // namespace
}  // namespace pelor::test
