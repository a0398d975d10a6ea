/*
 * Answers the game's Environment interface by forwarding to the runtime clock, the analytics
 * service, the application descriptor and the juggler; it holds no state of its own.
 */
#include "app/AppEnvironment.h"

#include <chrono>

#include "engine/display/Juggler.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/LocalTime.h"
#include "game/data/Global.h"
#include "game/services/Analyze.h"

namespace pelor {

std::int64_t AppEnvironment::wallMillis() const {
  // The qualifier matters: a bare wallMillis() would find this method and call itself.
  return pelor::wallMillis();
}

std::int64_t AppEnvironment::utcOffsetMillis(std::int64_t wallMillis) const {
  using namespace std::chrono;
  const LocalTime local = LocalTime::fromMillis(wallMillis);
  // Local clock fields are read as though they were UTC, so the difference is the offset: 14:00
  // local at 12:00 UTC gives 7,200,000.
  const auto readAsUtc = sys_days(year(local.year) / local.month / local.day) + hours(local.hour) +
                         minutes(local.minute) + seconds(local.second) +
                         milliseconds(local.millisecond);
  return readAsUtc.time_since_epoch().count() - wallMillis;
}

std::string AppEnvironment::channelId() const {
  return Global::analyze()->channelId;
}

std::string AppEnvironment::versionLabel() const {
  return Application::current().descriptor().versionLabel;
}

Ref<Object> AppEnvironment::delayCall(Callback<void()> function, double seconds) {
  return juggler().delayCall(std::move(function), seconds);
}

}  // namespace pelor
