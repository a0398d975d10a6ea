#pragma once

#include <string>

#include "assets/storage/provider/IResStorageProvider.h"
#include "assets/storage/provider/SharedBytes.h"

namespace pelor {
class AssetsIndex;
struct AssetsItemInfo;
}  // namespace pelor

namespace pelor::test {

/// A back end over the content server's folder of this build, without HTTP and without a copy in
/// the storage folder. Its textures keep their pixels, so a new GL context finds them at once.
class SampleStorage : public IResStorageProvider {
 public:
  SampleStorage();

  /// The pool file that holds an asset. Throws for an unknown name.
  Ref<SharedBytes> readAsset(const std::string& name) const;

  std::optional<std::string> convertPath(const std::string& name, RawResType rawType) override;
  void asyncGetResData(const std::string& path, DataCallback callback, RawResType rawType) override;
  void registerAutoReloadTexture(const Ref<IAutoReloadTexture>&) override {}
  bool supportsIndex() const override { return true; }
  bool resExists(const std::string& name) const override;

 private:
  Ref<Object> open(const AssetsItemInfo& asset);

  Ref<AssetsIndex> index_;
};

}  // namespace pelor::test
