#pragma once

namespace pelor::Common {

/// Aligns `now` with the server, from one exchange: the device's clock when the request left, the
/// server's clock in the reply, and the device's clock when the reply came. All in milliseconds.
void setTimeOff(double sent, double serverTime, double received);

/// The server's time in milliseconds since 1970 UTC. It jumps when it is aligned.
double now();

/// `now` in seconds, with its fraction: the unit of the times that the server sends.
inline double nowSeconds() {
  return now() / 1000;
}

/// A moment in the device's time zone.
struct LocalTime {
  int year;
  int month;    ///< 1 to 12
  int day;      ///< from 1
  int weekday;  ///< 0 is Sunday
  int hour;
  int minute;
  int second;
};

/// `millis` counts from 1970 UTC. Throws if it is NaN or many millennia away.
LocalTime localTime(double millis);

}  // namespace pelor::Common
