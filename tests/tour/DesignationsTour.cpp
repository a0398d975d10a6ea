/*
 * Opens the designations window for a player who owns two of them and wears one, then pictures its
 * two kinds and a chosen entry. The constructor registers the window before opening it, so each
 * test starts with it already on screen.
 */
#include "game/data/WindowIds.h"
#include "game/records/Player.h"
#include "tests/tour/Tour.h"
#include "ui/designation/DesignationLayer.h"
#include "ui/designation/DesignationList.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using ui::designation::DesignationLayer;

/// The designations of the sample world: one worn, one owned, the rest locked.
class DesignationsTour : public Tour {
 protected:
  DesignationsTour() {
    WindowTable::provide<DesignationLayer>(WindowIds::WINDOW_DESIGNATION_LAYER);
    const auto record = newPlayer();
    record->Designations = {1, 3};
    record->DesignationId = 1;
    enter(record);
    windows()->open(WindowIds::WINDOW_DESIGNATION_LAYER);
    advance(1.5);
  }
};

TEST_P(DesignationsTour, FirstKind) {
  picture("designations-honours");
}

TEST_P(DesignationsTour, SecondKind) {
  findAll<DesignationLayer>(frame).at(0)->kinds()->setSelectedIndex(1);
  advance(1);
  picture("designations-renown");
}

TEST_P(DesignationsTour, LongNameChosen) {
  const auto kinds = findAll<DesignationLayer>(frame).at(0)->kinds();
  kinds->setSelectedIndex(1);
  advance(1);
  // The kind is switched first and given a second to settle, so that row 0 is chosen with the
  // second kind showing. Chosen earlier, it could fall on the first kind's row.
  kinds->list()->setSelectedIndex(0);
  advance(1);
  picture("designations-flame");
}

INSTANTIATE_TEST_SUITE_P(Screens, DesignationsTour, testing::Values(450, 600));

}  // namespace
}  // namespace pelor::test
