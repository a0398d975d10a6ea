/*
 * Passes calls by name to native extensions through `Global::extensions`. Notifications are
 * filtered by system, while the banner calls share one state that `init` must fill first.
 */
#include "game/services/native/Bridges.h"

#include "engine/runtime/Application.h"
#include "game/data/Global.h"
#include "game/services/native/NativeExtension.h"

namespace pelor {
namespace {

using Id = NativeExtensions;

Json call(const char* id, std::string_view function, const Json::Array& arguments = {}) {
  return Global::extensions()->call(id, function, arguments);
}

void callNotifications(std::string_view function, const Json::Array& arguments = {}) {
  if (Application::current().device().operatingSystem.find("Windows") == std::string::npos)
    call(Id::notifications, function, arguments);
}

struct Ads {
  /// Set once the extension has been started.
  Weak<NativeExtension> context;
  // Set by `registerBanner` and passed along by each `show`.
  Json bannerId;
};

Ads& ads() {
  static Ads state;
  return state;
}

}  // namespace

void LocalNotification::addNotification(const std::string& buttonText,
                                        const std::string& contentText, int time) {
  callNotifications("addNotification", {buttonText, contentText, time});
}

void LocalNotification::clearNotifications() {
  callNotifications("clearNotifications");
}

void ADSupport::init() {
  // A repeated call does nothing while the extension is alive; once it has gone, `init` starts
  // afresh.
  if (!ads().context.expired()) return;
  // Assigning the whole state also drops an earlier banner name, so `registerBanner` has to follow
  // `init`. If no extension is found, the reference stays expired and the functions below skip
  // their calls.
  ads() = {.context = Global::extensions()->find(Id::ads)};
  call(Id::ads, "Init");
}

int ADSupport::registerBanner(const std::string& uid) {
  if (ads().context.expired()) return -1;
  ads().bannerId = uid;
  return 1;
}

void ADSupport::show() {
  if (!ads().context.expired()) call(Id::ads, "Show", {ads().bannerId});
}

void ADSupport::hide() {
  if (!ads().context.expired()) call(Id::ads, "Hide");
}

int PackageInstaller::installPackageFromLocalStorage(const std::string& path) {
  const Json result = call(Id::packageInstaller, "installPackageFromLocalStorage", {path});
  return result.isNull() ? -1 : result.toInt();
}

}  // namespace pelor
