#pragma once

namespace pelor {

/// Asks a software renderer to draw with at most `kSoftwareRendererThreads` threads, unless the
/// player's environment already says how many. Mesa's llvmpipe starts one for every core and wakes
/// them all for each frame: at rest, where a frame draws again only the few parts that changed,
/// that waking costs more than the drawing, while a frame drawn whole, as while the camera moves,
/// still keeps its 60 a second with this many. A driver of a GPU reads nothing of it. Call it
/// before the first context is made: the driver reads it as it loads.
void limitSoftwareRendererThreads();

inline constexpr int kSoftwareRendererThreads = 6;

/// The threads to ask for on a machine of `processors` (0 where that is unknown), or 0 to leave the
/// driver its own count: where it would start no more than the limit, a count set would only raise
/// it, and on a single processor llvmpipe draws on the calling thread alone.
int softwareRendererThreadsFor(unsigned processors);

}  // namespace pelor
