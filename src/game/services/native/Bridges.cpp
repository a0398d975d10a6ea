#include "game/services/native/Bridges.h"

#include "game/data/Global.h"
#include "game/services/native/NativeExtension.h"

namespace pelor {
namespace {

using Id = NativeExtensions;

Json call(const char* id, std::string_view function, const Json::Array& arguments = {}) {
  return Global::extensions()->call(id, function, arguments);
}

}  // namespace

void LocalNotification::addNotification(const std::string& buttonText,
                                        const std::string& contentText, int time) {
  call(Id::notifications, "addNotification", {buttonText, contentText, time});
}

void LocalNotification::clearNotifications() {
  call(Id::notifications, "clearNotifications");
}

void ADSupport::init() {
  static Weak<NativeExtension> initialised;
  if (!initialised.expired()) return;
  initialised = Global::extensions()->find(Id::ads);
  call(Id::ads, "Init");
}

void ADSupport::show() {
  call(Id::ads, "Show", {Json()});
}

void ADSupport::hide() {
  call(Id::ads, "Hide");
}

int PackageInstaller::installPackageFromLocalStorage(const std::string& path) {
  const Json result = call(Id::packageInstaller, "installPackageFromLocalStorage", {path});
  return result.isNull() ? -1 : result.toInt();
}

}  // namespace pelor
