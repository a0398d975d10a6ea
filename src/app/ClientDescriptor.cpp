/*
 * Describes the desktop client, with the build's PELOR_VERSION as both version number and label.
 */
#include "app/ClientDescriptor.h"

namespace pelor {

ApplicationDescriptor clientDescriptor() {
  return {.id = "org.pelor.client",
          .versionNumber = PELOR_VERSION,
          .versionLabel = PELOR_VERSION,
          .description = "desktop"};
}

}  // namespace pelor
