#include "game/services/native/NativeExtension.h"

#include "engine/base/Error.h"
#include "engine/runtime/EventLoop.h"

namespace pelor {

void NativeExtension::sendStatus(std::string code, std::string level) {
  EventLoop::current().post(
      {this, [this, code = std::move(code), level = std::move(level)] { listener_(code, level); }});
}

Ref<NativeExtension> NativeExtensions::find(const std::string& id) const {
  const auto found = extensions_.find(id);
  return found != extensions_.end() ? found->second : nullptr;
}

Json NativeExtensions::call(const std::string& id, std::string_view function,
                            const Json::Array& arguments) const {
  Json answer;
  if (const auto extension = find(id))
    guarded(id, [&] { answer = extension->call(function, arguments); });
  return answer;
}

void NativeExtensions::onDispose() {
  for (const auto& [id, extension] : std::exchange(extensions_, {})) extension->dispose();
  Object::onDispose();
}

}  // namespace pelor
