#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/EventDispatcher.h"
#include "game/rpc/RpcReceiver.h"

namespace pelor {

enum class PushId : std::uint16_t;

/// The registry of push handlers. The generated `ClientAPI` adds the binders of schema/pushes:
///
///     rpc->handle_MoneyUpdated(this, &DataManager::onMoney);
///     rpc->unhandle_MoneyUpdated(this, &DataManager::onMoney);
///
/// A handler takes the push's leading values, as many as it likes. Those that a short push leaves
/// out are 0, empty or absent. It is dropped with its owner, so unbinding is seldom needed. Binding
/// one method twice to a push throws `Error`, and so does binding once this object is disposed.
class ClientAPIBase : public EventDispatcher {
 public:
  ClientAPIBase();
  ~ClientAPIBase() override;

  /// Calls the handlers of a push in the order in which they were bound.
  ///
  /// The list is walked by position: a handler that is bound meanwhile runs too, and unbinding one
  /// that has run makes the next miss this push. An exception ends the walk and passes on.
  void _do_rpc_function_call(PushId id, const RpcValues& values);

  /// Unbinds every push handler of that owner, for an object that outlives its bindings.
  void unhandleAll(const Object* owner);

 protected:
  void onDispose() override;

  template <class... Ts, class Owner, class Function>
  void bind(PushId id, const Owner& owner, Function function) {
    addFunctionHandler(id, receiver<Ts...>(owner, std::move(function)));
  }

  template <class... Ts, class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  void unbind(PushId id, const Owner& owner, Method method) {
    removeFunctionHandler(id, *receiver<Ts...>(owner, method));
  }

 private:
  using Handlers = std::vector<Ref<RpcReceiver>>;

  template <class... Ts, class Owner, class Function>
  static Ref<RpcReceiver> receiver(const Owner& owner, Function function) {
    return make<TypedReceiver<Ts...>>(Callback<void(const Ts&...)>(owner, std::move(function)));
  }

  void addFunctionHandler(PushId id, Ref<RpcReceiver> handler);
  void removeFunctionHandler(PushId id, const RpcReceiver& handler);
  Handlers& handlersOf(PushId id);

  std::vector<Handlers> handlers_;
  int dispatchDepth_ = 0;
};

}  // namespace pelor
