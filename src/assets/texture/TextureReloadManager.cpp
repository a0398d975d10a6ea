/*
 * Keeps weak references to textures and, at each ContextCreated event of the stage, reads the file
 * of each one that has a URL and needs it, and hands it the bytes.
 */
#include "assets/texture/TextureReloadManager.h"

#include "assets/storage/provider/SharedBytes.h"
#include "engine/base/Trace.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Files.h"

namespace pelor {

void TextureReloadManager::addTexture(const Ref<IAutoReloadTexture>& texture) {
  std::erase_if(textures_, [](const auto& known) { return known.expired(); });
  textures_.emplace_back(texture);
  if (Stage::hasCurrent()) {
    Stage::current().on(Stage::ContextCreated, this, &TextureReloadManager::reloadTextures);
  }
}

void TextureReloadManager::reloadTextures() {
  // A copy is walked, since a reload that adds a texture would change the list under the loop.
  for (const auto& known : std::vector(textures_)) {
    const auto texture = known.lock();
    if (!texture || texture->url().empty() || !texture->needsReload()) continue;
    trace("reload:{}", texture->url());
    guarded("reloading a texture",
            [&] { texture->reloadFromData(make<SharedBytes>(readFile(texture->url()))); });
  }
}

}  // namespace pelor
