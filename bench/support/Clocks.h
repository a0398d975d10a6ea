#pragma once

namespace pelor::bench {

/// The processor time this thread has used, in ms: the client's own share of a frame, without
/// that of the driver's threads or of the rest of the machine.
double threadMillis();

/// The processor time of every thread of the process, the graphics driver's included, in ms.
double processMillis();

/// A steady clock, in ms.
double wallMillis();

}  // namespace pelor::bench
