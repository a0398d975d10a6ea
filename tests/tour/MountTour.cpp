#include "game/data/WindowIds.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/tour/Tour.h"
#include "ui/mount/MountButton.h"
#include "ui/mount/MountLayer.h"
#include "ui/mount/MountMovieClip.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using ui::mount::MountLayer;

/// The mount window at a few levels, with the sheets of the sample world and three heroes, for
/// whom it adds its combat power.
class MountTour : public Tour {
 protected:
  MountTour() { WindowTable::provide<MountLayer>(WindowIds::WINDOW_MOUNT_LAYER); }

  void openAt(int level, int luck, int carrots) {
    const auto record = newPlayer();
    record->MountLevel = level;
    record->MountLuck = luck;
    record->Gold = 5000;
    enter(record, {sampleHero(brannoc, 30, 3, 4), sampleHero(maelis, 30, 2, 3),
                   sampleHero(tavi, 28, 2, 3)});
    server.push().UpdateOneBagItem(ItemDB::Item(level < 12 ? 17 : 18, carrots), 0);
    windows()->open(WindowIds::WINDOW_MOUNT_LAYER);
    advance(1.5);
  }
};

TEST_P(MountTour, FirstLevel) {
  openAt(1, 4, 12);
  picture("mount-first");
}

TEST_P(MountTour, FeedingAutomaticallyOnGold) {
  openAt(7, 60, 0);
  const auto layer = findAll<MountLayer>(frame).front();
  tap(layer->autoFeedButton()->button());
  server.take<request::FeedMount>().reply(0, 7, 90);
  advance(0.1);
  picture("mount-feeding");
}

// The three highest mounts fly, and are named for their wings.
TEST_P(MountTour, AFlyingMount) {
  openAt(13, 40, 6);
  picture("mount-flying");
}

// The arrows show the mounts of two levels up, with their names; the figures stay those of the
// player's own mount, and their titles say so.
TEST_P(MountTour, BrowsingTheMountsAbove) {
  openAt(5, 20, 12);
  const auto movie = findAll<MountLayer>(frame).front()->movie();
  tap(movie->rightArrow());
  tap(movie->rightArrow());
  advance(1.5);
  picture("mount-browsed");
}

TEST_P(MountTour, LastLevel) {
  openAt(15, 0, 0);
  picture("mount-last");
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, MountTour, testing::Values(450, 600));

}  // namespace pelor::test
