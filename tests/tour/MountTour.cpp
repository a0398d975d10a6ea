#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetMountData.h"
#include "game/data/sheets/SheetMountPropData.h"
#include "game/data/sheets/SheetPropTypeData.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "tests/tour/Tour.h"
#include "ui/mount/MountButton.h"
#include "ui/mount/MountLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using ui::mount::MountLayer;

/// The mount window at a few levels, with the rows of the sample world.
class MountTour : public Tour {
 protected:
  MountTour() {
    WindowTable::provide<MountLayer>(WindowIds::WINDOW_MOUNT_LAYER);
    const char* names[] = {"On foot",   "Meadow Pony", "Grey Courser", "Snowmane",
                           "Nightmare", "Silver Stag", "Ember Mare",   "Storm Charger",
                           "Moss Elk",  "Frost Hart",  "Dune Strider", "Golden Destrier",
                           "Duskwing",  "Skywing",     "Dawnwing"};
    for (int level = 1; level <= 15; ++level) {
      sheets.add(SheetMountData{.ID = level,
                                .Name = names[level - 1],
                                .FeedCost = level < 12 ? level : 3,
                                .MaxLuck = 20 * level,
                                .AutoFeedTimes = 10,
                                .DelayedTime = 300});
      sheets.add<SheetMountPropData>({{.MountId = level, .PropId = 5, .PropValue = 150 * level},
                                      {.MountId = level, .PropId = 6, .PropValue = 12 * level},
                                      {.MountId = level, .PropId = 7, .PropValue = 10 * level}});
    }
    sheets.add<SheetPropTypeData>(
        {{.ID = 5, .Name = "Health"}, {.ID = 6, .Name = "Attack"}, {.ID = 7, .Name = "Armour"}});
    sheets.add<SheetItemData>({{.ID = 17, .Name = "Sweet Carrot", .Quality = 2, .Icon = 17},
                               {.ID = 18, .Name = "Golden Corn", .Quality = 4, .Icon = 18}});
  }

  void openAt(int level, int luck, int carrots) {
    const auto record = newPlayer();
    record->MountLevel = level;
    record->MountLuck = luck;
    record->Gold = 5000;
    enter(record);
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

TEST_P(MountTour, LastLevel) {
  openAt(15, 0, 0);
  picture("mount-last");
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, MountTour, testing::Values(450, 600));

}  // namespace pelor::test
