/*
 * Brings the run-long services up and takes them down again. startServices reads the settings,
 * then fills the slots of Global, then the window and scene factories; stopServices empties Global
 * and resets the static state kept elsewhere, so a later start in the same process begins afresh.
 */
#include "app/Services.h"

#include "app/ModelHost.h"
#include "app/Scenes.h"
#include "app/Windows.h"
#include "assets/res/Res.h"
#include "assets/storage/provider/Settings.h"
#include "assets/storage/server/ContentServer.h"
#include "assets/storage/server/LocalFiles.h"
#include "engine/runtime/Files.h"
#include "game/data/Global.h"
#include "game/data/TableConfig.h"
#include "game/data/common/Clock.h"
#include "game/data/common/ForbiddenWords.h"
#include "game/services/Analyze.h"
#include "game/services/ServiceSettings.h"
#include "game/services/Setting.h"
#include "game/services/native/NativeExtension.h"
#include "game/services/passport/PHPrpc.h"
#include "game/services/sdk/SDKAdapter.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/toolkit/popups/ServerReconnection.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

/// The update screen reports a file that is missing.
ServiceSettings readSettings() {
  // Without the file, default settings are used and the start goes on.
  const auto file = getFileRef("settings.txt");
  return fileExists(file) ? ServiceSettings::from(SettingsFile(readTextFile(file)).values())
                          : ServiceSettings();
}

}  // namespace

void startServices(Ref<NativeExtensions> extensions) {
  // Must come before Analyze is made, which takes its channel from these settings.
  ServiceSettings::current() = readSettings();
  // One object serves three interfaces, and the passport's busy label below.
  const auto host = make<ModelHost>();
  Global::notices.set(host);
  Global::shell.set(host);
  Global::sounds.set(host);

  Global::extensions.set(std::move(extensions));
  Global::analyze.set(make<Analyze>(ServiceSettings::current().channel));
  // The same Analyze object under a second slot, not another one.
  Global::analytics.set(Global::analyze());
  Global::sdkAdapter.set(make<SDKAdapter>());
  Global::php.set(make<PHPrpc>(Callback<void(bool)>(host, &ModelHost::showBusy)));
  Global::windowMgr.set(make<WindowManager>());
  Global::vornCombatMgr.set(make<VornCombatManager>());
  provideWindows();
  provideScenes();
}

void stopServices() {
  // The slots go first, while resources, tables and settings are still loaded.
  Global::clear();
  forgetWindows();
  Res::shutDown();
  TableConfig::unload();
  Common::forgetForbiddenWords();
  Common::setTimeOff(0, 0, 0);
  Settings::reset();
  Setting::reset();
  ServerReconnection::reconnectionTimes = 0;
}

}  // namespace pelor
