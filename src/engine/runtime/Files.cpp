/*
 * Reads, replaces, copies, lists and deletes files, and turns system errors into `Error`. Reading
 * goes through `readPieces`, writing through `FileWriter`, which fills a temporary file beside the
 * target and renames it in `commit()`. Readers of the target thus see the old content or the new,
 * not a half-written mix. The async functions run the plain ones as background jobs that own their
 * paths.
 */
#include "engine/runtime/Files.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Error.h"

namespace pelor {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t pieceSize = 64 * 1024;
constexpr mode_t ownerOnlyMode = 0600;
constexpr mode_t defaultMode = 0666;

// The default `error` is evaluated at each call, so it must follow the failed system call
// directly, before anything else can change `errno`.
[[noreturn]] void fail(std::string_view action, const fs::path& path,
                       std::error_code error = {errno, std::generic_category()}) {
  throw Error("can't {} {}: {}", action, path.string(), error.message());
}

// Hands over the file in order, in pieces of up to 64 KiB: 150000 bytes arrive as 65536, 65536 and
// 18928. The buffer is reused, so `take` must not keep the view.
void readPieces(const fs::path& path, const std::function<void(ByteView)>& take) {
  const auto close = [](std::FILE* file) { std::fclose(file); };
  const std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(path.c_str(), "rbe"), close);
  if (!file) fail("open", path);
  std::array<std::uint8_t, pieceSize> piece;
  while (const std::size_t count = std::fread(piece.data(), 1, piece.size(), file.get())) {
    take({piece.data(), count});
  }
  // `fread` returns 0 at the end and on an error alike; only `ferror` tells them apart.
  if (std::ferror(file.get()) != 0) fail("read", path);
}

/// Differs between threads and between processes that write the same file.
fs::path temporaryNameFor(fs::path path) {
  static std::atomic<unsigned> count = 0;
  // Appending to the full path keeps the temporary file in the target's folder, so the rename
  // stays within one folder. The third name made by process 812 for "a.txt" is "a.txt.812-3.tmp".
  return path += fmt::format(".{}-{}.tmp", getpid(), ++count);
}

}  // namespace

bool fileExists(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

Bytes readFile(const fs::path& path) {
  Bytes bytes;
  std::error_code sizeUnknown;
  // The size only saves reallocations. If it is unknown or wrong, the loop still reads to the real
  // end.
  if (const auto size = fs::file_size(path, sizeUnknown); !sizeUnknown) bytes.reserve(size);
  readPieces(path, [&](ByteView piece) { bytes.insert(bytes.end(), piece.begin(), piece.end()); });
  return bytes;
}

std::string readTextFile(const fs::path& path) {
  return std::string(asText(readFile(path)));
}

void writeFile(const fs::path& path, ByteView bytes, FileAccess access) {
  FileWriter writer(path, access);
  writer.write(bytes);
  writer.commit();
}

// The source is read to its end before `commit()` touches the target. If reading fails, the
// writer's destructor removes the partial copy.
void copyFile(const fs::path& source, const fs::path& target) {
  FileWriter writer(target);
  readPieces(source, [&](ByteView piece) { writer.write(piece); });
  writer.commit();
}

void deletePath(const fs::path& path) {
  std::error_code error;
  fs::remove_all(path, error);
  if (error) fail("delete", path, error);
}

std::vector<fs::path> listFolder(const fs::path& folder) {
  std::vector<fs::path> entries;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    entries.push_back(entry->path());
  }
  // A failure to open or to advance turns the iterator into `end`, so one check after the loop
  // covers both.
  if (error && error != std::errc::no_such_file_or_directory) fail("list", folder, error);
  std::ranges::sort(entries);
  return entries;
}

void excludeFromBackups(const fs::path& folder) {
  const fs::path tag = folder / "CACHEDIR.TAG";
  if (!fileExists(tag)) writeFile(tag, asBytes("Signature: 8a477f597d28d172789f06886806bc55\n"));
}

void readFileAsync(fs::path path, Callback<void(Bytes)> done, FailureCallback failed) {
  runInBackground<Bytes>([path = std::move(path)] { return readFile(path); }, std::move(done),
                         std::move(failed));
}

void copyFileAsync(fs::path source, fs::path target, Callback<void()> done,
                   FailureCallback failed) {
  runInBackground(
      [source = std::move(source), target = std::move(target)] { copyFile(source, target); },
      std::move(done), std::move(failed));
}

void deletePathAsync(fs::path path, Callback<void()> done, FailureCallback failed) {
  runInBackground([path = std::move(path)] { deletePath(path); }, std::move(done),
                  std::move(failed));
}

// `path_` is declared before `temporary_`, so it is already set when the temporary name is built
// from it. The descriptor is taken last: a constructor that throws leaves no open file.
FileWriter::FileWriter(fs::path path, FileAccess access)
    : path_(std::move(path)), temporary_(temporaryNameFor(path_)) {
  std::error_code error;
  if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), error);
  if (error) fail("create the folder of", path_, error);

  descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                       access == FileAccess::OwnerOnly ? ownerOnlyMode : defaultMode);
  if (descriptor_ < 0) fail("create", path_);
}

FileWriter::~FileWriter() {
  if (descriptor_ >= 0) ::close(descriptor_);
  // After a commit the name is empty and nothing is deleted. After a failed one it is still set,
  // and the temporary file goes.
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

void FileWriter::write(ByteView bytes) {
  while (!bytes.empty()) {
    // One call may take only part of the bytes, so the loop goes on with the rest. A call
    // interrupted by a signal is repeated.
    const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes = bytes.subspan(static_cast<std::size_t>(written));
    } else if (errno != EINTR) {
      fail("write", path_);
    }
  }
}

// Has to come before `commit()`, which gives up the descriptor.
void FileWriter::sync() {
  if (::fsync(descriptor_) != 0) fail("write", path_);
}

void FileWriter::commit() {
  // The member becomes -1 before the result is known, so the destructor can't close the same
  // number twice. A late write error may show up only here, hence the check before the rename.
  if (::close(std::exchange(descriptor_, -1)) != 0) fail("write", path_);
  if (std::rename(temporary_.c_str(), path_.c_str()) != 0) fail("replace", path_);
  temporary_.clear();
}

}  // namespace pelor
