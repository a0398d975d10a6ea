/*
 * Drives the client from launch to login and through its trips to the background. The start runs
 * along two independent paths: the SDK's initialisation, and the storage update followed by the
 * game data. Each path ends in passGate, and when no gate is closed and the application is in
 * front, the login root is built beneath the update screen. That screen goes only when it is
 * complete and the root exists, and then the root takes touches. Callbacks are bound to this
 * object, and slow steps are posted to the event loop.
 */
#include "app/GameClient.h"

#include <vector>

#include "app/Services.h"
#include "app/StartTexts.h"
#include "app/session/Main.h"
#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/Sound.h"
#include "assets/storage/MobileVersionedStorageProvider.h"
#include "assets/storage/provider/Settings.h"
#include "assets/storage/provider/SharedBytes.h"
#include "assets/storage/update/AssetsLang.h"
#include "engine/base/ByteReader.h"
#include "engine/base/Error.h"
#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"
#include "engine/base/Trace.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/display/text/TextField.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/EventLoop.h"
#include "engine/runtime/FrameDriver.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/TableConfig.h"
#include "game/services/Analyze.h"
#include "game/services/ServiceSettings.h"
#include "game/services/Setting.h"
#include "game/services/native/Bridges.h"
#include "game/services/passport/PHPrpc.h"
#include "game/services/sdk/SDKAdapter.h"
#include "ui/toolkit/labels/GameTextFieldTextRenderer.h"
#include "ui/toolkit/style/Cartoon.h"
#include "ui/update/PreAppUpdateScreen.h"

namespace pelor {
namespace {

constexpr int framesPerSecond = 60;
/// After a longer time in the background, the connection is taken for dead.
constexpr std::int64_t longAbsenceMillis = 180'000;

// The result code is only traced; nothing here reacts to a failed installation.
void installPackage(const std::string& path) {
  trace("install result code:{}", PackageInstaller::installPackageFromLocalStorage(path));
}

}  // namespace

GameClient::GameClient(Ref<Stage> stage, Ref<NativeExtensions> extensions, Callback<void()> present)
    : stage_(std::move(stage)), extensions_(std::move(extensions)), present_(std::move(present)) {}

GameClient::~GameClient() = default;

// The order matters: the services must exist before analytics is used, the design size before the
// update screen is laid out from the stage's width and height, and that screen before startStorage
// hands it to the storage.
void GameClient::onCreate() {
  startServices(std::move(extensions_));
  Global::analyze()->AttributionInit();
  fixDesignSize();
  showUpdateScreen();

  Application& application = Application::current();
  application.on(Application::Deactivate, this, &GameClient::onDeactivate);
  application.on(Application::Activate, this, &GameClient::onActivate);
  application.setKeepAwake(true);
  frames_ =
      make<FrameDriver>(framesPerSecond, FrameDriver::FrameCallback(this, &GameClient::onFrame));
  frames_->start();

  // Runs on a later turn of the loop, after startStorage has been called. The SDK and the game
  // data may then finish in either order.
  EventLoop::current().post({this, [this] {
                               Global::analyze()->onStart();
                               Global::sdkAdapter()->init({this, [this] {
                                                             sdkReady_ = true;
                                                             passGate();
                                                           }});
                             }});
  startStorage();
}

// Takes things down from the outside in: the frame driver first, so that no frame draws a
// half-dismantled stage, then both screens and the pending juggler calls, then the services, and
// last the storage.
void GameClient::onDispose() {
  disposeAndReset(frames_);
  disposeAndReset(updaterUI_);
  disposeAndReset(root_);
  stage_->juggler().purge();
  stopServices();
  disposeAndReset(storage_);
  Object::onDispose();
}

void GameClient::fixDesignSize() {
  // Keeps the design width and fits the height to the surface's shape: a design width of 960 on a
  // 1920 by 1080 surface gives 540. The leading 1.0 keeps the division from dropping its fraction.
  Enums::fullHeight =
      toInt32(1.0 * Enums::fullWidth * stage_->surfaceHeight() / stage_->surfaceWidth());
  stage_->resize(Enums::fullWidth, Enums::fullHeight);
}

void GameClient::showUpdateScreen() {
  const std::string& channel = Global::analyze()->channelId;
  const StartTexts texts = startTextsFor(channel);
  AssetsLang::setChannelId(channel);
  updaterUI_ = stage_->add<ui::update::PreAppUpdateScreen>(
      {.width = stage_->width(), .height = stage_->height()}, channel);
  // The texts are captured by value, as the local ends with this method while the button may be
  // pressed much later.
  updaterUI_->sendMsgFun = {this, [texts] { Global::sdkAdapter()->sendEmail(texts.problemType); }};
  updaterUI_->on(Event::Complete, this, &GameClient::removeUpdateScreenIfDue);

  const TextFormat format{
      .font = GameFontName, .size = 12, .color = kWhite, .bold = true, .align = TextAlign::Right};
  // Starting 295 from the right edge with a width of 280 leaves the margin of 15 used below.
  const auto version = updaterUI_->add<TextField>(
      {.x = stage_->width() - 295, .y = stage_->height() - 30, .width = 280},
      texts.versionCaption + environment_.versionLabel(), format);
  version->setFilters(filtersOf(FilterType::Outline));
  // The label stands right of the middle, 15 from the edge; a message keeps clear of it.
  updaterUI_->keepCornersClear(15 + version->textWidth());
  // Started last, so the Complete listener is in place before loading can finish.
  updaterUI_->startLoader();
}

// Begins the content update, first in the edition the player chose if one is saved. onStorage
// calls it again with false after a failure, which ignores the saved choice.
void GameClient::startStorage(bool inChosenEdition) {
  storage_ = make<MobileVersionedStorageProvider>();
  // A reference, so the assignment below changes the analytics service's own channel, and later
  // readers see the chosen edition.
  std::string& channel = Global::analyze()->channelId;
  const auto edition = inChosenEdition ? Setting::getLanguageShared() : std::nullopt;
  if (edition && edition->AreaID != channel) {
    storage_->languageInfo = SwitchUpdateInfo{edition->AreaID, edition->packageName};
    channel = edition->AreaID;
  }
  storage_->setui(updaterUI_);
  storage_->setPackageInstaller({this, installPackage});
  // The screen and the installer are set before this call, since the update may need them while it
  // runs; the outcome arrives in onStorage.
  storage_->detectUpdate({this, &GameClient::onStorage});
}

void GameClient::onStorage(const Ref<IResStorageProvider>& /*storage*/, bool succeeded) {
  storageReady_ = succeeded;
  if (succeeded) return initGame();
  // The chosen edition is not on the server: rather than wait for it forever, the installation
  // goes back to its own, and the player may choose again. The storage goes on the next turn, once
  // its call has returned. It starts in the build's own edition even where the choice could not be
  // forgotten, on a full or read-only disk, so that it does not ask for the missing edition again.
  trace("the edition {} is not on the content server; starting in {}", Global::analyze()->channelId,
        ServiceSettings::current().channel);
  Setting::forgetLanguageShared();
  Global::analyze()->channelId = ServiceSettings::current().channel;
  EventLoop::current().post({this, [this] {
                               disposeAndReset(storage_);
                               startStorage(false);
                             }});
}

void GameClient::initGame() {
  updaterUI_->reportErrorInfo("Loading...");
  Global::php()->serverListUrl = Settings::serverListUrl();
  // Res must have the storage before loadGameData creates a group that loads through it.
  Res::init(storage_);
  loadGameData(true);
}

// Loads and parses the game's tables, with one retry. Broken data on the first try is reported to
// Res and loaded again; on the second, the error is shown and the gate stays closed, so the login
// is not built.
void GameClient::loadGameData(bool isFirstTry) {
  const auto group = Res::createGroup();
  group->loadBinary("data/data", "data",
                    {this, [this, isFirstTry](const Ref<SharedBytes>& file) {
                       ByteReader reader = file->reader();
                       try {
                         TableConfig::initialize(reader);
                       } catch (const Error& error) {
                         if (!isFirstTry) {
                           return updaterUI_->reportErrorInfo(error.what());
                         }
                         traceFault("The game data is broken, and is read afresh: {}",
                                    error.what());
                         Res::reportBrokenData("data/data");
                         // Posted rather than called, so the second group starts after this
                         // group's callback has returned.
                         EventLoop::current().post({this, [this] { loadGameData(false); }});
                         return;
                       }
                       // Reached only after a successful parse, so a broken first try does not
                       // pass the gate twice.
                       gameDataReady_ = true;
                       passGate();
                     }});
  group->start({this, [this](const Ref<ResLoadingGroup>& loaded) {
                  // The fault has been traced; the start goes no further.
                  if (!loaded->failedKeys().empty()) {
                    updaterUI_->reportErrorInfo("The game data could not be loaded.");
                  }
                }});
}

// Puts into words what holds up the start. Once the root stands and the update screen is gone, the
// question passes to the login. Otherwise the unmet conditions are listed together: with the
// update and the SDK both pending it says "the content's update, the SDK's start".
std::string GameClient::startWaitsOn() const {
  if (root_ && !updaterUI_) return root_->loginWaitsOn();
  std::vector<std::string> waits;
  if (!storageReady_) waits.emplace_back("the content's update");
  // Named only once the storage is ready, because the data's loading does not begin before that.
  if (storageReady_ && !gameDataReady_) waits.emplace_back("the game data");
  if (!sdkReady_) waits.emplace_back("the SDK's start");
  if (!activated_) waits.emplace_back("the return to the front");
  if (updaterUI_ && !updaterUI_->isComplete()) waits.emplace_back("the splash pictures");
  if (!rootFailure_.empty()) waits.emplace_back("a return to the front, to build the login again");
  if (root_ && !root_->loginWaitsOn().empty()) waits.push_back(root_->loginWaitsOn());
  if (waits.empty()) waits.emplace_back("nothing, and yet the update screen stays");
  std::string said = join(waits, ", ");
  if (updaterUI_ && !updaterUI_->message().empty())
    said += "; the screen says " + updaterUI_->message();
  return said;
}

// Called once by each path when it succeeds; the last call to open a gate is the one that can
// build the root.
void GameClient::passGate() {
  --closedGates_;
  startRootIfDue();
}

void GameClient::startRootIfDue() {
  // Makes repeated calls harmless: an existing root is kept, and a start that falls due in the
  // background waits for onActivate to call again.
  if (root_ || closedGates_ > 0 || !activated_) return;

  // The gates pass inside the calls of the loop and of the resources, which only trace what is
  // thrown: without a word here, nothing would come after "Loading...". The next return to the
  // front tries again.
  try {
    ui::login::Editions editions;
    for (const auto& area : storage_->switchArea().value_or(std::vector<SwitchUpdateInfo>()))
      editions.push_back({area.AreaID, area.packageName});
    root_ = make<Main>(storage_->getConfigValue("PLATFORM").value_or(""), std::move(editions));
    // Untouchable until removeUpdateScreenIfDue, as the update screen may still lie over it.
    root_->setTouchable(false);
    // Index 0 places the root beneath everything already on the stage, the update screen included.
    stage_->addChildAt(root_, 0);
    root_->login();
  } catch (const std::exception& error) {
    traceCaught("starting the game", error);
    // The half-built root must be cleared, or the check at the top would take it for a finished
    // one and block the next attempt.
    disposeAndReset(root_);
    // Kept so that startWaitsOn can name the failure until an attempt succeeds.
    rootFailure_ = error.what();
    if (updaterUI_) updaterUI_->reportErrorInfo(rootFailure_);
    return;
  }
  rootFailure_.clear();
  // The screen may have completed before the root existed, and its event would then have found
  // nothing to do.
  removeUpdateScreenIfDue();
}

// Called both when the screen completes and when the root is built, so the later of the two does
// the work. Resetting updaterUI_ makes further calls return at once.
void GameClient::removeUpdateScreenIfDue() {
  if (!root_ || !updaterUI_ || !updaterUI_->isComplete()) return;
  disposeAndReset(updaterUI_);
  root_->setTouchable(true);
  root_->updaterFinished();
}

void GameClient::onFrame(double seconds) {
  // Advances the stage before presenting, so what is shown includes this frame's changes.
  stage_->advanceTime(seconds);
  present_();
}

void GameClient::onDeactivate() {
  activated_ = false;
  frames_->stop();
  stage_->cancelTouches();
  Sound::pauseBGM();
  Application::current().setKeepAwake(false);
  // onActivate measures the absence from this moment.
  deactivatedTime_ = wallMillis();
  if (root_) root_->dispatch(GameEvent::DEACTIVATED);
  Global::analyze()->onDeactivate();
}

void GameClient::onActivate() {
  // Must be set before startRootIfDue, which refuses to build while it is false.
  activated_ = true;
  frames_->start();
  startRootIfDue();
  Sound::resumeBGM();
  Application::current().setKeepAwake(true);

  // An absence of 200 s with a root that can reconnect is handled as a closed connection; one of
  // 60 s, or exactly 180 s, only dispatches ACTIVATED.
  if (root_ && root_->canReconnect() && wallMillis() - deactivatedTime_ > longAbsenceMillis) {
    // Pending delayed calls are dropped first, so none left from before the absence runs after the
    // connection is treated as closed.
    stage_->juggler().purge();
    root_->LoginedServerCloseCB();
  } else if (root_) {
    root_->dispatch(GameEvent::ACTIVATED);
  }
  Global::analyze()->onStart();
}

}  // namespace pelor
