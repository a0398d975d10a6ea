#pragma once

#include <string>

namespace pelor {

/// A way to get a new version of the application onto the device.
class IAppUpdater {
 public:
  virtual ~IAppUpdater() = default;

  /// The sales channel that the update is for.
  virtual void channel(const std::string& value) = 0;
  /// `url` is the new package on the content server. To be called once.
  virtual void startUpdate(const std::string& url) = 0;
};

}  // namespace pelor
