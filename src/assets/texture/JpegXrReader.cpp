/*
 * Decodes a JPEG XR image by writing the file into an anonymous in-memory file, running pelor-jxr
 * with that as its standard input and a second one as its output, and reading the pixels back once
 * the process has ended well. The constructor starts the process, awaitEnd collects its exit code,
 * and pixels turns that code into a bitmap or an exception. decoder_ is above zero only while a
 * process is still to be waited for.
 */
#include "assets/texture/JpegXrReader.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <span>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "assets/texture/JpegXrExitCode.h"
#include "engine/base/Error.h"

namespace pelor {
namespace {

[[noreturn]] void failToStart(int error) {
  throw Error("pelor-jxr can't be started: {}", std::generic_category().message(error));
}

/// Owns a file descriptor.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {
    if (number < 0) failToStart(errno);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(); }

  int number() const { return number_; }
  int release() { return std::exchange(number_, -1); }
  void close() {
    if (number_ >= 0) ::close(std::exchange(number_, -1));
  }

  /// Writes all of the bytes, or returns false.
  bool write(ByteView bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = TEMP_FAILURE_RETRY(::write(number_, bytes.data(), bytes.size()));
      if (count <= 0) return false;
      bytes = bytes.subspan(count);
    }
    return true;
  }

  /// Reads all of the bytes from the start of the file, or returns false.
  bool readFromStart(std::span<std::uint8_t> bytes) const {
    off_t at = 0;
    while (!bytes.empty()) {
      // The decoder's standard output shares its file offset with this descriptor, so its writes
      // leave the offset at the end; pread takes a position of its own instead.
      const ssize_t count = TEMP_FAILURE_RETRY(pread(number_, bytes.data(), bytes.size(), at));
      if (count <= 0) return false;
      bytes = bytes.subspan(count);
      at += count;
    }
    return true;
  }

  std::size_t size() const {
    struct stat status{};
    return fstat(number_, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
  }

 private:
  int number_;
};

/// The decoder gets no environment, and none of the client's files or connections.
pid_t startDecoder(const Descriptor& input, const Descriptor& output, int width, int height) {
  static const std::filesystem::path program =
      std::filesystem::read_symlink("/proc/self/exe").replace_filename("pelor-jxr");
  std::string words[] = {program.string(), std::to_string(width), std::to_string(height)};
  char* const arguments[] = {words[0].data(), words[1].data(), words[2].data(), nullptr};
  char* const environment[] = {nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in the order they are added: the copies on 0 and 1 come without the
  // close-on-exec flag and survive, and only then is everything from 3 up closed.
  posix_spawn_file_actions_adddup2(&actions, input.number(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output.number(), STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t decoder = 0;
  const int error = posix_spawn(&decoder, arguments[0], &actions, nullptr, arguments, environment);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) failToStart(error);
  return decoder;
}

int waitForExit(pid_t decoder) {
  int status = 0;
  const bool isKnown = TEMP_FAILURE_RETRY(waitpid(decoder, &status, 0)) == decoder;
  // A process ended by a signal, such as a crash or the processor time limit, has no exit code and
  // counts as a corrupt image.
  return isKnown && WIFEXITED(status) ? WEXITSTATUS(status) : jxr::Corrupt;
}

[[noreturn]] void failToDecode(int exitCode, int width, int height) {
  switch (exitCode) {
    case jxr::WrongPixelFormat:
      throw Error("A JPEG XR image is neither 24-bit RGB nor 32-bit RGBA");
    case jxr::WrongSize:
      throw Error("A JPEG XR image is not {} x {} pixels", width, height);
    case jxr::Corrupt:
      throw Error("A JPEG XR image is corrupt");
    default:
      throw Error("pelor-jxr has failed with code {}", exitCode);
  }
}

}  // namespace

JpegXrDecode::JpegXrDecode(ByteView file, int width, int height) : width_(width), height_(height) {
  const Descriptor input(memfd_create("jpeg-xr", MFD_CLOEXEC));
  if (!input.write(file)) failToStart(errno);
  // A file rather than a pipe, so that the decoder writes its pixels at once and ends.
  Descriptor pixels(memfd_create("jpeg-xr-pixels", MFD_CLOEXEC));
  // Should this throw, both descriptors close themselves. The second is released only afterwards,
  // because the destructor does not run for an object whose constructor threw.
  decoder_ = startDecoder(input, pixels, width, height);
  pixels_ = pixels.release();
}

JpegXrDecode::~JpegXrDecode() {
  if (decoder_ > 0) {
    // Killed first, so that the wait is short; without the wait the ended process would stay as a
    // zombie.
    kill(decoder_, SIGKILL);
    waitForExit(decoder_);
  }
  if (pixels_ >= 0) ::close(pixels_);
}

void JpegXrDecode::awaitEnd() {
  // Zero marks the process as collected, so a second call returns at once and the destructor can't
  // signal a process number that the system has given out again.
  if (decoder_ > 0) exitCode_ = waitForExit(std::exchange(decoder_, 0));
}

Bitmap JpegXrDecode::pixels() {
  awaitEnd();
  const Descriptor file(std::exchange(pixels_, -1));
  if (exitCode_ != jxr::Decoded) failToDecode(exitCode_, width_, height_);
  // No memory is spent on the declared size until the decoder has found the image sound.
  Bitmap bitmap(width_, height_);
  // For 100 x 50 pixels the file must hold exactly 20000 bytes; any other size is refused even
  // after exit code 0.
  if (file.size() != bitmap.bytes().size() || !file.readFromStart(bitmap.bytes()))
    failToDecode(jxr::Corrupt, width_, height_);
  return bitmap;
}

Bitmap decodeJpegXr(ByteView file, int width, int height) {
  return JpegXrDecode(file, width, height).pixels();
}

}  // namespace pelor
