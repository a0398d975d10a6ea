/*
 * Drives the life windows as a player would and saves a picture at each stage, so that their look
 * can be compared. Each test first enters the world with the same prepared stones, then opens a
 * window by its id, and advances the stage's time by hand to let it settle before a tap or a
 * picture. Draws wait on the server, so those tests tap first, then take the request and answer it
 * with chosen stones. One test also reads the saved pixels to check a coin's colour.
 */
#include "engine/render/Bitmap.h"
#include "game/data/WindowIds.h"
#include "game/records/LifeDB.h"
#include "game/records/Player.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/tour/Tour.h"
#include "tools/protocol/Requests.h"
#include "ui/life/LifeBagLayer.h"
#include "ui/life/LifeEquipIcon.h"
#include "ui/life/LifeGamblePages.h"
#include "ui/life/LifeGameble.h"
#include "ui/life/LifeLayer.h"
#include "ui/life/LifeShopCell.h"
#include "ui/life/LifeShopLayer.h"
#include "ui/life/LifeSuit.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using namespace ui::life;

/// The life screens with a few heroes, one of whom wears five stones, and a bag of stones.
class LifeTour : public Tour {
 protected:
  // Ties each window id to the layer class that stands behind it. The tests open windows by id
  // alone, so this has to come before the first open().
  LifeTour() {
    WindowTable::provide<LifeLayer>(WindowIds::WINDOW_LIFE);
    WindowTable::provide<LifeBagLayer>(WindowIds::WINDOW_LIFEBAG);
    WindowTable::provide<LifeShopLayer>(WindowIds::WINDOW_SHOP_LIFE);
    WindowTable::provide<LifeGameble>(WindowIds::WINDOW_LIFEGAMEBLE);
  }

  void enterWithStones() {
    const auto record = newPlayer();
    record->LifeScore = 2400;
    record->Money = 500000;
    record->Gold = 900;
    record->LifeGoldGambleLevel = 3;
    // The second figure varies with the id, from 0 to 540 in steps of 90: 201 leaves 5 and gets
    // 450, while 203 and 301 leave 0 and get 0. The id 100 is there twice on purpose of showing
    // equal stones side by side.
    for (const int id : {201, 202, 203, 301, 304, 401, 402, 501, 100, 100, 206, 305})
      record->LifeList.push_back(LifeDB::create(id, id % 7 * 90));
    const auto dressed = sampleHero(brannoc, 30, 3, 2);
    for (const int id : {302, 303, 404, 305, 506})
      dressed->LifeList.push_back(LifeDB::create(id, 600));
    dressed->CombatScore = 5400;
    enter(record, {dressed, sampleHero(maelis, 12, 2), sampleHero(tavi, 8)});
  }
};

TEST_P(LifeTour, LifeWindow) {
  enterWithStones();
  windows()->open(WindowIds::WINDOW_LIFE);
  advance(1.5);
  picture("life");

  const auto layer = findAll<LifeLayer>(frame).front();
  tap(layer->slots()[0]);
  advance(0.5);
  picture("life-picker");
  // The picker has to go before the second slot is tapped, and the short advance lets the removal
  // play out.
  PopUpManager::removeAll();
  advance(0.3);

  tap(layer->slots()[1]);
  advance(0.5);
  tap("Feed");
  advance(0.6);
  picture("life-feed");
  PopUpManager::removeAll();
  advance(0.3);
  tap(layer->suit());
  advance(0.5);
  picture("life-suit");
}

TEST_P(LifeTour, PouchAndTrader) {
  enterWithStones();
  windows()->open(WindowIds::WINDOW_LIFEBAG);
  advance(1.5);
  picture("life-pouch");

  windows()->open(WindowIds::WINDOW_SHOP_LIFE);
  advance(1.5);
  picture("life-trader");
  tap(findAll<LifeShopCell>(frame).front());
  advance(0.5);
  picture("life-trader-buy");
}

TEST_P(LifeTour, Gamble) {
  enterWithStones();
  windows()->open(WindowIds::WINDOW_LIFEGAMEBLE);
  advance(1.5);
  picture("life-gamble");
  // The silver board's coin is silver: no gold within the middle of its card.
  const Rect card =
      findAll<LifeTypeListContent>(frame).front()->cards().at(0)->button()->globalBounds();
  // The card's bounds are in stage units but the bitmap is in pixels, hence the scale. With a
  // scale of 2, a card at y 100 and 50 high is read from row 230 up to, not including, row 270.
  const Bitmap shown = stage.picture();
  const double pixels = shown.height() / stage->height();
  int golden = 0;
  for (int y = static_cast<int>((card.y + card.height * 0.3) * pixels);
       y < static_cast<int>((card.y + card.height * 0.7) * pixels); ++y) {
    for (int x = static_cast<int>((card.x + card.width * 0.3) * pixels);
         x < static_cast<int>((card.x + card.width * 0.7) * pixels); ++x) {
      const Rgba pixel = shown.pixel(x, y);
      // Counts as gold when red is strong and well above blue: 200, 160, 90 counts, an even grey
      // of 200 does not.
      if (pixel.red > 150 && pixel.red > pixel.blue + 60) ++golden;
    }
  }
  EXPECT_EQ(golden, 0);

  tap(findAll<LifeTypeListContent>(frame).front()->cards().at(1)->button());
  advance(1);
  tap("Summon ten");
  RecordList<LifeDB> won;
  for (const int id : {201, 302, 403, 504, 205, 306, 201, 100, 402, 303})
    won.push_back(LifeDB::create(id));
  // The tap above has to have sent the request before it can be taken here. Ten stones answer the
  // ten draws, 201 among them twice.
  server.take<server::request::GambleLife>().reply(0, 4, won);
  advance(2.5);
  picture("life-gamble-running");
  advance(6);
  picture("life-gamble-won");
}

// A single draw on the silver board: every other box fills with decoys, and the won one must
// stand out once its name has risen away.
TEST_P(LifeTour, SingleDraw) {
  enterWithStones();
  windows()->open(WindowIds::WINDOW_LIFEGAMEBLE);
  advance(1.5);
  tap(findAll<LifeTypeListContent>(frame).front()->cards().at(0)->button());
  advance(1);
  tap("Summon once");
  server.take<server::request::GambleLife>().reply(0, 2, RecordList<LifeDB>{LifeDB::create(302)});
  // Long enough for the one draw to run out in a single step, so the picture shows its end and not
  // the boxes still filling.
  advance(14);
  picture("life-gamble-single-won");
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, LifeTour, testing::Values(450, 600));

}  // namespace pelor::test
