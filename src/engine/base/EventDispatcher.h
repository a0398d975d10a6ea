#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"

namespace pelor {

/// Hands a listener the event as whichever class it asks for. A wrong class throws.
struct EventArgument {
  template <std::derived_from<Event> E>
  operator E&() const {
    return dynamic_cast<E&>(event);
  }

  Event& event;
};

/// A listener takes nothing, or a reference to `Event` or to the subclass that is dispatched.
using Listener = Callback<void(EventArgument)>;

/// An object that announces named events.
///
/// Listeners run in the order in which they were added, and are dropped with their owner. Anything
/// may happen inside one: a listener that is added meanwhile waits for the next event, one that is
/// removed does not run, and the dispatcher may be disposed or lose its last `Ref`. An exception
/// ends the dispatch and passes to the caller.
///
/// A removed listener lets go of its function, and what that holds, at once; removed during a
/// dispatch, it keeps them until the outermost dispatch of this dispatcher returns.
class EventDispatcher : public Object {
 public:
  EventDispatcher();
  ~EventDispatcher() override;

  /// The same method of the same owner counts once.
  template <class Owner, class Function>
  void on(EventType type, const Owner& owner, Function function) {
    addListener(type, Listener(owner, std::move(function)));
  }

  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  void off(EventType type, const Owner& owner, Method method) {
    removeListener(type, Listener(owner, method));
  }

  /// Removes all that `owner` has added for `type`, lambdas too.
  void off(EventType type, const Object* owner);
  /// Removes all that `owner` has added.
  void off(const Object* owner);

  void addListener(EventType type, Listener listener);
  void removeListener(EventType type, const Listener& listener);
  void removeListeners(EventType type);
  void removeListeners();
  bool hasListener(EventType type) const;

  void dispatch(const EventType& type);
  void dispatch(EventType type, Value data);
  /// Dispatches to this object and then to each of its ancestors.
  void dispatchBubbling(EventType type, Value data = {});
  void dispatchEvent(Event& event);
  /// As `dispatchEvent`, but what a listener throws is traced and the others still run.
  void dispatchGuarded(Event& event);
  /// As `dispatchGuarded`, but the event visits `chain` in place of this object and its ancestors.
  void dispatchGuarded(Event& event, const std::vector<Ref<EventDispatcher>>& chain);

 protected:
  void onDispose() override;

  /// Where a bubbling event goes next.
  virtual EventDispatcher* bubbleParent() const { return nullptr; }
  virtual void onListenerAdded(EventType /*type*/) {}

 private:
  struct Entry {
    std::uint64_t type;
    Listener listener;
    /// A removed listener keeps its binding until no dispatch runs, so that a dispatch may call
    /// it without sharing it; it is never called again.
    bool removed = false;
  };
  class DispatchScope;

  void begin(Event& event, bool isGuarded);
  void deliver(Event& event);
  static void deliverAlong(Event& event, const std::vector<Ref<EventDispatcher>>& chain);
  void notifyListeners(Event& event);
  template <class Call>
  void callListeners(Event& event, Call call);
  template <class Predicate>
  void removeIf(Predicate matches);
  void sweep();

  std::vector<Entry> entries_;
  std::uint32_t dispatchDepth_ = 0;
  bool needsSweep_ = false;
};

}  // namespace pelor
