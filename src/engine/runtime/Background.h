#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/Callback.h"

namespace pelor {

/// Receives the message of the error that ended a piece of work.
using FailureCallback = Callback<void(const std::string& message)>;

/// Runs `work` on another thread, then calls `done` on a later turn of the current loop. If the
/// work throws, `failed` is called instead; without one, the error is traced as a fault.
///
/// The work must own what it touches, and must not hold a `Ref` or a `Callback`. Jobs run side by
/// side, and report in the order they finish, or, on a loop that orders them
/// (`EventLoop::setBackgroundInOrder`), in the order they began.
void runInBackground(std::function<void()> work, Callback<void()> done,
                     FailureCallback failed = {});

/// The same for work with a result: `runInBackground<Bytes>(work, {this, &Loader::onBytes})`.
template <class Result>
void runInBackground(std::function<Result()> work, Callback<void(Result)> done,
                     FailureCallback failed = {}) {
  struct Delivery : Object {};
  const auto result = std::make_shared<std::optional<Result>>();
  const auto delivery = make<Delivery>();
  runInBackground([result, work = std::move(work)] { result->emplace(work()); },
                  strongly(delivery.get(), [result, done] { done(std::move(**result)); }),
                  std::move(failed));
}

}  // namespace pelor
