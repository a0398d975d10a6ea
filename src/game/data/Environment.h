#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

namespace pelor {

/// What the helpers of `Common` need from the layers above them. The application implements it;
/// tests have `TestEnvironment`. One is in force for as long as it lives, the newest if they nest.
class Environment {
 public:
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

  /// Throws if there is none.
  static Environment& current();

  /// The device's clock, in milliseconds since 1970 UTC.
  virtual std::int64_t wallMillis() const = 0;
  /// How far local time is ahead of UTC at the given moment.
  virtual std::int64_t utcOffsetMillis(std::int64_t wallMillis) const = 0;

  /// The sales channel: "fr", "de", "en" or "ru".
  virtual std::string channelId() const = 0;
  /// The application's version as players see it.
  virtual std::string versionLabel() const = 0;

  /// Calls `function` once, after `seconds` of frame time. Disposing the result cancels the call.
  virtual Ref<Object> delayCall(Callback<void()> function, double seconds) = 0;

 protected:
  Environment();
  virtual ~Environment();

 private:
  Environment* previous_;
};

}  // namespace pelor
