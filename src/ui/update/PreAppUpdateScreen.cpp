/*
 * Shows the splash pictures, messages and progress while the updater runs. The updater's calls end
 * in showMessage or showProgress, which make their widgets on first use, while SplashChain hands
 * over the pictures and reports its end. Layers are kept by order: background, current splash,
 * then everything else. Each change of size or content leads back to layOut or layOutStatus, which
 * compute positions from width_ and height_.
 */
#include "ui/update/PreAppUpdateScreen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/storage/update/AssetsLang.h"
#include "engine/base/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/text/TextField.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Folders.h"
#include "ui/update/LoadingMc.h"
#include "ui/update/Pictures.h"
#include "ui/update/ProgressBar.h"
#include "ui/update/SplashChain.h"

namespace pelor::ui::update {
namespace {

constexpr double kMargin = 6;
constexpr double kMessageHeight = 30;

Ref<TextField> makeMessageLine() {
  const auto line = make<TextField>(
      "", TextFormat{.size = 20, .color = 0xff3820, .bold = true, .letterSpacing = 1});
  line->setFilters({{.color = 0x140000, .blur = 2, .strength = 6, .quality = 2}});
  line->setTouchable(false);
  return line;
}

/// Rounded up to one decimal place.
double toMegabytes(std::uint32_t bytes) {
  // Rounding up keeps a small download from reading as 0: 1 byte gives 0.1, and 1.5 MB exactly
  // stays 1.5.
  return std::ceil(bytes / 1024.0 / 1024.0 * 10) / 10;
}

}  // namespace

void PreAppUpdateScreen::onCreate() {
  Sprite::onCreate();
  // Made first, because layOut sizes it and showSplash uses its index to place the pictures.
  background_ = add<Quad>(width_, height_, kBlack);
  splashChain_ =
      make<SplashChain>(Callback<void(const Ref<Texture>&)>(this, &PreAppUpdateScreen::showSplash),
                        Callback<void()>(this, [this] { dispatch(Event::Complete); }));
  layOut();
}

void PreAppUpdateScreen::onDispose() {
  // Ends the chain first, while the screen that its callbacks point to is still whole.
  splashChain_->dispose();
  sendMsgFun.reset();
  Sprite::onDispose();
}

void PreAppUpdateScreen::startLoader() {
  splashChain_->start();
}

bool PreAppUpdateScreen::isComplete() const {
  return splashChain_->hasEnded();
}

void PreAppUpdateScreen::setWidth(double width) {
  width_ = width;
  layOut();
}

void PreAppUpdateScreen::setHeight(double height) {
  height_ = height;
  layOut();
}

std::string PreAppUpdateScreen::message() const {
  return messageLine_ ? messageLine_->text() : "";
}

void PreAppUpdateScreen::confirmAppUpdate(bool /*forced*/, Answer answer) {
  answer(true);
}

void PreAppUpdateScreen::confirmResUpdate(std::int32_t /*fileCount*/, std::uint32_t /*byteCount*/,
                                          Answer answer) {
  answer(true);
}

void PreAppUpdateScreen::confirmAppUpdateRestart(Answer answer) {
  answer(true);
}

void PreAppUpdateScreen::forceAppstoreUpdate(const std::string& link) {
  // Stored on every call, while the button is requested only once. openStorePage reads the link at
  // the tap, so the latest one counts.
  storeLink_ = link;
  if (std::exchange(storeButtonRequested_, true)) return;
  loadPicture(Folders::current().install() / "UpdateDialog.png",
              {this, &PreAppUpdateScreen::showStoreButton});
}

void PreAppUpdateScreen::beginResUpdate(std::uint32_t /*fileCount*/, std::uint32_t byteCount,
                                        Answer /*answer*/) {
  // Kept for showResUpdateProgress, which is told only the bytes done. Until this call the total
  // there is 0.
  totalBytes_ = byteCount;
}

void PreAppUpdateScreen::showResUpdateProgress(const std::string& text, std::uint32_t /*filesDone*/,
                                               std::uint32_t bytesDone) {
  const double done = toMegabytes(bytesDone);
  const double total = toMegabytes(totalBytes_);
  showProgress(text + "  (" + formatNumber(done) + "M/" + formatNumber(total) + "M)", done, total);
}

void PreAppUpdateScreen::updateFileProgress(const std::string& text, double done, double total) {
  showProgress(text, done, total);
}

void PreAppUpdateScreen::updateDownloadProgress(const std::string& text, double done,
                                                double total) {
  showProgress(text, done, total);
}

void PreAppUpdateScreen::showSplash(const Ref<Texture>& picture) {
  // Only one splash is kept at a time; the previous one goes before its successor is made.
  disposeAndReset(splash_);
  splash_ = make<Image>(picture);
  splash_->centerPivot();
  // Splash pictures are drawn for a screen that is held upright.
  splash_->setRotation(-std::numbers::pi / 2);
  // Directly above the background, so a new picture doesn't cover the messages, bar or buttons
  // that are already there.
  addChildAt(splash_, childIndex(background_) + 1);

  // Made with the first splash and kept for the later ones. layOutSplash uses both without a test,
  // so they must exist before layOut runs with a splash.
  if (!loadingAnimation_) {
    loadingAnimation_ = add<LoadingMc>({.scale = 0.6});
    // Every channel but "de" gets the "fr" picture.
    supportButton_ = addButton(shippedPicture(channel_ == "de" ? "SendmsgBtn_de" : "SendmsgBtn_fr"),
                               {this, [this] { sendMsgFun(); }});
  }
  layOut();
}

void PreAppUpdateScreen::showStoreButton(const Ref<Texture>& picture) {
  // Without a picture there is no button, and layOut skips it.
  if (!picture) return;
  storeButton_ = addButton(picture, {this, &PreAppUpdateScreen::openStorePage});
  storeButton_->centerPivot();
  layOut();
}

// The game's texts and its pop-ups come after the update, so the word goes on the screen's own
// line.
void PreAppUpdateScreen::openStorePage() {
  const Callback<void()> notOpened{this, [this] { showMessage(AssetsLang::BrowserNotOpened()); }};
  // Failure can show up in two ways, as a false return or later through the callback; both lead to
  // the same message.
  if (!Application::current().openInBrowser(storeLink_, notOpened)) notOpened();
}

void PreAppUpdateScreen::keepCornersClear(double width) {
  cornerWidth_ = width;
  // Only the message depends on the corner width, so the splash is left alone.
  layOutStatus();
}

void PreAppUpdateScreen::showMessage(const std::string& text) {
  // An empty text removes the line, and message() then returns an empty string.
  if (text.empty()) return disposeAndReset(messageLine_);
  if (!messageLine_) messageLine_ = addChild({}, makeMessageLine());
  messageLine_->setText(text);
  layOutStatus();
}

void PreAppUpdateScreen::showProgress(const std::string& text, double done, double total) {
  if (!progressBar_) progressBar_ = add<ProgressBar>();
  progressBar_->setMax(total);
  progressBar_->setCurrent(done);
  showMessage(text);
  // Needed although showMessage lays out too: with an empty text it returns early, and a new bar
  // would stay unplaced.
  layOutStatus();
}

Ref<Image> PreAppUpdateScreen::addButton(const Ref<Texture>& picture, Callback<void()> tapped) {
  const auto button = add<Image>(picture);
  button->on(Event::Touch, this, [tapped](TouchEvent& event) {
    const Touch& touch = event.touch();
    // A tap counts when the finger is lifted inside the picture; sliding off before lifting
    // cancels it.
    if (touch.phase == TouchPhase::Ended && touch.isInside(touch.target)) tapped();
  });
  return button;
}

void PreAppUpdateScreen::layOut() {
  // Cuts off what a splash scaled to cover the screen leaves over its edges.
  setClipRect(Rect{0, 0, width_, height_});
  background_->setSize(width_, height_);
  if (splash_) layOutSplash();
  layOutStatus();
  if (storeButton_) {
    storeButton_->setPosition(width_ / 2, height_ / 2);
    addChild(storeButton_);
  }
}

void PreAppUpdateScreen::layOutSplash() {
  const Rect upright = splash_->localBounds();
  // The picture lies on its side, so its width spans the screen's height. The larger ratio covers
  // the whole area: for 320 × 480 on 800 × 450 the ratios are 1.41 and 1.67, and 1.67 fills the
  // width while about 42 units stick out above and below.
  splash_->setScale(std::max(height_ / upright.width, width_ / upright.height));
  splash_->setPosition(width_ / 2, height_ / 2);
  loadingAnimation_->setPosition(width_ / 2, height_ * 3 / 4);
  supportButton_->setPosition(kMargin, height_ - kMessageHeight - supportButton_->height());
}

void PreAppUpdateScreen::layOutStatus() {
  if (messageLine_) {
    // The longer messages are wider than the room between the corners, and shrink to fit.
    const Rect text = messageLine_->localBounds();
    // Both sides give up the same width, which keeps the line centred. With corners of 100 on a
    // width of 800 the room is 600, so a message 750 wide is scaled by 0.8. Shorter ones keep
    // their size, as the scale stops at 1.
    const double room = width_ - 2 * std::max(kMargin, cornerWidth_);
    messageLine_->setScale(std::min(1.0, room / text.width));
    messageLine_->centerPivot();
    messageLine_->setPosition(width_ / 2, height_ - kMessageHeight / 2);
  }
  if (progressBar_) {
    // The bar's lower edge rests on the message band, at 420 for a height of 450.
    progressBar_->setPosition((width_ - progressBar_->width()) / 2,
                              height_ - kMessageHeight - progressBar_->height());
  }
}

}  // namespace pelor::ui::update
