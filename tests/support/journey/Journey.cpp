#include "tests/support/journey/Journey.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/ClientDescriptor.h"
#include "app/session/Main.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/controls/input/TextInput.h"
#include "engine/runtime/Files.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/services/native/DesktopExtensions.h"
#include "game/services/native/NativeExtension.h"
#include "tests/support/base/Folders.h"
#include "ui/combat/CombatUILayer.h"
#include "ui/hall/overlay/HallUI.h"
#include "ui/login/LoginLayer.h"
#include "ui/root/Game.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/windows/CloseHold.h"

namespace pelor::test {
namespace {

constexpr double pixelScale = 1.6;
/// Long enough for a pop-up to open, and for a request to be answered.
constexpr double pauseSeconds = 0.35;

/// The fight controls' auto-cast and speed outlive a fight, and in this process a test too: each
/// journey plays a fresh run of the game, with the defaults.
void forgetKeptFightChoices() {
  ui::combat::CombatUILayer::_isOutCombatState = 1;
  ui::combat::CombatUILayer::ComBatSpeed = {1, 1};
}

}  // namespace

ClientJourney::ClientJourney(int height)
    : runtime(clientDescriptor()),
      stage(800, height, pixelScale),
      folders_({.home = runtime.folders().storage(), .install = buildPath("content/application")}) {
  runtime.application().setDevice({.operatingSystem = "Linux"});
  forgetKeptFightChoices();
  if (const char* path = std::getenv("PELOR_JOURNEY_REACH")) reachFile_ = path;
}

ClientJourney::~ClientJourney() {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  if (!reachFile_.empty() && test) {
    try {
      reach_.appendTo(reachFile_,
                      fmt::format("{}.{} journey", test->test_suite_name(), test->name()));
    } catch (const Error& error) {
      fmt::print(stderr, "journey: {}\n", error.what());
    }
  }
  quit();
  mixer_->dispose();
  forgetKeptFightChoices();
}

void ClientJourney::writeSettings(const std::string& text) {
  writeFile(folders_.storage() / "settings.txt", asBytes(text));
}

Journey::Journey(int height) : ClientJourney(height), sandbox(buildPath("content/server")) {
  // Most journeys are about something else than a newcomer's first minutes, and than what the
  // world does by itself meanwhile.
  sandbox.game->world.introducesNewcomers = false;
  sandbox.game->world.movesByItself = false;
  writeSettings(sandbox.settingsText());
}

// The client goes before the sandbox that it talks to.
Journey::~Journey() {
  quit();
}

void Journey::setChannel(const std::string& channel) {
  sandbox.channel = channel;
  writeSettings(sandbox.settingsText());
}

void ClientJourney::launch() {
  const auto extensions = makeDesktopExtensions();
  if (store) extensions->provide(NativeExtensions::purchase, store);
  client = make<GameClient>(stage.get(), extensions);
}

void ClientJourney::quit() {
  disposeAndReset(client);
}

void ClientJourney::wait(double seconds) {
  runtime.advance(static_cast<std::int64_t>(seconds * 1000));
  if (!reachFile_.empty()) reach_.look(*stage.get());
}

void ClientJourney::waitUntil(const std::function<bool()>& condition,
                              const std::function<std::string()>& waitsOn) {
  constexpr int longestWaitSteps = 600;
  const auto waits = [&] { return waitsOn ? "; the client waits on " + waitsOn() : ""; };
  for (int step = 0; !condition(); ++step) {
    if (step == longestWaitSteps) {
      throw Error("waited in vain, seeing: {}{}", join(visibleTexts(), " | "), waits());
    }
    // Work that never ends, such as a download that stalls, ends the wait in real time instead.
    try {
      wait(0.1);
    } catch (const Error& error) {
      throw Error("{}, seeing: {}{}", error.what(), join(visibleTexts(), " | "), waits());
    }
  }
}

void ClientJourney::waitFor(std::string_view text) {
  waitUntil([&] { return shows(text); });
}

void ClientJourney::tap(std::string_view text) {
  waitFor(text);
  wait(pauseSeconds);
  tapObject(findText(text));
}

void ClientJourney::tapPicture(std::string_view path) {
  const auto buttons = findAll<GameImageButton>(stage.get());
  const auto found = std::ranges::find(buttons, path, &GameImageButton::url);
  if (found == buttons.end()) throw Error("no button shows \"{}\"", path);
  tapObject(*found);
}

void ClientJourney::type(int input, const std::string& text) {
  tapObject(findAll<TextInput>(stage.get()).at(input));
  stage.pressKey(Key::A, {.control = true});
  stage.pressKey(Key::Backspace);
  stage.type(text);
}

void ClientJourney::tapObject(const Ref<DisplayObject>& object) {
  // As a player taps the town's buttons once they have come to rest: sliding back in after a
  // window, they take taps only once they have stood still for a moment.
  const auto settling = [&] {
    for (const DisplayObject* at = object.get(); at; at = at->parent().get()) {
      if (const auto* overlay = dynamic_cast<const ui::hall::HallUI*>(at))
        return overlay->holdingTaps();
    }
    return false;
  };
  for (int tries = 0; tries < 20 && settling(); ++tries) wait(0.05);
  // Nor on the spot of a close just tapped, which holds for a moment against a tap too many.
  stage->validate();
  const Point at = object->globalBounds().center();
  for (int tries = 0; tries < 20 && CloseHold::holds(at); ++tries) wait(0.05);
  stage.tap(object);
  wait(pauseSeconds);
}

void ClientJourney::reachLogin() {
  if (!client) launch();
  waitUntil([&] { return client->root() && client->root()->touchable() && shows("Change"); },
            [&] {
              const std::string start = client->startWaitsOn();
              return start.empty() ? "nothing that it names" : start;
            });
  wait(pauseSeconds);
}

void ClientJourney::enterAsVeteran() {
  reachLogin();
  tap("Change");
  tap("Old Ashgrove");
  tapPicture("images/enter_game");
  waitForGame();
}

void ClientJourney::enterAsNewcomer(const std::string& name) {
  reachLogin();
  tapPicture("images/enter_game");
  waitFor("Begin");
  type(0, name);
  tap("Begin");
  waitForGame();
}

void ClientJourney::waitForGame() {
  waitUntil([&] { return isInGame(); });
  wait(pauseSeconds);
}

Ref<Player> ClientJourney::player() const {
  return Global::dataMgr()->player();
}

bool ClientJourney::isInGame() const {
  return !findAll<ui::Game>(stage.get()).empty();
}

}  // namespace pelor::test
