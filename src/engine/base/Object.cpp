#include "engine/base/Object.h"

#include <unordered_set>
#include <utility>

#include "engine/base/CountedApart.h"
#include "engine/base/Ref.h"

namespace pelor {
namespace {

thread_local std::size_t liveObjects = 0;
thread_local int apartScopes = 0;
/// The objects made under a `CountedApart`. Made on the first scope and never freed, so that an
/// object that goes as the thread ends still finds it; no other thread's object is ever in it.
thread_local std::unordered_set<const Object*>* apartObjects = nullptr;

}  // namespace

Object::Object() {
  ++liveObjects;
  if (apartScopes > 0) apartObjects->insert(this);
}

Object::~Object() {
  cutWeakLink();
  --liveObjects;
  if (apartObjects && !apartObjects->empty()) apartObjects->erase(this);
}

void Object::dispose() {
  if (std::exchange(disposed_, true)) return;
  const Ref<Object> self(this);
  onDispose();
}

std::size_t Object::liveCount() {
  return liveObjects;
}

CountedApart::CountedApart() {
  if (!apartObjects) apartObjects = new std::unordered_set<const Object*>();
  ++apartScopes;
}

CountedApart::~CountedApart() {
  --apartScopes;
}

std::size_t CountedApart::liveCount() {
  return apartObjects ? apartObjects->size() : 0;
}

void Object::destroy() {
  // Destructors may call out: nobody must find the object again, or count it down a second time.
  cutWeakLink();
  references_ = 1;
  disposed_ = true;
  delete this;
}

void Object::cutWeakLink() {
  if (auto* link = std::exchange(weakLink_, nullptr)) {
    link->object = nullptr;
    if (--link->holders == 0) delete link;
  }
}

}  // namespace pelor
