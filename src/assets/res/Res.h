#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/base/Ref.h"

namespace pelor {

class Image;
class IResStorageProvider;
class MovieClip;
class ResLoadingGroup;
class Scale9Image;
class Sound;

}  // namespace pelor

/// Art, animations, sounds and data by logical path, such as "icon/sword". See docs/resources.md.
///
/// The getters return a placeholder at once and fill it in when the resource has arrived, which for
/// a cached one is before they return. A path that is empty, is "0" or contains "null" throws. A
/// path or a symbol that doesn't exist is traced as a fault, and its placeholder stays empty.
namespace pelor::Res {

/// Everything else throws until this has been called.
void init(Ref<IResStorageProvider> storageProvider);
/// Stops the music and lets go of the cache and the back end. For the end of the program or a test.
void shutDown();

const Ref<IResStorageProvider>& getStorageProvider();
std::optional<std::string> convertPath(const std::string& name);
/// Data that a caller loaded with `loadBinary` proved broken: the next load reads it afresh, from
/// another copy if the device's was damaged (`ResManager::reportBroken`).
void reportBrokenData(const std::string& name);

/// For callers that must wait for their resources.
Ref<ResLoadingGroup> createGroup();

/// The placeholder is a transparent 4 x 4. A width or height set before the load survives it; one
/// left alone becomes the picture's. A *scale* set before the load counts as a size: 2 gives 8 x 8.
Ref<Image> getImage(const std::string& name);
Ref<Image> getATFImage(const std::string& name);
Ref<Image> getPackImage(const std::string& resName, const std::string& symbolName);

/// It ignores touches, and keeps the size that the caller gives it: 4 x 4 without one.
Ref<Scale9Image> getScale9Image(const std::string& resName, const std::string& symbolName);

/// It shows its first frame until the caller adds it to a juggler.
Ref<MovieClip> getMovieClip(const std::string& resName, const std::string& symbolName);

/// Plays as soon as the data is there, whether or not the caller keeps the result. Gives nothing,
/// and plays nothing, if the same sound was started less than 100 ms ago.
Ref<Sound> playSound(const std::string& name, int repeatTimes = 0);

/// Whether something asked for is still on its way.
bool isLoading();

/// Frees what is not in use and was not asked for within the last second.
void collectGarbage();
/// The budget of the renderer's live textures, 64 MB from `init` on: where art that nothing shows
/// any more would pass it, the cache lets go of that art sooner (`ResManager::keepTexturesWithin`).
void keepTexturesWithin(std::size_t bytes);

}  // namespace pelor::Res
