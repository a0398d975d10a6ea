#pragma once

#include <string>
#include <vector>

#include "assets/storage/provider/IResStorageProvider.h"

namespace pelor::test {

/// A back end that passes everything to another, except the assets whose names begin with one of
/// its prefixes: those it has not, as if the content lacked them. For the screens that must do
/// without their art:
///
///     Res::init(make<RefusingStorage>(Res::getStorageProvider(), {"ui/turntable"}));
class RefusingStorage : public IResStorageProvider {
 public:
  RefusingStorage(Ref<IResStorageProvider> inner, std::vector<std::string> refused)
      : inner_(std::move(inner)), refused_(std::move(refused)) {}

  std::optional<std::string> convertPath(const std::string& name, RawResType rawType) override;
  void asyncGetResData(const std::string& path, DataCallback callback, RawResType rawType) override;
  void reportBrokenData(const std::string& path) override { inner_->reportBrokenData(path); }
  void registerAutoReloadTexture(const Ref<IAutoReloadTexture>& texture) override {
    inner_->registerAutoReloadTexture(texture);
  }
  bool supportsIndex() const override { return inner_->supportsIndex(); }
  bool resExists(const std::string& name) const override;

 private:
  bool refuses(const std::string& name) const;

  Ref<IResStorageProvider> inner_;
  std::vector<std::string> refused_;
};

}  // namespace pelor::test
