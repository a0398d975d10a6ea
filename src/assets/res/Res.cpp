/*
 * Gives the client pictures, clips and sounds by name, over one session that lasts from `init` to
 * `shutDown`. The picture getters return a placeholder at once and start a loading group, whose
 * callback later fills that same object, so callers can place it on the stage without waiting.
 * Sounds go through a throttle for each name. Everything but `init` and `shutDown` throws when
 * there is no session.
 */
#include "assets/res/Res.h"

#include <cstddef>
#include <unordered_map>

#include "assets/res/BackgroundMusic.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/ResManager.h"
#include "assets/res/ResParsers.h"
#include "assets/res/Sound.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/base/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/render/PixelTexture.h"
#include "engine/runtime/Clock.h"

namespace pelor::Res {
namespace {

constexpr int kPlaceholderSide = 4;
constexpr std::int64_t kSoundThrottleMillis = 100;
// Each group made here loads a single item, so its key only has to be present.
constexpr const char* kOnlyKey = "_";
/// The memory budget of the game's textures: the hall and the largest window within it, with the
/// art of the windows closed last let go of sooner where it would pass it.
constexpr std::size_t kTextureBudgetBytes = std::size_t{64} << 20;

/// All that lives from `init` to `shutDown`.
struct Session {
  Ref<ResManager> manager;
  Ref<Texture> placeholder;
  Ref<BackgroundMusic> music;
  // When each sound last played, by name, in milliseconds since the start.
  std::unordered_map<std::string, std::int64_t> lastPlayed;
};

/// Never destroyed at exit, when the loop that its timers need may be gone.
Session* current = nullptr;

Session& session() {
  if (!current) throw Error("Res is used before Res::init");
  return *current;
}

/// A scale other than 1 was meant as a size, which the picture takes on.
void fillImage(Image& placeholder, const Ref<Texture>& texture) {
  // The scales are read before the texture changes the size they belong to. A placeholder 4 wide
  // that a caller set to a width of 100 has a scale of 25, so the loaded picture gets 4 * 25 = 100
  // again. With a scale of 1 it keeps its own size.
  const double scaleX = placeholder.scaleX();
  const double scaleY = placeholder.scaleY();
  placeholder.setTexture(texture);
  placeholder.readjustSize();
  if (scaleX != 1) placeholder.setWidth(kPlaceholderSide * scaleX);
  if (scaleY != 1) placeholder.setHeight(kPlaceholderSide * scaleY);
}

Ref<Image> getLoadedImage(const std::string& name, decltype(&ResLoadingGroup::loadImage) load) {
  auto image = make<Image>(session().placeholder);
  // The callback is bound to the image and holds only a raw pointer to it, so loading does not
  // keep alive a picture that its user has dropped.
  const auto fill = [target = image.get()](const Ref<Image>& loaded) {
    fillImage(*target, loaded->texture());
  };
  const auto group = createGroup();
  (*group.*load)(name, kOnlyKey, {image, fill});
  group->start();
  return image;
}

/// Loads a pack and, if the placeholder is still there, has `fill` pass it what `create` makes of
/// the symbol.
template <class Shown, class Fill>
Ref<Shown> fillFromPack(Ref<Shown> placeholder, const std::string& resName,
                        const std::string& symbolName,
                        Ref<Shown> (AnimationPack::*create)(const std::string&), Fill fill) {
  // The names are captured as copies, since the load can end after the caller's strings are gone.
  // `placeholder` itself is not captured, only its address.
  const auto onPack = [=, target = placeholder.get()](const Ref<AnimationPack>& pack) {
    if (const Ref<Shown> symbol = (*pack.*create)(symbolName)) {
      fill(*target, *symbol);
    } else {
      // The placeholder then stays as it is: the caller has already been given it and learns
      // nothing of the failure.
      traceFault("The pack \"{}\" has no {} \"{}\"", resName, typeName(typeid(Shown)), symbolName);
    }
  };
  const auto group = createGroup();
  group->loadAnimPack(resName, kOnlyKey, {placeholder, onPack});
  group->start();
  return placeholder;
}

}  // namespace

void init(Ref<IResStorageProvider> storageProvider) {
  // A second `init` ends the earlier session first, so its music, cache and sound times do not
  // carry over.
  shutDown();
  const auto manager = make<ResManager>(std::move(storageProvider));
  registerResTypes(*manager);
  manager->keepTexturesWithin(kTextureBudgetBytes);
  const Bitmap transparent(kPlaceholderSide, kPlaceholderSide);
  current = new Session{manager,
                        make<PixelTexture>(transparent, AlphaMode::Premultiplied),
                        make<BackgroundMusic>(),
                        {}};
}

void shutDown() {
  // `current` is cleared before anything is disposed, so a call into `Res` from a disposal throws
  // instead of reaching a session that is half gone. Without a session this does nothing, which
  // `init` relies on.
  const std::unique_ptr<Session> ended(std::exchange(current, nullptr));
  if (!ended) return;
  ended->music->dispose();
  ended->manager->dispose();
}

const Ref<IResStorageProvider>& getStorageProvider() {
  return session().manager->storage();
}

std::optional<std::string> convertPath(const std::string& name) {
  return session().manager->convertPath(name);
}

void reportBrokenData(const std::string& name) {
  session().manager->reportBroken(RES_DATA_INPUT, name);
}

Ref<ResLoadingGroup> createGroup() {
  return make<ResLoadingGroup>(session().manager);
}

Ref<Image> getImage(const std::string& name) {
  return getLoadedImage(name, &ResLoadingGroup::loadImage);
}

Ref<Image> getATFImage(const std::string& name) {
  return getLoadedImage(name, &ResLoadingGroup::loadATF);
}

Ref<Image> getPackImage(const std::string& resName, const std::string& symbolName) {
  return fillFromPack(make<Image>(session().placeholder), resName, symbolName,
                      &AnimationPack::tryCreateImage,
                      [](Image& image, Image& symbol) { fillImage(image, symbol.texture()); });
}

Ref<Scale9Image> getScale9Image(const std::string& resName, const std::string& symbolName) {
  const auto placeholder = make<Scale9Image>(
      Scale9Textures{session().placeholder, {0, 0, kPlaceholderSide, kPlaceholderSide}});
  // Set on the placeholder itself, so it still holds after the textures arrive.
  placeholder->setTouchable(false);
  return fillFromPack(
      placeholder, resName, symbolName, &AnimationPack::tryCreateScale9Image,
      [](Scale9Image& image, Scale9Image& symbol) { image.setTextures(symbol.textures()); });
}

Ref<MovieClip> getMovieClip(const std::string& resName, const std::string& symbolName) {
  // The clip starts empty and takes over the symbol's content, so the reference the caller holds
  // stays the one shown.
  return fillFromPack(make<MovieClip>(), resName, symbolName, &AnimationPack::createAnimation,
                      [](MovieClip& clip, MovieClip& symbol) { clip.copyFrom(symbol); });
}

Ref<Sound> playSound(const std::string& name, int repeatTimes) {
  const std::int64_t now = millisSinceStart();
  const auto [last, isFirst] = session().lastPlayed.try_emplace(name, now);
  // A sound played at 1000 is refused at 1050 and plays again from 1100. A refusal returns null,
  // which callers must expect, and leaves the time as it was, so a steady stream of requests still
  // plays about every 100 ms.
  if (!isFirst && last->second + kSoundThrottleMillis > now) return nullptr;
  last->second = now;
  return Sound::loadAndPlay(name, repeatTimes);
}

bool isLoading() {
  return session().manager->isLoading();
}

void collectGarbage() {
  session().manager->collectGarbage();
}

void keepTexturesWithin(std::size_t bytes) {
  // Replaces the budget of 64 MiB that `init` sets; a later `init` sets that one again.
  session().manager->keepTexturesWithin(bytes);
}

}  // namespace pelor::Res
