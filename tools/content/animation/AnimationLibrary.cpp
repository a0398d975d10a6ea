/*
 * Collects what the sources put into animation packs, keyed by logical path, together with the
 * particle emitters. Pictures that name a pack as their destination go in first; then the outlines
 * are read statement by statement, and every mention of a path adds to the same PackSource. Clip
 * nesting is checked last, because a later file may still define or replace a clip that an earlier
 * one nests.
 */
#include "tools/content/animation/AnimationLibrary.h"

#include <algorithm>

#include <fmt/format.h>

#include "tools/content/animation/ClipReader.h"
#include "tools/content/source/Digest.h"
#include "tools/content/source/Words.h"

namespace pelor::content {
namespace {

// try_emplace leaves an existing pack as it is, so `where` keeps the first mention. The reference
// stays valid while other packs are added, since map nodes do not move.
PackSource& packAt(AnimationLibrary& library, const std::string& path, const Location& where) {
  return library.packs.try_emplace(path, PackSource{.where = where}).first->second;
}

void addImage(PackSource& pack, const std::string& name, const Picture& picture,
              const Location& where) {
  const auto [first, isNew] = pack.images.emplace(name, &picture);
  if (!isNew) throw alreadyDefined(name, where, first->second->where);
}

// Without `replace`, a name that is already taken is an error. With it, the old clip may exist or
// not. The returned reference holds until the next change to `pack.clips`.
Clip& startClip(PackSource& pack, Arguments& arguments) {
  const bool replaces = arguments.flag("replace");
  Clip clip{.name = arguments.word("a name"), .where = arguments.where()};
  clip.length = parseInteger(arguments.optionalWord().value_or("1"), clip.where);
  if (clip.length < 1 || clip.length > fle::kMostFrames) arguments.fail("impossible length");
  if (const Clip* first = pack.findClip(clip.name); first && !replaces) {
    throw alreadyDefined(clip.name, clip.where, first->where);
  }
  // The new clip goes to the end, so replacing one shifts the index of the clips after it.
  std::erase_if(pack.clips, [&](const Clip& other) { return other.name == clip.name; });
  return pack.clips.emplace_back(std::move(clip));
}

// Finds clips read so far, so an `extend` must come after the `clip` it adds to.
Clip& existingClip(PackSource& pack, Arguments& arguments) {
  const std::string name = arguments.word("a name");
  const auto found = std::ranges::find(pack.clips, name, &Clip::name);
  if (found == pack.clips.end()) arguments.fail(fmt::format("there is no clip '{}'", name));
  return *found;
}

// The finder is taken by value: a `pictures` line inside the body serves the rest of this body and
// not the statements after the pack.
void readPackBody(const Statement& statement, PictureFinder pictures, PackSource& pack) {
  pack.statements += statement.fullText();
  for (const Statement& line : statement.children) {
    Arguments arguments(line);
    const std::string& keyword = arguments.keyword();
    if (keyword == "pictures") {
      pictures.addSource(arguments);
    } else if (keyword == "clip") {
      readClipBody(line, pictures, startClip(pack, arguments));
    } else if (keyword == "extend") {
      readClipBody(line, pictures, existingClip(pack, arguments));
    } else if (keyword == "image") {
      const std::string name = arguments.word("a name");
      // Without a `picture` option, the image's name is also the picture's id.
      const std::string id = arguments.option("picture").value_or(name);
      addImage(pack, name, pictures.get(id, line.where), line.where);
    } else if (keyword == "scale") {
      pack.metadata.scale = arguments.number("a factor");
    } else if (!readMetadata(arguments, pack.metadata)) {
      arguments.fail(fmt::format("'{}' has no meaning in a pack", keyword));
    }
    arguments.finish();
  }
}

void readOutline(const Outline& outline, const PictureLibrary& library, AnimationLibrary& out) {
  PictureFinder pictures(library, outline.name);
  for (const Statement& statement : outline.statements) {
    Arguments arguments(statement);
    // Applies to the statements that follow in this outline, because each pack receives the finder
    // as it stands at that point.
    if (arguments.keyword() == "pictures") {
      pictures.addSource(arguments);
    } else if (arguments.keyword() == "pack") {
      PackSource& pack = packAt(out, arguments.word("a path"), statement.where);
      arguments.finish();
      pack.files.insert(outline.name);
      readPackBody(statement, pictures, pack);
    } else if (arguments.keyword() == "particles") {
      out.emitters.push_back(Emitter::read(statement, pictures));
    } else {
      arguments.fail("expected 'pack', 'particles' or 'pictures'");
    }
  }
}

// Walks depth first. `outer` is the path from the starting clip down to this one, copied for each
// call, so two layers may nest the same clip side by side. If A nests B and B nests A, the walk
// from A reaches B with the path A, B, finds A in it and throws.
void checkNesting(const PackSource& pack, const Clip& clip, std::vector<const Clip*> outer) {
  outer.push_back(&clip);
  for (const Layer& layer : clip.layers) {
    if (layer.clip.empty()) continue;
    const Clip* nested = pack.findClip(layer.clip);
    if (!nested) throw SourceError(layer.where, fmt::format("there is no clip '{}'", layer.clip));
    if (std::ranges::count(outer, nested) > 0) {
      throw SourceError(layer.where, fmt::format("the clip '{}' nests itself", layer.clip));
    }
    checkNesting(pack, *nested, outer);
  }
}

}  // namespace

const Clip* PackSource::findClip(const std::string& name) const {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

std::string PackSource::fingerprint() const {
  std::string all = statements;
  // The statements stay the same when a picture is redrawn, so the fingerprints of the pictures
  // have to go in as well. The map keeps their order steady between runs.
  for (const auto& [name, picture] : images) all += name + picture->fingerprint;
  for (const Clip& clip : clips) {
    for (const Layer& layer : clip.layers) {
      for (const auto& [frame, picture] : layer.pictures) {
        all += picture ? picture->fingerprint : "-";
      }
      // The pivot may stem from a picture that a `show` key has replaced.
      all += fmt::format("{} {}", layer.pivot.x, layer.pivot.y);
    }
  }
  return digest(all);
}

AnimationLibrary AnimationLibrary::read(const std::vector<SourceFile>& files,
                                        const PictureLibrary& pictures) {
  AnimationLibrary library;
  for (const auto& [file, inFile] : pictures.files()) {
    for (const Picture& picture : inFile) {
      if (picture.destination.kind != Destination::Kind::Pack) continue;
      PackSource& pack = packAt(library, picture.destination.path, picture.where);
      // These names are taken before any outline is read, so an `image` statement that repeats one
      // of them is reported as the duplicate.
      addImage(pack, picture.id, picture, picture.where);
    }
  }
  for (const Outline& outline : readOutlines(files, pictures.palette())) {
    readOutline(outline, pictures, library);
  }
  for (const auto& [path, pack] : library.packs) {
    for (const Clip& clip : pack.clips) checkNesting(pack, clip, {});
  }
  return library;
}

}  // namespace pelor::content
