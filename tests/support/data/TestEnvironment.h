#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/Environment.h"

namespace pelor::test {

/// A clock, time zone and sales channel that a test sets by hand. It makes `Common::random`
/// repeatable, and when it goes it resets the server clock and the forbidden words.
class TestEnvironment : public Environment {
 public:
  TestEnvironment();
  ~TestEnvironment() override;

  void setWallMillis(std::int64_t millis) { wallMillis_ = millis; }
  void setUtcOffsetMillis(std::int64_t millis) { utcOffsetMillis_ = millis; }
  void setChannelId(std::string channel) { channelId_ = std::move(channel); }

  /// Moves the clock on, and runs the delayed calls that are then due.
  void advance(double seconds);

  std::int64_t wallMillis() const override { return wallMillis_; }
  std::int64_t utcOffsetMillis(std::int64_t) const override { return utcOffsetMillis_; }
  std::string channelId() const override { return channelId_; }
  std::string versionLabel() const override { return "1.0"; }
  Ref<Object> delayCall(Callback<void()> function, double seconds) override;

 private:
  struct DelayedCall;

  /// Monday, 1 January 2024, at noon UTC.
  std::int64_t wallMillis_ = 1'704'110'400'000;
  std::int64_t utcOffsetMillis_ = 0;
  std::string channelId_ = "en";
  double frameSeconds_ = 0;
  std::vector<Ref<DelayedCall>> calls_;
};

}  // namespace pelor::test
