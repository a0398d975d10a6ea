#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"
#include "engine/runtime/Background.h"

// Whole files. Failures throw `Error`. The plain functions are safe on any thread.

namespace pelor {

enum class FileAccess { Default, OwnerOnly };

/// Whether this is a regular file. Never throws.
bool fileExists(const std::filesystem::path& path);

Bytes readFile(const std::filesystem::path& path);
std::string readTextFile(const std::filesystem::path& path);

/// Creates the missing folders and replaces the file in one step, as `FileWriter` does.
void writeFile(const std::filesystem::path& path, ByteView bytes,
               FileAccess access = FileAccess::Default);

/// Creates the missing folders and replaces `target` in one step.
void copyFile(const std::filesystem::path& source, const std::filesystem::path& target);

/// Deletes a file, or a folder with all that is in it. A missing one is no error.
void deletePath(const std::filesystem::path& path);

/// The full paths of a folder's entries, sorted. A missing folder has none.
std::vector<std::filesystem::path> listFolder(const std::filesystem::path& folder);

/// Asks backup tools to leave out a folder and all below it, with a "CACHEDIR.TAG" file in it.
void excludeFromBackups(const std::filesystem::path& folder);

// The same work off the frame. See `runInBackground`.

void readFileAsync(std::filesystem::path path, Callback<void(Bytes)> done,
                   FailureCallback failed = {});
void copyFileAsync(std::filesystem::path source, std::filesystem::path target,
                   Callback<void()> done, FailureCallback failed = {});
void deletePathAsync(std::filesystem::path path, Callback<void()> done = {},
                     FailureCallback failed = {});

/// Writes a file piece by piece under a temporary name. `commit()` puts it in place in one step;
/// until then, and if the writer is destroyed or the process killed first, the old file stays.
class FileWriter {
 public:
  /// Creates the missing folders.
  explicit FileWriter(std::filesystem::path path, FileAccess access = FileAccess::Default);
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;
  ~FileWriter();

  void write(ByteView bytes);
  /// Waits until the bytes are on the disk, so that the commit also survives a power cut.
  void sync();
  void commit();

 private:
  std::filesystem::path path_;
  std::filesystem::path temporary_;
  int descriptor_ = -1;
};

}  // namespace pelor
