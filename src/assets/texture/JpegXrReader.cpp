#include "assets/texture/JpegXrReader.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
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
  void close() {
    if (number_ >= 0) ::close(std::exchange(number_, -1));
  }

  /// Waits until there is something to read. False if the writer has gone instead.
  bool awaitData() const {
    pollfd request{.fd = number_, .events = POLLIN};
    return TEMP_FAILURE_RETRY(poll(&request, 1, -1)) > 0 && (request.revents & POLLIN) != 0;
  }

  /// Both return whether all of the bytes went through.
  bool write(ByteView bytes) const { return transfer(::write, bytes); }
  bool read(std::span<std::uint8_t> bytes) const { return transfer(::read, bytes); }

 private:
  bool transfer(auto call, auto bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = TEMP_FAILURE_RETRY(call(number_, bytes.data(), bytes.size()));
      if (count <= 0) return false;
      bytes = bytes.subspan(count);
    }
    return true;
  }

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

/// No memory is spent on the declared size until the decoder has found the image sound.
std::optional<Bitmap> readPixels(const Descriptor& pipe, int width, int height) {
  if (!pipe.awaitData()) return std::nullopt;
  Bitmap bitmap(width, height);
  if (!pipe.read(bitmap.bytes())) return std::nullopt;
  return bitmap;
}

int waitForExit(pid_t decoder) {
  int status = 0;
  const bool isKnown = TEMP_FAILURE_RETRY(waitpid(decoder, &status, 0)) == decoder;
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

Bitmap decodeJpegXr(ByteView file, int width, int height) {
  const Descriptor input(memfd_create("jpeg-xr", MFD_CLOEXEC));
  if (!input.write(file)) failToStart(errno);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) failToStart(errno);
  Descriptor pixels(ends[0]);
  Descriptor output(ends[1]);
  const pid_t decoder = startDecoder(input, output, width, height);

  // With the decoder as its only writer, the pipe ends when the decoder does.
  output.close();
  std::optional<Bitmap> bitmap = readPixels(pixels, width, height);
  pixels.close();
  const int exitCode = waitForExit(decoder);
  if (!bitmap) failToDecode(exitCode, width, height);
  return *std::move(bitmap);
}

}  // namespace pelor
