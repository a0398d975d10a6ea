#include "engine/base/Object.h"

#include <utility>

#include "engine/base/Ref.h"

namespace pelor {
namespace {

thread_local std::size_t liveObjects = 0;

}  // namespace

Object::Object() {
  ++liveObjects;
}

Object::~Object() {
  cutWeakLink();
  --liveObjects;
}

void Object::dispose() {
  if (std::exchange(disposed_, true)) return;
  const Ref<Object> self(this);
  onDispose();
}

std::size_t Object::liveCount() {
  return liveObjects;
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
