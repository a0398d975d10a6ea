#include "tests/tour/Tour.h"
#include "ui/guide/DramaLayer.h"
#include "ui/guide/HelpManager.h"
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

// A spoken line of the opening fight, a card that fades in, and the town behind its dialogue.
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

  const auto card = screen->add<DramaLayer>(10000, Callback<void()>());
  advance(1.5);
  picture("drama-card");
  card->dispose();

  screen->add<DramaLayer>(20001, Callback<void()>());
  advance(1);
  picture("drama-town");
}

}  // namespace
}  // namespace pelor::test
