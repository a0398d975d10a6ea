#pragma once

#include <vector>

#include "tools/content/art/PictureLibrary.h"
#include "tools/content/pipeline/Job.h"

namespace pelor::content {

/// The jobs for all pictures that have a destination other than a pack. The library must outlive
/// them.
std::vector<Job> pictureJobs(const PictureLibrary& library);

}  // namespace pelor::content
