/*
 * Exercises listener registration, dispatch and bubbling through small nodes that append to a text
 * log, so that one string shows both which handlers ran and in what order. A listener belongs to
 * an owner as well as to a dispatcher, and the tests end either one, inside and outside a running
 * dispatch. Weak references show when captured objects are let go.
 */
#include <string>

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/base/EventDispatcher.h"

namespace pelor {
namespace {

struct KeyEvent : Event {
  explicit KeyEvent(char pressed) : Event("key"), key(pressed) {}
  char key;
};

struct Node : EventDispatcher {
  EventDispatcher* bubbleParent() const override { return parent.get(); }
  void first() { log += "1"; }
  // Logs the event's data, or "2" when it was dispatched without any.
  void second(const Event& event) { log += event.data().valueOr<std::string>("2"); }
  void onKey(KeyEvent& event) { log += event.key; }

  Ref<Node> parent;
  std::string log;
};

class Events : public testing::Test {
 protected:
  Ref<Node> source = make<Node>();
  Ref<Node> owner = make<Node>();
};

TEST_F(Events, AListenerIsKnownByOwnerAndMethod) {
  source->on(Event::Change, owner, &Node::first);
  source->on(Event::Change, owner, &Node::second);
  // This pair is registered already, so it adds nothing: the first dispatch gives the owner "12",
  // and the second, with only the other method left, adds "d".
  source->on(Event::Change, owner, &Node::first);
  source->on(Event::Change, source, &Node::first);
  source->dispatch(EventType::named("change"));
  source->off(Event::Change, owner, &Node::first);
  source->dispatch(Event::Change, "d");
  source->dispatch(Event::Close);

  EXPECT_EQ(owner->log, "12d");
  EXPECT_EQ(source->log, "11");
}

TEST_F(Events, AListenerGetsTheEventClassThatItAsksFor) {
  source->on("key", owner, &Node::onKey);
  KeyEvent event('k');
  source->dispatchEvent(event);
  EXPECT_EQ(owner->log, "k");
  // A plain dispatch makes a base Event, which cannot be handed to a method that takes a KeyEvent.
  EXPECT_ANY_THROW(source->dispatch("key"));
}

TEST_F(Events, ListenersGoWithTheirOwner) {
  auto gone = make<Node>();
  source->on(Event::Change, gone, &Node::first);
  source->on(Event::Change, owner, &Node::first);
  gone.reset();
  owner->dispose();

  source->dispatch(Event::Change);
  EXPECT_EQ(owner->log, "");
  EXPECT_FALSE(source->hasListener(Event::Change));
}

TEST_F(Events, WhatAHandlerAddsWaitsAndWhatItRemovesDoesNotRun) {
  source->on(Event::Change, owner, [this] {
    source->off(Event::Change, owner, &Node::first);
    // Added during the dispatch, it first runs in the next one. There this line finds it
    // registered already, so the log holds a single "2".
    source->on(Event::Change, owner, &Node::second);
    for (int i = 0; i < 50; ++i) source->on(Event::Close, owner, [] {});
  });
  source->on(Event::Change, owner, &Node::first);

  source->dispatch(Event::Change);
  EXPECT_EQ(owner->log, "");
  source->dispatch(Event::Change);
  EXPECT_EQ(owner->log, "2");
}

TEST_F(Events, ARemovedHandlerKeepsWhatItHoldsWhileItRunsAndLetsGoOnceNoDispatchRuns) {
  auto held = make<Node>();
  const Weak<Node> watch = held;
  source->on(Event::Change, owner, [this, held] {
    // Removes the running handler and the Close listener together, so the nested dispatch calls no
    // one. The captured node must still be alive for the line after it.
    source->off(owner.get());
    source->dispatch(Event::Close);
    held->log += "still here";
  });
  source->on(Event::Close, owner, [held] { held->log += "wrongly "; });
  held.reset();

  source->dispatch(Event::Change);
  EXPECT_TRUE(watch.expired());
  EXPECT_FALSE(source->hasListener(Event::Change));

  auto other = make<Node>();
  const Weak<Node> otherWatch = other;
  source->on(Event::Change, owner, [other] {});
  other.reset();
  // No dispatch is running here, so the removal releases the capture at once.
  source->off(Event::Change, owner.get());
  EXPECT_TRUE(otherWatch.expired());
}

TEST_F(Events, AHandlerMayDisposeAndReleaseItsOwnerAndTheDispatcher) {
  const auto witness = make<Node>();
  source->on(Event::Triggered, owner, [&, self = owner.get()](Event& event) {
    // These drop the test's own references while the handler runs. The dispatch has to keep both
    // objects in memory until it returns, since the next line still reads them.
    disposeAndReset(owner);
    disposeAndReset(source);
    witness->log = self->isDisposed() && event.target()->isDisposed() ? "inert" : "alive";
  });
  // Must not run once the dispatcher is disposed, or the log would read "inert1".
  source->on(Event::Triggered, witness, &Node::first);

  source->dispatch(Event::Triggered);
  EXPECT_EQ(witness->log, "inert");
}

TEST_F(Events, TheDispatcherStillWorksAfterAHandlerThrew) {
  source->on(Event::Change, source, [this] {
    source->off(source.get());
    // Leaves the dispatch before the second listener is reached, so the single "1" at the end
    // comes from the next dispatch.
    throw Error("no");
  });
  source->on(Event::Change, owner, &Node::first);
  EXPECT_THROW(source->dispatch(Event::Change), Error);
  source->dispatch(Event::Change);
  EXPECT_EQ(owner->log, "1");
}

TEST_F(Events, BubblingFollowsTheTreeAsItWasUntilStopped) {
  source->parent = make<Node>();
  source->parent->parent = owner;
  owner->on(Event::Touch, owner, &Node::first);
  source->parent->on(Event::Touch, owner, &Node::second);
  source->parent->on(Event::Touch, owner, [](Event& event) { event.stopPropagation(); });
  source->dispatch(Event::Touch);
  EXPECT_EQ(owner->log, "");

  // Cuts the tree after the bubbling path was taken. The parent still logs "2" and then stops the
  // event before it reaches the owner.
  source->on(Event::Touch, owner, [this] { source->parent.reset(); });
  source->dispatchBubbling(Event::Touch);
  EXPECT_EQ(owner->log, "2");
}

}  // namespace
}  // namespace pelor
