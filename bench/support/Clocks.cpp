/*
 * Reads three clocks as fractional milliseconds; only differences between two readings of the same
 * clock are meaningful for timing a stretch of code.
 */
#include "bench/support/Clocks.h"

#include <chrono>
#include <ctime>

#include <sys/resource.h>

namespace pelor::bench {

double threadMillis() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double processMillis() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto millis = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
  };
  // User and system time together, so work done in the kernel for this process counts too.
  return millis(usage.ru_utime) + millis(usage.ru_stime);
}

double wallMillis() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace pelor::bench
