#pragma once

#include <cstdint>
#include <string>

#include "assets/storage/update/IUpdaterUI.h"
#include "engine/display/Sprite.h"

namespace pelor {
class Image;
class Quad;
class TextField;
class Texture;
}  // namespace pelor

namespace pelor::ui::update {

class LoadingMc;
class ProgressBar;
class SplashChain;

/// The first thing that the player sees: splash pictures, and the progress of the update. It covers
/// whatever lies below it, also for touches. It asks nothing: each confirmation is answered yes at
/// once. Dispatches `Event::Complete` when the last splash picture has had its time.
class PreAppUpdateScreen : public Sprite, public IUpdaterUI {
 public:
  /// The channel chooses the wording of the support button.
  explicit PreAppUpdateScreen(std::string channel) : channel_(std::move(channel)) {}

  /// Called when the player taps the support button.
  Callback<void()> sendMsgFun;

  /// Starts the splash pictures. Later calls do nothing.
  void startLoader();

  /// The area to fill, 800 × 450 at first. Setting it lays the screen out, and never scales it.
  double width() const override { return width_; }
  double height() const override { return height_; }
  void setWidth(double width) override;
  void setHeight(double height) override;

  /// The text of the message line.
  std::string message() const;
  /// The message line keeps clear of this much of both bottom corners, where the application puts
  /// its version label: a longer message shrinks further.
  void keepCornersClear(double width);

  void reportErrorInfo(const std::string& text) override { showMessage(text); }
  void updateProgressText(const std::string& text) override { showMessage(text); }
  void confirmAppUpdate(bool forced, Answer answer) override;
  void confirmResUpdate(std::int32_t fileCount, std::uint32_t byteCount, Answer answer) override;
  void confirmAppUpdateRestart(Answer answer) override;
  void forceAppstoreUpdate(const std::string& link) override;
  void beginResUpdate(std::uint32_t fileCount, std::uint32_t byteCount, Answer answer) override;
  void showResUpdateProgress(const std::string& text, std::uint32_t filesDone,
                             std::uint32_t bytesDone) override;
  void updateFileProgress(const std::string& text, double done, double total) override;
  void updateDownloadProgress(const std::string& text, double done, double total) override;
  bool isComplete() const override;

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void showSplash(const Ref<Texture>& picture);
  void showStoreButton(const Ref<Texture>& picture);
  /// Opens the store link; when no browser opens it, the message line says so.
  void openStorePage();
  void showMessage(const std::string& text);
  void showProgress(const std::string& text, double done, double total);
  Ref<Image> addButton(const Ref<Texture>& picture, Callback<void()> tapped);
  void layOut();
  void layOutSplash();
  void layOutStatus();

  std::string channel_;
  double width_ = 800;
  double height_ = 450;
  double cornerWidth_ = 0;
  std::uint32_t totalBytes_ = 0;
  std::string storeLink_;
  bool storeButtonRequested_ = false;

  Ref<SplashChain> splashChain_;
  Ref<Quad> background_;
  // These are made when they are first needed.
  Ref<Image> splash_;
  Ref<LoadingMc> loadingAnimation_;
  Ref<Image> supportButton_;
  Ref<Image> storeButton_;
  Ref<TextField> messageLine_;
  Ref<ProgressBar> progressBar_;
};

}  // namespace pelor::ui::update
