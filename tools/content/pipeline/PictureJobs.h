#pragma once

#include <vector>

#include "tools/content/art/PictureLibrary.h"
#include "tools/content/pipeline/Job.h"

namespace pelor::content {

/// The jobs for all pictures that have a destination other than a pack. The library must outlive
/// them.
std::vector<Job> pictureJobs(const PictureLibrary& library);

/// One picture as the image `name`, on a texture of its own.
Product makeLoneImage(const Picture& picture, const std::string& name);

}  // namespace pelor::content
