/*
 * Pictures the player's equipment window, the tempering panel of the first slot and the notice of
 * a gained level. The constructor pushes the pieces and bag items from the server before it opens
 * the window, so the tests find them there from the start.
 */
#include "game/data/WindowIds.h"
#include "game/records/ItemDB.h"
#include "game/records/PlayerEquipmentDB.h"
#include "tests/tour/Tour.h"
#include "ui/equip/EquipLayer.h"
#include "ui/equip/PlayerEquipEatList.h"
#include "ui/equip/PlayerEquipItemPanel.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/popups/UpdateEquipSuccess.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using ui::equip::EquipLayer;

/// The player's own equipment with the sample world's pieces, and the tempering of one of them.
class EquipTour : public Tour {
 protected:
  EquipTour() {
    WindowTable::provide<EquipLayer>(WindowIds::WINDOW_EQUIP);
    enter();
    int level = 1;
    for (const int id : {601, 603, 604, 606, 608, 610}) {
      server.push().UpdatePlayerEquipment(record<PlayerEquipmentDB>([&](auto& piece) {
        piece.Id = id;
        piece.Level = level;
        piece.Exp = 20;
        // Levels run from 1 to 5 and begin again, so the six pieces get 1, 2, 3, 4, 5 and 1. The
        // lambda holds level by reference, which carries the count on to the next piece.
        level = level % 5 + 1;
      }));
    }
    server.push().UpdateOneBagItem(ItemDB::Item(621, 4), 0);
    server.push().UpdateOneBagItem(ItemDB::Item(622, 2), 0);
    windows()->open(WindowIds::WINDOW_EQUIP);
    advance(1);
  }

  Ref<EquipLayer> window() const { return findAll<EquipLayer>(frame).at(0); }
};

TEST_P(EquipTour, Slots) {
  picture("equip-slots");
}

TEST_P(EquipTour, Tempering) {
  tap(window()->slots()[0]);
  advance(1);
  findAll<ui::equip::PlayerEquipItemPanel>(stage.get()).at(0)->eatList()->autoAdd();
  picture("equip-tempering");
}

TEST_P(EquipTour, LevelGained) {
  // The notice is shown directly for the piece in slot 0, with no tempering done before it.
  windows()->toopTip(make<UpdateEquipSuccess>(EquipLayer::pieceFor(0)));
  picture("equip-level-gained");
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, EquipTour, testing::Values(450, 600));

}  // namespace pelor::test
