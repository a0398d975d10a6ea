#pragma once

#include <cstdint>

#include "engine/runtime/Timer.h"
#include "game/rpc/LocalServerAPI.h"

namespace pelor {

/// The combat bridge of the running client: the event loop pumps it for as long as a fight lasts.
class TimedLocalServerAPI : public LocalServerAPI {
 public:
  static constexpr std::int64_t pumpIntervalMillis = 10;

  void start(const Ref<LocalRequestHandler>& handler) override;
  void shutdown() override;

 private:
  Timer timer_;
};

}  // namespace pelor
