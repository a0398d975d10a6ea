#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/storage/update/IAppUpdater.h"
#include "engine/base/Bytes.h"
#include "engine/base/Callback.h"
#include "engine/runtime/Timer.h"

namespace pelor {

class FileWriter;
class HttpTransfer;
class IUpdaterUI;
struct HttpProgress;
struct HttpResponse;

/// Hands a package file to the system's installer.
using PackageInstallCallback = Callback<void(const std::string& path)>;

/// Downloads a new package of the application, trying until it has it. Meanwhile it copies the pool
/// files that came with the old package into the storage folder, so that they outlast it.
///
/// The package is installed only if the file beside it on the server, its address plus ".sig",
/// signs it and its version by the key "package-key.pem" of the install folder, and that version is
/// newer than the one running (see `verifyPackageSignature`). A refusal is traced as a fault, and
/// shown.
class AppUpdater : public Object, public IAppUpdater {
 public:
  AppUpdater(Ref<IUpdaterUI> ui, PackageInstallCallback install);
  ~AppUpdater() override;

  /// The package is the same for all channels.
  void channel(const std::string& /*value*/) override {}
  void startUpdate(const std::string& url) override;

 protected:
  void onDispose() override;

 private:
  struct CopyTaskItem {
    std::filesystem::path srcFile;
    std::filesystem::path dstFile;
  };

  void download();
  void onOpened();
  void onReceived(ByteView piece, HttpProgress progress);
  void onFinished(const HttpResponse& response);
  void onSignature(HttpResponse response);
  void retryDownload(const std::string& reason);
  template <class Action>
  bool writeOrRetry(Action action);

  void startPoolCopy();
  void copyNext();

  void completeIfReady();
  void verifyAndInstall();

  Ref<IUpdaterUI> ui_;
  PackageInstallCallback install_;

  std::string url_;
  Ref<HttpTransfer> transfer_;
  std::unique_ptr<FileWriter> package_;
  Bytes signature_;
  Timer retryTimer_;
  int retryCount_ = 0;
  bool downloadCompleted_ = false;

  std::vector<CopyTaskItem> copyQueue_;
  std::size_t filesToCopy_ = 0;
  bool copyCompleted_ = false;
};

}  // namespace pelor
