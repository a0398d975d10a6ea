#include "game/services/sdk/FranceAreaManager.h"

#include "engine/base/Trace.h"
#include "game/data/Global.h"
#include "game/services/ServiceSettings.h"

namespace pelor {

void FranceAreaManager::setUserListener(NativeExtension::StatusListener listener) {
  context_ = Global::extensions()->find(NativeExtensions::area);
  trace("FranceAreaManager上下文环境创建{}", context_ ? "成功" : "失败");
  if (context_) context_->setStatusListener(std::move(listener));
}

void FranceAreaManager::init(const area::InitStep& step) {
  Json::Array arguments{step.module, step.command};
  for (const char* key : step.keys) {
    if (key) arguments.emplace_back(ServiceSettings::current().key(key));
  }
  call(arguments);
}

Json FranceAreaManager::call(const Json::Array& moduleCommandAndArguments) {
  return context_ ? context_->call("MineFunction", moduleCommandAndArguments) : Json();
}

}  // namespace pelor
