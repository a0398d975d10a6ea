#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/storage/provider/IResStorageProvider.h"
#include "assets/storage/server/ContentServer.h"

namespace pelor {

class AssetsIndex;
class IUpdaterUI;
class PoolDownloader;
class PoolReader;
class TextureReloadManager;
class UpdateCheck;

/// The storage that the game runs on: the pool files of the resource version that the content
/// server names. Set it up, call `detectUpdate`, and use it as a back end once that has answered.
/// See docs/updates.md.
class MobileVersionedStorageProvider : public IResStorageProvider {
 public:
  using ReadyCallback = Callback<void(const Ref<IResStorageProvider>& storage, bool succeeded)>;

  ~MobileVersionedStorageProvider() override;

  /// The edition whose content to take in place of the build's own. Set it before `detectUpdate`.
  std::optional<SwitchUpdateInfo> languageInfo;

  /// The screen is held until the storage is ready.
  void setui(Ref<IUpdaterUI> ui) { ui_ = std::move(ui); }
  /// Needed only by a build whose settings name an `UPDATE_PACKAGE`.
  void setPackageInstaller(Callback<void(const std::string& path)> install);

  /// Reads "settings.txt" and brings the device up to date. `ready` is called once, with true, on a
  /// later turn. If the application itself must be updated, or something is wrong that trying again
  /// can't mend, the screen says so and `ready` is never called. It is called with false when the
  /// edition of `languageInfo` has nothing for this application on the server (no version file
  /// there, or none that names this version): then start again without that edition.
  void detectUpdate(ReadyCallback ready);

  /// A value of "settings.txt", from `detectUpdate` on.
  std::optional<std::string> getConfigValue(std::string_view key) const;
  /// The editions to which the player may switch. Nothing until the version file has named them.
  const std::optional<std::vector<SwitchUpdateInfo>>& switchArea() const { return switchArea_; }

  // These three throw before the index is loaded.
  std::optional<std::string> convertPath(const std::string& name, RawResType rawType) override;
  bool resExists(const std::string& name) const override;
  void asyncGetResData(const std::string& path, DataCallback callback, RawResType rawType) override;

  /// The pool file is deleted and fetched again at the next request.
  void reportBrokenData(const std::string& path) override;
  void registerAutoReloadTexture(const Ref<IAutoReloadTexture>& texture) override;
  bool supportsIndex() const override { return true; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  bool readSettings();
  void onReady();

  Ref<IUpdaterUI> ui_;
  Callback<void(const std::string&)> install_;
  ReadyCallback ready_;
  SettingsFile settings_;
  std::optional<std::vector<SwitchUpdateInfo>> switchArea_;
  Ref<AssetsIndex> assetsIndex_;
  Ref<PoolDownloader> downloader_;
  Ref<UpdateCheck> check_;
  Ref<PoolReader> reader_;
  Ref<TextureReloadManager> reloadManager_;
};

}  // namespace pelor
