/*
 * Works through a queue of four paths: loadNext requests the front one, and onLoaded removes it,
 * then shows the picture and starts the timer, or goes on at once without a picture. The chain
 * ends when the timer after the last shown picture finds the queue empty.
 */
#include "ui/update/SplashChain.h"

#include "engine/runtime/Folders.h"
#include "ui/update/Pictures.h"

namespace pelor::ui::update {
namespace {

constexpr std::int64_t kDisplayMillis = 2000;

std::filesystem::path downloadedLogo() {
  return Folders::current().storage() / "logo.png";
}

}  // namespace

SplashChain::SplashChain(Callback<void(const Ref<Texture>&)> show, Callback<void()> ended)
    : show_(std::move(show)), ended_(std::move(ended)) {}

void SplashChain::start() {
  if (std::exchange(hasStarted_, true)) return;
  const std::filesystem::path& install = Folders::current().install();
  files_ = {install / "clogo.atf", install / "Default-568h@2x.png", downloadedLogo(),
            install / "logo.png"};
  loadNext();
}

void SplashChain::loadNext() {
  if (files_.empty()) {
    hasEnded_ = true;
    return ended_();
  }
  loadPicture(files_.front(), {this, &SplashChain::onLoaded});
}

void SplashChain::onLoaded(const Ref<Texture>& picture) {
  // Read before the pop, while the front still names this picture. Once the downloaded logo has
  // loaded, the shipped one behind it is dropped too.
  const bool replacesShippedLogo = picture && files_.front() == downloadedLogo();
  files_.pop_front();
  if (replacesShippedLogo) files_.pop_front();
  if (!picture) return loadNext();
  displayTimer_.start(kDisplayMillis, {this, &SplashChain::loadNext});
  show_(picture);
}

}  // namespace pelor::ui::update
