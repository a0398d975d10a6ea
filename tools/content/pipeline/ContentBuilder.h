#pragma once

#include <filesystem>
#include <string>

namespace pelor::content {

struct BuildOptions {
  /// A folder as sample/README.md describes it.
  std::filesystem::path source;
  /// Receives the folders "server" and "application". Whatever else lies in these two is deleted.
  std::filesystem::path output;
  std::filesystem::path cache;
  /// The application id, a dot and the platform.
  std::string applicationFolder;
  std::string applicationVersion;
  /// 0 is one for each core.
  unsigned threads = 0;
};

struct BuildReport {
  std::string resourceVersion;
  size_t assetCount = 0;
  size_t jobCount = 0;
  /// The jobs whose products were not in the cache.
  size_t jobsRun = 0;
};

/// Packs a source folder. Equal sources give equal bytes. On a mistake in the sources it throws a
/// SourceError and leaves the output as it was.
BuildReport buildContent(const BuildOptions& options);

}  // namespace pelor::content
