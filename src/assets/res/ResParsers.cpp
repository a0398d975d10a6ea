/*
 * Defines, for each resource type, how raw data becomes a parsed object and what a requester gets
 * of it. A parser hands its object to `done`; the cache keeps that object and calls the second
 * function once per request. Pictures give each requester an `Image` of its own, while the other
 * types share the parsed object.
 */
#include "assets/res/ResParsers.h"

#include "assets/res/ParticleDefinition.h"
#include "assets/res/ResManager.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/parser/FleParser.h"
#include "assets/storage/provider/SharedBytes.h"
#include "assets/texture/AutoReloadATFTexture.h"
#include "engine/display/Image.h"

namespace pelor {
namespace {

/// Throws if an asset is asked for as something that it is not.
template <class T>
Ref<T> expect(const Ref<Object>& object, std::string_view kind) {
  // An empty reference fails the cast too, so missing data throws as well.
  auto result = refCast<T>(object);
  if (!result) throw Error("The resource is not {}", kind);
  return result;
}

Ref<SharedBytes> bytesOf(const ResData& data) {
  return expect<SharedBytes>(data.data, "a plain file");
}

// The type isn't checked here: for pictures `newImage` does that, once per request.
void takeAsDelivered(const ResData& data, IResStorageProvider&, const ParseCallback& done) {
  done(data.data);
}

/// What the index names as a picture or a sound is no data file, and fails as a broken one does.
void takeBytes(const ResData& data, IResStorageProvider&, const ParseCallback& done) {
  done(bytesOf(data));
}

// Success and failure both end in `done`, the latter with nothing, which the cache treats as a
// broken file. The lambdas copy `done`, since they may run after this has returned.
void parseAtf(const ResData& data, IResStorageProvider& storage, const ParseCallback& done) {
  AutoReloadATFTexture::fromAtfData(
      {bytesOf(data), 0, data.poolUrl, data.storageName}, storage,
      {&storage, [done](const Ref<AutoReloadATFTexture>& texture) { done(texture); }},
      {&storage, [done](const std::string&) { done(nullptr); }});
}

void parsePack(const ResData& data, IResStorageProvider& storage, const ParseCallback& done) {
  FleParser::Parse({bytesOf(data), data.poolUrl, data.storageName}, storage,
                   {&storage, [done](const Ref<AnimationPack>& pack) { done(pack); }});
}

void parseParticles(const ResData& data, IResStorageProvider&, const ParseCallback& done) {
  done(make<ParticleDefinition>(asText(bytesOf(data)->view())));
}

// Two requests for one picture give two images over one texture, so each can be placed and sized
// separately.
Ref<Object> newImage(const Ref<Object>& parsed) {
  return make<Image>(expect<Texture>(parsed, "an image"));
}

// Every requester gets the same object, so a change made through one reference shows in all.
Ref<Object> shared(const Ref<Object>& parsed) {
  return parsed;
}

}  // namespace

// The functions of a row must fit together: `newImage` throws unless the parser yields a
// `Texture`. Registering a type again replaces its row.
void registerResTypes(ResManager& manager) {
  manager.registerType(RES_IMAGE, {RAW_RES_TYPE_IMAGE, takeAsDelivered, newImage});
  manager.registerType(RES_ATF_TEXTURE, {RAW_RES_TYPE_TEXTURE, parseAtf, newImage});
  manager.registerType(RES_ANIM_PACK, {RAW_RES_TYPE_FLE, parsePack, shared});
  manager.registerType(RES_PARTICLE, {RAW_RES_TYPE_PEX, parseParticles, shared});
  manager.registerType(RES_DATA_INPUT, {RAW_RES_TYPE_BINARY, takeBytes, shared});
  manager.registerType(RES_SOUND, {RAW_RES_TYPE_MP3, takeAsDelivered, shared});
}

}  // namespace pelor
