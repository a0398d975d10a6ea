// pelor-jxr WIDTH HEIGHT < IMAGE > PIXELS
//
// Decodes a JPEG XR file into RGBA bytes, which it writes only if all went well. jxrlib trusts its
// input, so a corrupt file can crash it, or make it loop or allocate without end: this process
// takes that fall for the client. It frees nothing, since it ends with its one image.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "assets/texture/JpegXrExitCode.h"

// Last, because it defines macros named min and max.
#include <JXRGlue.h>

namespace pelor::jxr {
namespace {

constexpr U8 kDecodeAlpha = 2;
constexpr std::size_t kBytesPerPixel = 4;

// Many times what a sound image takes. The time is processor time, so a busy machine or a
// suspended client cannot make a sound image fail.
constexpr rlim_t kBaseSeconds = 2;
constexpr rlim_t kPixelsPerFurtherSecond = 1024 * 1024;
constexpr rlim_t kBaseMemory = 128 << 20;

void require(bool condition, ExitCode otherwise) {
  if (!condition) std::exit(otherwise);
}

void limit(int resource, rlim_t most) {
  rlimit limits{};
  require(getrlimit(resource, &limits) == 0, CannotRun);
  if (most < limits.rlim_max) limits.rlim_max = most;
  limits.rlim_cur = limits.rlim_max;
  require(setrlimit(resource, &limits) == 0, CannotRun);
}

void limitThisProcess(std::size_t fileSize, std::size_t pixels) {
  prctl(PR_SET_DUMPABLE, 0);
  limit(RLIMIT_CPU, kBaseSeconds + pixels / kPixelsPerFurtherSecond);
  limit(RLIMIT_AS, kBaseMemory + fileSize + pixels * kBytesPerPixel);
  limit(RLIMIT_FSIZE, pixels * kBytesPerPixel);
}

PKImageDecode& openInput(std::size_t size) {
  void* file = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, STDIN_FILENO, 0);
  require(file != MAP_FAILED, CannotRun);

  WMPStream* stream = nullptr;
  PKImageDecode* decoder = nullptr;
  require(!Failed(CreateWS_Memory(&stream, file, size)), CannotRun);
  require(!Failed(PKImageDecode_Create_WMP(&decoder)), CannotRun);
  require(!Failed(decoder->Initialize(decoder, stream)), Corrupt);
  return *decoder;
}

/// Turns rows that start with packed RGB pixels into RGBA, in place.
void spreadRgb(std::uint8_t* pixels, std::size_t width, std::size_t height) {
  for (std::size_t y = 0; y < height; ++y) {
    std::uint8_t* row = pixels + y * width * kBytesPerPixel;
    for (std::size_t x = width; x-- > 0;) {
      std::memmove(row + x * 4, row + x * 3, 3);
      row[x * 4 + 3] = 255;
    }
  }
}

void convert(int width, int height) {
  struct stat input{};
  require(width > 0 && height > 0 && fstat(STDIN_FILENO, &input) == 0, CannotRun);
  require(input.st_size > 0, Corrupt);
  const std::size_t count = static_cast<std::size_t>(width) * height;
  limitThisProcess(input.st_size, count);

  PKImageDecode& decoder = openInput(input.st_size);
  const bool hasAlpha = IsEqualGUID(decoder.guidPixFormat, GUID_PKPixelFormat32bppRGBA);
  require(hasAlpha || IsEqualGUID(decoder.guidPixFormat, GUID_PKPixelFormat24bppRGB),
          WrongPixelFormat);
  require(static_cast<int>(decoder.uWidth) == width && static_cast<int>(decoder.uHeight) == height,
          WrongSize);

  auto* pixels = static_cast<std::uint8_t*>(std::calloc(count, kBytesPerPixel));
  require(pixels != nullptr, CannotRun);
  decoder.WMP.wmiSCP.uAlphaMode = hasAlpha ? kDecodeAlpha : 0;
  const PKRect all{0, 0, width, height};
  require(!Failed(decoder.Copy(&decoder, &all, pixels, width * kBytesPerPixel)), Corrupt);
  if (!hasAlpha) spreadRgb(pixels, width, height);

  require(std::fwrite(pixels, kBytesPerPixel, count, stdout) == count, CannotRun);
}

}  // namespace
}  // namespace pelor::jxr

int main(int argc, char** argv) {
  using namespace pelor::jxr;
  if (argc != 3) {
    std::fputs("Usage: pelor-jxr WIDTH HEIGHT < IMAGE > PIXELS\n", stderr);
    return CannotRun;
  }
  convert(std::atoi(argv[1]), std::atoi(argv[2]));
  return Decoded;
}
