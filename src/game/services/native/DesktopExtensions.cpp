#include "game/services/native/DesktopExtensions.h"

#include "engine/runtime/SharedObject.h"
#include "game/services/native/HWInfo.h"
#include "game/services/native/NativeExtension.h"
#include "game/services/sdk/AreaProtocol.h"

namespace pelor {
namespace {

class DesktopIdentity : public NativeExtension {
  Json call(std::string_view function, const Json::Array&) override {
    if (function == "getIMEI") return HWInfo::storedDeviceId();
    return function == "getModel" ? Json("desktop") : Json();
  }
};

class DesktopArea : public NativeExtension {
  static constexpr const char* accountKey = "visitor";
  static constexpr const char* replacedKey = "replacedVisitor";

  Json call(std::string_view, const Json::Array& arguments) override {
    const std::string module = arguments.at(0).toString();
    const std::string command = arguments.at(1).toString();
    for (const area::InitStep& step : area::initChain) {
      if (module == step.module && command == step.command) sendStatus(step.success);
    }

    if (command == "initVisitor") {
      sendStatus("android_id", HWInfo::storedDeviceId());
    } else if (command == "loginVisitor") {
      sendStatus("LoginVisitorSucc",
                 SharedObject(NativeExtensions::area).data()[accountKey].toString());
    } else if (command == "saveVisitor") {
      SharedObject store(NativeExtensions::area);
      Json& account = store.data().member(accountKey);
      // It may be the device's only way back to a game: the account that another replaces is kept.
      if (!account.toString().empty() && account != arguments.at(2)) {
        store.data().member(replacedKey) = account;
      }
      account = arguments.at(2);
      sendStatus(store.flush() ? "saveVisitorSucc" : "saveVisitorFailed");
    } else if (command == "isBindConf") {
      sendStatus("BingCofCancel");
    } else if (command == "hasSocialLogin") {
      // A desktop has no social network to sign in with, so its buttons are not offered.
      return false;
    } else if (command == "loginFB" || command == "logoutFB") {
      sendStatus("FBChangeSession", "-1");
    } else if (command == "sendEmail") {
      // A desktop has no mail account that the game could write from.
      return false;
    }
    return {};
  }
};

}  // namespace

Ref<NativeExtensions> makeDesktopExtensions() {
  const auto extensions = make<NativeExtensions>();
  extensions->provide(NativeExtensions::area, make<DesktopArea>());
  extensions->provide(NativeExtensions::deviceIdentity, make<DesktopIdentity>());
  return extensions;
}

}  // namespace pelor
