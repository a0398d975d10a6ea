/*
 * Looks up picture ids in an ordered list of files, each with a prefix for its ids, and falls back
 * to the shared pictures; a source affects only the lookups made after it is added.
 */
#include "tools/content/animation/PictureFinder.h"

#include <fmt/format.h>

namespace pelor::content {

PictureFinder::PictureFinder(const PictureLibrary& library,
                             const std::filesystem::path& animationFile)
    : library_(library),
      folder_(animationFile.parent_path()),
      sources_{{std::filesystem::path(animationFile).replace_extension(".svg"), ""}} {}

void PictureFinder::addSource(Arguments& arguments) {
  const std::string name = arguments.word("a file");
  // Normalised because paths compare by their text: `a/b/../c.svg` has to become `a/c.svg` to
  // match.
  const std::filesystem::path file = (folder_ / name).lexically_normal();
  if (!library_.files().contains(file)) arguments.fail(fmt::format("there is no file '{}'", name));
  sources_.insert(sources_.begin(), {file, arguments.option("prefix").value_or("")});
  arguments.finish();
}

const Picture* PictureFinder::find(const std::string& id) const {
  for (const auto& [file, prefix] : sources_) {
    // The prefix belongs to its own file; the shared lookup below takes the bare id.
    if (const Picture* picture = library_.find(file, prefix + id)) return picture;
  }
  return library_.findShared(id);
}

const Picture& PictureFinder::get(const std::string& id, const Location& where) const {
  if (const Picture* picture = find(id)) return *picture;
  throw SourceError(where, fmt::format("there is no picture '{}'", id));
}

}  // namespace pelor::content
