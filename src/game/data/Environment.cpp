/*
 * Chains the living environments through `previous_`, newest first.
 */
#include "game/data/Environment.h"

#include <utility>

#include "engine/base/Error.h"

namespace pelor {
namespace {

Environment* newest = nullptr;

}  // namespace

Environment::Environment() : previous_(std::exchange(newest, this)) {}

Environment::~Environment() {
  // Walking the links rather than the objects lets any environment go, the newest or one further
  // down, without a special case.
  Environment** link = &newest;
  while (*link != this) link = &(*link)->previous_;
  *link = previous_;
}

Environment& Environment::current() {
  if (!newest) throw Error("No Environment exists");
  return *newest;
}

}  // namespace pelor
