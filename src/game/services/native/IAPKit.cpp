#include "game/services/native/IAPKit.h"

#include "engine/base/Trace.h"
#include "engine/runtime/Application.h"
#include "game/data/Global.h"
#include "game/services/native/NativeExtension.h"

namespace pelor {

IAPKit::~IAPKit() = default;

void IAPKit::init(const std::string& serverId, const std::string& account,
                  const std::string& playUrl, const std::string& baseKey,
                  const std::string& channelName, Listener callFun) {
  callFun_ = std::move(callFun);
  call({"Init", serverId, account, playUrl, baseKey, channelName});
}

void IAPKit::call(const Json::Array& arguments) {
  if (!ext_) {
    ext_ = Global::extensions()->find(NativeExtensions::purchase);
    if (!ext_) return trace("IAPKit context create failed...");
    ext_->setStatusListener({this, &IAPKit::onStatus});
    Application::current().on(Application::Activate, this, &IAPKit::deliver);
  }
  ext_->call("IAPFUN", arguments);
}

void IAPKit::onStatus(const std::string& code) {
  cache_.push_back(code);
  deliver();
}

void IAPKit::deliver() {
  while (!cache_.empty() && Application::current().isActive()) {
    const std::string code = std::move(cache_.front());
    cache_.pop_front();
    callFun_(code);
  }
}

}  // namespace pelor
