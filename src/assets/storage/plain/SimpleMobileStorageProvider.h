#pragma once

#include "assets/storage/provider/IResStorageProvider.h"

namespace pelor {

/// A back end over loose files below "assets/" in the install folder. It has no index, reloads no
/// textures, and leaves a request for a file that it can't read unanswered.
class SimpleMobileStorageProvider : public IResStorageProvider {
 public:
  /// Switches the store-review mode off.
  SimpleMobileStorageProvider();

  std::optional<std::string> convertPath(const std::string& name, RawResType rawType) override;
  void asyncGetResData(const std::string& path, DataCallback callback, RawResType rawType) override;
  void registerAutoReloadTexture(const Ref<IAutoReloadTexture>&) override {}
  bool supportsIndex() const override { return false; }
  bool resExists(const std::string&) const override { return false; }

 private:
  void loadBytes(const std::string& path, DataCallback callback, RawResType rawType);
  void loadImage(const std::string& path, DataCallback callback);
  void loadSound(const std::string& path, const DataCallback& callback);
};

}  // namespace pelor
