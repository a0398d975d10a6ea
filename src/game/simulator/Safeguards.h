#pragma once

// The build puts this in front of every source of the simulator. It turns real clocks and unseeded
// chance into compile errors: time comes from `ProxyCombatBase`, and chance from `CombatRandom`.

// These mention some of the names below, so they must come first.
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>

#pragma GCC poison rand rand_r srand random srandom drand48 lrand48 getrandom random_device
#pragma GCC poison clock_gettime gettimeofday timespec_get
#pragma GCC poison system_clock steady_clock high_resolution_clock

// The home of the server's clock and of the device's random source.
#pragma GCC poison Common

// These two are also the names of fields and parameters, so only calls are refused.
#define time(...) the_simulator_may_not_read_a_real_clock
#define clock(...) the_simulator_may_not_read_a_real_clock

static_assert(sizeof(int) == 4, "the server computes with 32-bit integers");
#ifdef __FAST_MATH__
#error "the simulator needs exact floating-point arithmetic"
#endif
