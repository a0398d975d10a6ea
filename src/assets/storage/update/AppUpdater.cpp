/*
 * Runs two jobs side by side: one streams the package into a file and then fetches its signature,
 * the other copies pool files one by one. Each sets its own flag when done, and completeIfReady
 * lets only the later one go on to the question on the screen. After that the package is checked
 * in the background and either handed to the installer or deleted. A failure on the download side
 * leads to retryDownload, which starts again with the whole package.
 */
#include "assets/storage/update/AppUpdater.h"

#include "assets/storage/server/ContentServer.h"
#include "assets/storage/server/VersionFile.h"
#include "assets/storage/update/AssetsLang.h"
#include "assets/storage/update/IUpdaterUI.h"
#include "assets/storage/update/PackageSignature.h"
#include "assets/storage/update/Retry.h"
#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Folders.h"
#include "engine/runtime/Http.h"

namespace pelor {
namespace {

// Bounds the signature, which is held in memory, while the package goes to its file piece by
// piece.
constexpr std::uint64_t kMaxSignatureSize = 4096;

// The writer, the signature check, the installer and the deletion after a refusal must all mean
// the same file, so they all take its path from here.
std::filesystem::path packageFile() {
  return Folders::current().cache() / "appupdate" / "kavr_update.apk";
}

}  // namespace

AppUpdater::AppUpdater(Ref<IUpdaterUI> ui, PackageInstallCallback install)
    : ui_(std::move(ui)), install_(std::move(install)) {}

// Defined here because the header only declares FileWriter, and destroying the unique_ptr needs
// the complete type.
AppUpdater::~AppUpdater() = default;

void AppUpdater::onDispose() {
  disposeAndReset(transfer_);
  package_.reset();
  Object::onDispose();
}

void AppUpdater::startUpdate(const std::string& url) {
  ui_->updateProgressText(AssetsLang::StartDownFill());
  // Must be set before download, which reads it now and again on each retry.
  url_ = url;
  download();
  startPoolCopy();
}

// Runs a file operation and turns an Error into a retry. After false, the transfer and the writer
// are gone, so the caller must stop at once.
template <class Action>
bool AppUpdater::writeOrRetry(Action action) {
  try {
    action();
    return true;
  } catch (const Error& error) {
    retryDownload(error.what());
    return false;
  }
}

void AppUpdater::download() {
  transfer_ = HttpTransfer::stream({.url = url_, .form = {}},
                                   {.opened = {this, &AppUpdater::onOpened},
                                    .received = {this, &AppUpdater::onReceived},
                                    .finished = {this, &AppUpdater::onFinished}});
}

void AppUpdater::onOpened() {
  ui_->updateProgressText(AssetsLang::DownNewVersion());
  writeOrRetry([&] { package_ = std::make_unique<FileWriter>(packageFile()); });
}

void AppUpdater::onReceived(ByteView piece, HttpProgress progress) {
  if (!writeOrRetry([&] { package_->write(piece); })) return;
  ui_->updateDownloadProgress(
      fmt::format("{}{}/{}", AssetsLang::NewVersion(), progress.loaded, progress.total),
      static_cast<double>(progress.loaded), static_cast<double>(progress.total));
}

void AppUpdater::onFinished(const HttpResponse& response) {
  if (!response.ok()) return retryDownload(response.error);
  // The signature is asked for only once the package is committed, so a later check finds the
  // finished file.
  if (!writeOrRetry([&] { package_->commit(); })) return;
  package_.reset();
  // For a package at "a/b.apk" this fetches "a/b.apk.sig".
  transfer_ =
      HttpTransfer::fetch({.url = url_ + ".sig", .form = {}, .maxBodySize = kMaxSignatureSize},
                          {this, &AppUpdater::onSignature});
}

void AppUpdater::onSignature(HttpResponse response) {
  // A server that answers without a signature has none, and asking again would not help.
  constexpr int kNotFound = 404;
  // Any other failure repeats the package download too, since retryDownload knows no smaller step.
  // With a 404 the body that came is kept, and the decision is left to verifyAndInstall.
  if (!response.ok() && response.status != kNotFound) return retryDownload(response.error);
  signature_ = std::move(response.body);
  ui_->updateDownloadProgress(AssetsLang::DownComplete(), -1, -1);
  ui_->updateProgressText(AssetsLang::Installation());
  downloadCompleted_ = true;
  completeIfReady();
}

void AppUpdater::retryDownload(const std::string& reason) {
  trace("download of {} failed: {}", url_, reason);
  disposeAndReset(transfer_);
  package_.reset();
  // The count starts at 1 for the first failure and has no upper limit. The reason goes only to
  // the trace, not to the player.
  ui_->reportErrorInfo(AssetsLang::Substitute(AssetsLang::DownFillError(), ++retryCount_));
  retryTimer_.start(kUpdateRetryMillis, {this, &AppUpdater::download});
}

void AppUpdater::startPoolCopy() {
  ui_->updateProgressText(AssetsLang::StatisticsFill());
  const Folders& folders = Folders::current();
  for (const auto& digitFolder : listFolder(folders.install() / "pool")) {
    // Pool files lie one level down, in subfolders. Plain files directly in "pool" are passed
    // over.
    if (fileExists(digitFolder)) continue;
    for (const auto& file : listFolder(digitFolder)) {
      const auto copy = folders.storage() / "pool" / digitFolder.filename() / file.filename();
      // A file that storage already has is kept and not counted in the total.
      if (!fileExists(copy)) copyQueue_.push_back({.srcFile = file, .dstFile = copy});
    }
  }
  // Fixed before the first copy, because copyNext shrinks the queue and measures its progress
  // against this number.
  filesToCopy_ = copyQueue_.size();
  ui_->updateProgressText(AssetsLang::OptimizationFill() + std::to_string(filesToCopy_));
  copyNext();
}

void AppUpdater::copyNext() {
  // Also reached at once when there was nothing to copy.
  if (copyQueue_.empty()) {
    copyCompleted_ = true;
    return completeIfReady();
  }
  // Moved out before pop_back destroys the element.
  const CopyTaskItem task = std::move(copyQueue_.back());
  copyQueue_.pop_back();
  ui_->updateFileProgress(AssetsLang::Optimizationing() + task.srcFile.filename().string(),
                          static_cast<double>(filesToCopy_ - copyQueue_.size()),
                          static_cast<double>(filesToCopy_));
  // A failed copy is reported and left out, so it cannot hold up the installation.
  const auto skip = [this] {
    ui_->reportErrorInfo(AssetsLang::Error2());
    copyNext();
  };
  copyFileAsync(task.srcFile, task.dstFile, {this, &AppUpdater::copyNext}, {this, skip});
}

void AppUpdater::completeIfReady() {
  // Each job calls this once when it succeeds, so the question is asked once, whichever ends last.
  if (!downloadCompleted_ || !copyCompleted_) return;
  ui_->confirmAppUpdateRestart({this, &AppUpdater::verifyAndInstall});
}

void AppUpdater::verifyAndInstall() {
  // These handlers run after this function has returned, so they capture each other by value.
  const auto refuse = [this](const std::string& reason, const std::string& shown) {
    traceFault("The new package is refused: {}", reason);
    deletePathAsync(packageFile());
    ui_->reportErrorInfo(shown);
  };
  const auto install = [this, refuse](const std::string& version) {
    const std::string& running = getCurrentApplicationVersion();
    // The version comes from the signature check, not from the server's version file. An equal one
    // is refused too: 10203 against 10203 does not pass.
    if (VersionStringToSVNRevision(version) <= VersionStringToSVNRevision(running)) {
      return refuse(fmt::format("its version {} is not newer than {}", version, running),
                    "The new version is older than this one, and was not installed.");
    }
    install_(packageFile().string());
  };
  const auto refuseUnsigned = [refuse](const std::string& reason) {
    refuse(reason, "The new version is not properly signed, and was not installed.");
  };
  runInBackground<std::string>(
      [package = packageFile(), signature = signature_,
       key = Folders::current().install() / "package-key.pem"] {
        return verifyPackageSignature(package, signature, key);
      },
      {this, install}, {this, refuseUnsigned});
}

}  // namespace pelor
