#pragma once

#include "game/data/Environment.h"

namespace pelor {

/// Gives the game's helpers the runtime's clocks, the main juggler and the sales channel.
class AppEnvironment final : public Environment {
 public:
  std::int64_t wallMillis() const override;
  std::int64_t utcOffsetMillis(std::int64_t wallMillis) const override;
  std::string channelId() const override;
  std::string versionLabel() const override;
  Ref<Object> delayCall(Callback<void()> function, double seconds) override;
};

}  // namespace pelor
