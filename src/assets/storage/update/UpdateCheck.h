#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/storage/server/ContentServer.h"
#include "assets/storage/update/AppUpdater.h"
#include "engine/base/Callback.h"
#include "engine/runtime/Timer.h"

namespace pelor {

class AssetsIndex;
class IUpdaterUI;
class PoolDownloader;
class ResStorageUpdater;
struct HttpResponse;

/// Fetches the version file, trying until it has it, and does what it asks for: an update of the
/// application, an update of the resources, or nothing. It runs once. The version file of an
/// edition that the player chose is not waited for once its server has answered that there is
/// none.
class UpdateCheck : public Object {
 public:
  struct Options {
    Ref<IUpdaterUI> ui;
    Ref<PoolDownloader> downloader;
    /// The channel of the edition that the player chose, if any.
    std::optional<std::string> channel;
    /// The package on the content server, for a build that doesn't come from a store.
    std::optional<std::string> packageName;
    PackageInstallCallback install;
  };

  struct Handlers {
    Callback<void(const VersionInfo&)> versionChosen;
    Callback<void(const Ref<AssetsIndex>&)> indexAvailable;
    /// Never called if the application must be updated, or after an error on the screen.
    Callback<void()> ready;
    /// The chosen edition has nothing for this application: no version file, or none that names
    /// this version. Then nothing else is called.
    Callback<void()> editionMissing;
  };

  UpdateCheck(Options options, Handlers handlers);

  void start();

 protected:
  void onDispose() override;

 private:
  const ContentServer& server() const;
  void fetchVersionFile();
  void onVersionFile(const HttpResponse& response);
  void apply(const VersionInfo& version);
  void onAppUpdateAnswer(bool agreed);
  void checkResources();
  bool readLocalIndex(const std::string& indexPath);
  void onResourcesUpdated(bool succeeded);

  Options options_;
  Handlers handlers_;
  std::string versionUrl_;
  std::string resVersion_;
  Timer retryTimer_;
  int retryCount_ = 0;
  Ref<ResStorageUpdater> resUpdater_;
  Ref<IAppUpdater> appUpdater_;
};

}  // namespace pelor
