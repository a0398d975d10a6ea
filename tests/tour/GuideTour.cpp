#include "game/data/sheets/SheetDramaData.h"
#include "game/data/sheets/SheetHelpData.h"
#include "tests/tour/Tour.h"
#include "ui/guide/DramaLayer.h"
#include "ui/guide/HelpManager.h"
#include "ui/level/LevelDescPane.h"
#include "ui/toolkit/buttons/GameImageButton.h"

namespace pelor::test {
namespace {

using ui::guide::DramaLayer;
using ui::guide::HelpManager;

// The guide's step at the hall's summons button: the bubble beside Ilvane, the pointer on it.
TEST_P(Tour, GuideStep) {
  enter();
  player()->NewbieGuideStep = 5;
  const auto guide = make<HelpManager>();
  Global::helpMgr.set(guide);
  const auto button = screen->add<GameImageButton>({.x = 40, .y = 160});
  button->setUrl("hall/101");
  settle();
  guide->TheRegistry(6, button);
  advance(1);
  picture("guide-step");
}

// The step that leads to the scout off the screen: the bubble with its own pointer, which walks
// there.
TEST_P(Tour, GuideStepToATownsman) {
  enter();
  player()->NewbieGuideStep = SheetHelpData::findByActionId(78)->ID - 1;
  const auto guide = make<HelpManager>();
  Global::helpMgr.set(guide);
  const auto townsman = screen->add<GameImageButton>({.x = 1500, .y = 300});
  settle();
  guide->TheRegistry(78, townsman);
  advance(1);
  picture("guide-step-townsman");
}

// The step at the fight button of the first level's card: the pointer comes down to its edge.
TEST_P(Tour, GuideStepAtTheLevelCard) {
  enter();
  player()->NewbieGuideStep = SheetHelpData::findByActionId(15)->ID - 1;
  const auto guide = make<HelpManager>();
  Global::helpMgr.set(guide);
  ui::level::LevelDescPane::show(1, nullptr);
  settle();
  advance(1);
  picture("guide-step-level-card");
}

// A spoken line of the opening fight, the town behind its dialogue, and a card that fades in.
TEST_P(Tour, StoryDialogues) {
  enter();
  const auto talk = screen->add<DramaLayer>(10002, Callback<void()>());
  advance(1);
  picture("drama-talk");
  tap(Point{400, 100});
  tap(Point{400, 100});
  advance(1);
  picture("drama-talk-right");
  talk->dispose();

  const auto town = screen->add<DramaLayer>(20001, Callback<void()>());
  advance(1);
  picture("drama-town");
  // Recruiter Hale, who speaks next, as the town's figure of him looks.
  tap(Point{400, 100});
  tap(Point{400, 100});
  advance(4);
  picture("drama-town-hale");
  town->dispose();

  // The sample world's dialogues hold no card; one of this tour's own.
  sheets.add<SheetDramaData>({{.ID = 1, .Type = 3, .Arg1 = 1, .Arg5 = "The gate falls."},
                              {.ID = 1,
                               .Type = 2,
                               .Arg1 = 109,
                               .Arg4 = "Ilvane",
                               .Arg5 = "They are through the gate! Everyone to me!"}});
  screen->add<DramaLayer>(1, Callback<void()>());
  advance(1.5);
  picture("drama-card");
}

}  // namespace
}  // namespace pelor::test
