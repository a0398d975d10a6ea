/*
 * Saves pictures of the canyon's board at several points of the way, and of what follows a throw
 * of the die. The constructor just registers the window, because each test needs a player of its
 * own; openAt builds that player, enters and opens the board. The throwing tests then tap the
 * first die, answer the move request by hand and let time run until the moment to be shown.
 */
#include <vector>

#include "game/data/Enums.h"
#include "game/data/WindowIds.h"
#include "game/records/Player.h"
#include "tests/tour/Tour.h"
#include "ui/canyon/CanyonButtonCell.h"
#include "ui/canyon/CanyonLayer.h"
#include "ui/canyon/CanyonRandom.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/messages/TextPopupPane.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using ui::canyon::CanyonLayer;
using ui::canyon::CanyonRandom;

/// The canyon's board at the start, on the way and at its end, and its multiplied reward.
class CanyonTour : public Tour {
 protected:
  CanyonTour() { WindowTable::provide<CanyonLayer>(WindowIds::WINDOW_CANYON); }

  // Everything goes into the record before enter, so the window opens on a finished player. An
  // empty list of passed steps stands for the start of the way.
  Ref<CanyonLayer> openAt(const std::vector<int>& passed, int resetsUsed = 0) {
    const auto record = newPlayer();
    for (const int step : passed) record->CanyonPassLevel.push_back(step);
    record->CanyonTimes = resetsUsed;
    record->Gold = 120;
    record->Money = 35400;
    // A rider who bears a title, whose badge stands over the head.
    if (titled_) {
      record->DesignationId = 1;
      record->MountLevel = mountLevel_;
    }
    enter(record);
    windows()->open(WindowIds::WINDOW_CANYON);
    advance(1.5);
    return findAll<CanyonLayer>(frame).front();
  }

  // Both are read inside openAt, so a test sets them before calling it; the mount level counts
  // only when titled_ is true.
  bool titled_ = false;
  int mountLevel_ = 4;
};

TEST_P(CanyonTour, Start) {
  openAt({});
  picture("canyon-start");
}

TEST_P(CanyonTour, Midway) {
  titled_ = true;
  openAt({3, 7, 11, 12}, 1);
  picture("canyon-midway");
}

TEST_P(CanyonTour, OnAFlyingMount) {
  titled_ = true;
  mountLevel_ = 15;
  openAt({3, 7, 11, 12}, 1);
  picture("canyon-flying-mount");
}

TEST_P(CanyonTour, End) {
  openAt({5, 10, 16, 21, 24, 25}, 2);
  picture("canyon-end");
}

TEST_P(CanyonTour, DieAndBox) {
  const auto layer = openAt({2});
  tap(layer->diceButton(0)->button());
  // The 6 is the step reached and the 4 the throw: from step 2, 2 + 4 = 6.
  server.take<request::RequestCanyonMove>().reply(
      0, 6, 4, {ResourceDB::create(Enums::eResourceType_Gold, 5)}, 0);
  advance(0.5);
  picture("canyon-die");
}

// What a box held is told over the board once the box has opened.
TEST_P(CanyonTour, RewardOfABox) {
  const auto layer = openAt({});
  tap(layer->diceButton(0)->button());
  server.take<request::RequestCanyonMove>().reply(
      0, 2, 2, {ResourceDB::create(Enums::eResourceType_Item, 2, 80)}, 0);
  // Steps in twentieths of a second until the popup appears, for at most 200 * 0.05 = 10 seconds,
  // so the picture is timed from the popup and not from the throw.
  for (int i = 0; i < 200 && findAll<TextPopupPane>(stage.get()).empty(); ++i) advance(0.05);
  advance(0.3);
  picture("canyon-reward");
}

TEST_P(CanyonTour, MultipliedReward) {
  const auto layer = openAt({});
  tap(layer->diceButton(0)->button());
  // The last argument is 3 here and 0 in the other throws; this test waits for the CanyonRandom
  // window instead of the text popup.
  server.take<request::RequestCanyonMove>().reply(
      0, 3, 3, {ResourceDB::create(Enums::eResourceType_Money, 500)}, 3);
  for (int i = 0; i < 200 && findAll<CanyonRandom>(stage.get()).empty(); ++i) advance(0.05);
  advance(0.6);
  picture("canyon-multiplied");
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, CanyonTour, testing::Values(450, 600));

}  // namespace pelor::test
