#pragma once

#include <string>

namespace pelor {

// The bridges to the extensions that never answer. Each does nothing on a device without its own.

/// Does nothing on Windows.
namespace LocalNotification {

/// `time` is in seconds since 1970.
void addNotification(const std::string& buttonText, const std::string& contentText, int time);
void clearNotifications();

}  // namespace LocalNotification

/// The banner that shows during the store's review. Does nothing before `init`.
namespace ADSupport {

void init();
/// Names the banner for `show`. Gives 1, or -1 if the extension has not been started.
int registerBanner(const std::string& uid);
void show();
void hide();

}  // namespace ADSupport

namespace PackageInstaller {

/// The extension's result, or -1 without one.
int installPackageFromLocalStorage(const std::string& path);

}  // namespace PackageInstaller

}  // namespace pelor
