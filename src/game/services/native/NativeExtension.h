#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/runtime/Json.h"

namespace pelor {

/// The platform's side of a native extension: functions to call, and status events in return.
class NativeExtension : public Object {
 public:
  using StatusListener = Callback<void(const std::string& code, const std::string& level)>;

  /// Null for no answer.
  virtual Json call(std::string_view function, const Json::Array& arguments) = 0;

  /// There is one listener at a time.
  void setStatusListener(StatusListener listener) { listener_ = std::move(listener); }

  /// The event arrives on a later turn of the loop.
  void sendStatus(std::string code, std::string level = "");

 private:
  StatusListener listener_;
};

/// The extensions that this device has: `Global::extensions`.
class NativeExtensions : public Object {
 public:
  static constexpr const char* area = "org.area.france";
  static constexpr const char* purchase = "org.work.IAPKit";
  static constexpr const char* deviceIdentity = "com.corvane.support.hwinfo";
  static constexpr const char* notifications = "com.corvane.Notification";
  static constexpr const char* ads = "com.corvane.adsupport";
  static constexpr const char* packageInstaller = "com.corvane.PackageInstaller";

  void provide(const std::string& id, Ref<NativeExtension> extension) {
    extensions_[id] = std::move(extension);
  }
  /// Empty if the device lacks it.
  Ref<NativeExtension> find(const std::string& id) const;
  /// Null if the extension is missing or the call fails.
  Json call(const std::string& id, std::string_view function,
            const Json::Array& arguments = {}) const;

 protected:
  void onDispose() override;

 private:
  std::map<std::string, Ref<NativeExtension>> extensions_;
};

}  // namespace pelor
