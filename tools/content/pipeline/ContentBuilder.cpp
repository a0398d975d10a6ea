/*
 * Turns a source folder into a list of independent jobs, runs them on several threads and writes
 * the result as server and application files. Each job carries a fingerprint, by which its product
 * is taken from the cache if possible. Products are gathered on one thread in job order, so thread
 * timing affects neither the output nor which error is reported. The two output folders are
 * touched only after every job has succeeded and every name has proved unique.
 */
#include "tools/content/pipeline/ContentBuilder.h"

#include <atomic>
#include <thread>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/runtime/Files.h"
#include "tools/content/animation/Baker.h"
#include "tools/content/formats/Mp3Writer.h"
#include "tools/content/pipeline/PictureJobs.h"
#include "tools/content/pipeline/ProductCache.h"
#include "tools/content/sheets/GameDataBuilder.h"
#include "tools/content/sound/Synthesiser.h"
#include "tools/content/source/Words.h"

namespace pelor::content {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, Bytes>;

// Yields two pool files: for the path "fx/fire", the picture is named "fx/fire_pex_texture" and
// the settings "fx/fire". `ofAsset` wraps its one file in a product, hence the `pool[0]`.
Product makeParticles(const Emitter& emitter) {
  Product product = makeLoneImage(*emitter.picture, emitter.path + "_pex_texture");
  product.pool.push_back(Product::ofAsset(emitter.path, asBytes(emitter.settings.toXml())).pool[0]);
  return product;
}

// The jobs refer to elements of `library`, not to copies, so it must stay alive and unchanged
// until they have run. Names are part of the fingerprints because the products contain them.
void addAnimationJobs(const AnimationLibrary& library, std::vector<Job>& jobs) {
  for (const auto& entry : library.packs) {
    jobs.push_back({entry.second.where, "pack" + entry.second.fingerprint() + entry.first,
                    [&] { return Product::ofAsset(entry.first, fle::write(bake(entry.second))); }});
  }
  for (const Emitter& emitter : library.emitters) {
    const std::string inputs = emitter.picture->fingerprint + emitter.settings.toXml();
    jobs.push_back({emitter.where, "particles" + inputs + emitter.path,
                    [&] { return makeParticles(emitter); }});
  }
}

void addSoundJobs(const fs::path& folder, std::vector<Job>& jobs) {
  for (const Outline& outline : readOutlines(readSources(folder, ".sound"), Scope())) {
    for (const Statement& sound : outline.statements) {
      // The recipe is read while the list is built, so a mistake in it stops the build before any
      // job runs. The job owns its recipe, as the outlines are gone when this function returns.
      jobs.push_back({sound.where, sound.fullText(), [recipe = readRecipe(sound)] {
                        return Product::ofAsset(recipe.name,
                                                writeMp3(synthesise(recipe), kSampleRate),
                                                AssetKind::Sound);
                      }});
    }
  }
}

void addRawJobs(const fs::path& folder, std::vector<Job>& jobs) {
  for (SourceFile& file : readSources(folder)) {
    // Must be read before `replace_extension` alters `file.name`. "a/b.mp3" becomes the sound
    // "a/b".
    const fs::path extension = file.name.extension();
    const std::string name = file.name.replace_extension().generic_string();
    const AssetKind kind = extension == ".mp3" ? AssetKind::Sound : AssetKind::Plain;
    if (extension == ".lines") {
      // Changes line ends before the fingerprint is taken: "a\nb" becomes "a\r\nb".
      file.text = fmt::to_string(fmt::join(split(file.text, '\n'), "\r\n"));
    }
    jobs.push_back({{file.path, 1},
                    fmt::format("raw {}{}\n{}", name, extension.string(), file.text),
                    [=] { return Product::ofAsset(name, asBytes(file.text), kind); }});
  }
}

/// Runs jobs, and gathers their products in the order of the jobs.
class Workshop {
 public:
  explicit Workshop(const BuildOptions& options) : options_(options), cache_(options.cache) {}

  void run(const std::vector<Job>& jobs) {
    std::vector<Product> products(jobs.size());
    std::vector<std::exception_ptr> failures(jobs.size());
    // Each call writes only to its own slot of the two vectors, so they need no lock. Exceptions
    // are kept for later, as one that left a thread would end the process.
    forEachInParallel(jobs.size(), [&](size_t i) {
      try {
        products[i] = produce(jobs[i]);
      } catch (...) {
        failures[i] = std::current_exception();
      }
    });
    for (size_t i = 0; i < jobs.size(); ++i) {
      // The failure of the earliest job is reported, whichever came first in time.
      if (failures[i]) std::rethrow_exception(failures[i]);
      gather(std::move(products[i]), jobs[i].where);
    }
    jobCount_ += jobs.size();
  }

  // Moves the pool away, so it must be the last call, after `run`.
  BuildReport deliver() {
    const ServerFiles server =
        layOutServer(std::move(pool_), options_.applicationFolder, options_.applicationVersion);
    mirror(server.files, options_.output / "server");
    mirror(applicationFiles_, options_.output / "application");
    cache_.prune();
    return {server.resourceVersion, assets_.size(), jobCount_, jobsRun_};
  }

 private:
  void forEachInParallel(size_t count, const std::function<void(size_t)>& work) const {
    const unsigned threads =
        options_.threads ? options_.threads : std::thread::hardware_concurrency();
    // Declared before the workers, so it outlives them: their destructors join the threads before
    // the counter goes. With 3 items and 2 threads, the workers draw 0, 1 and 2, then 3 and 4, at
    // which they stop.
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    // `hardware_concurrency` may return 0, and then one worker still does the work.
    while (workers.size() < std::max(threads, 1u)) {
      workers.emplace_back([&] {
        for (size_t i; (i = next++) < count;) work(i);
      });
    }
  }

  // Runs on many threads at once. A hit skips the count, and an `Error` while making the product
  // gains the place in the sources.
  Product produce(const Job& job) {
    if (std::optional<Product> cached = cache_.find(job.fingerprint)) return std::move(*cached);
    ++jobsRun_;
    try {
      Product product = job.make();
      cache_.store(job.fingerprint, product);
      return product;
    } catch (const Error& error) {
      throw SourceError(job.where, error.what());
    }
  }

  void gather(Product product, const Location& where) {
    for (PoolFile& file : product.pool) {
      for (const Asset& asset : file.assets) claim(asset.name, where);
      pool_.push_back(std::move(file));
    }
    for (auto& [path, bytes] : product.applicationFiles) {
      // The paths are later joined to the output folder, so they must not lead out of it. Two dots
      // are refused anywhere, even in "a..b". The insertion comes last, and fails if an earlier
      // product has the path.
      if (!fs::path(path).is_relative() || path.find("..") != std::string::npos ||
          !applicationFiles_.emplace(path, std::move(bytes)).second) {
        throw SourceError(where, fmt::format("the file name '{}' is taken or unusable", path));
      }
    }
  }

  // Refuses the exact name "0", but "null" anywhere in a name, so "annulled" fails too. The place
  // of the first definition is kept for the message about a second one.
  void claim(const std::string& name, const Location& where) {
    if (name.empty() || name == "0" || name.find("null") != std::string::npos) {
      throw SourceError(where, fmt::format("the client refuses to load the path '{}'", name));
    }
    const auto [first, isNew] = assets_.emplace(name, where);
    if (!isNew) throw alreadyDefined(name, where, first->second);
  }

  /// Makes the folder hold just these files. Unchanged ones are left alone.
  static void mirror(const Files& files, const fs::path& folder) {
    fs::create_directories(folder);
    for (const auto& [name, bytes] : files) {
      const fs::path path = folder / name;
      if (!fs::exists(path) || readFile(path) != bytes) writeFile(path, bytes);
    }
    for (const fs::path& path : filesBelow(folder)) {
      // The keys are relative with forward slashes, so the path is brought to that form:
      // "out/server/a/b" below "out/server" becomes "a/b".
      if (!files.contains(path.lexically_relative(folder).generic_string())) fs::remove(path);
    }
  }

  // A reference, so the options must outlive the workshop.
  const BuildOptions& options_;
  ProductCache cache_;
  std::vector<PoolFile> pool_;
  Files applicationFiles_;
  std::map<std::string, Location> assets_;
  size_t jobCount_ = 0;
  std::atomic<size_t> jobsRun_ = 0;
};

}  // namespace

// Jobs point into `pictures`, `animations` and `data`, so these locals must live until `run`
// returns. The order in which jobs are added is the order of the pool handed to the server layout.
BuildReport buildContent(const BuildOptions& options) {
  const fs::path& source = options.source;
  const PictureLibrary pictures(readSources(source / "art", ".svg"));
  const auto animations = AnimationLibrary::read(readSources(source / "art", ".anim"), pictures);

  std::vector<Job> jobs = pictureJobs(pictures);
  addAnimationJobs(animations, jobs);
  addSoundJobs(source / "sounds", jobs);
  addRawJobs(source / "raw", jobs);
  const Location folder{source.string()};
  // Nothing from the sources goes into this product, so its fingerprint is constant.
  jobs.push_back({folder, "marker",
                  [] { return Product::ofAsset(std::string(kDoubleScaleMarker), asBytes("2")); }});
  const GameDataSources data{readSources(source / "sheets", ".sheet"),
                             readSources(source / "texts", ".txt")};
  jobs.push_back({folder, "data" + data.fingerprint(),
                  [&] { return Product::ofAsset("data/data", buildGameData(data)); }});

  Workshop workshop(options);
  workshop.run(jobs);
  return workshop.deliver();
}

}  // namespace pelor::content
