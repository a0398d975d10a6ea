/*
 * Decodes the building blocks of a pack, from single numbers up to anchor frames and metadata. A
 * read takes its bytes at the current position and moves on, so callers must ask in the order of
 * the file. Lists end by a count, by a mark such as an empty name, or with the data.
 */
#include "assets/res/parser/FleReader.h"

#include <cmath>

#include "assets/res/fle/AnimationPack.h"
#include "assets/texture/AtfReader.h"

namespace pelor {
namespace {

constexpr int kExtendedByteGoesOn = 0xFF;
constexpr int kMaxExtendedValue = 1 << 24;
constexpr int kEndOfKeyframes = 0xFFFF;
constexpr int END_OF_META_DATA = 0;

// Any other code, 0 included, is no error and leaves the blend mode unset.
std::optional<BlendMode> blendModeOf(int code) {
  switch (code) {
    case 1:
      return BlendMode::Add;
    case 2:
      return BlendMode::Screen;
    case 3:
      return BlendMode::Multiply;
    default:
      return std::nullopt;
  }
}

// All times go under one tag as a single list. Without any, the tag stays out of the map.
MetaData withDamageTimes(MetaData metaData, const std::vector<double>& times) {
  if (!times.empty()) metaData[AnimationPack::TAG_DamageFrameIndex] = times;
  return metaData;
}

}  // namespace

// Each 0xFF adds 254 and passes on to the next byte; the first other byte ends the number. So FE
// gives 254, FF 01 gives 255, and FF FF 05 gives 254 + 254 + 5 = 513. The limit ends a long run of
// FF well before an int could overflow.
int FleReader::readExtendedByte() {
  for (int value = 0; value < kMaxExtendedValue; value += kExtendedByteGoesOn - 1) {
    if (const int byte = readU8(); byte != kExtendedByteGoesOn) return value + byte;
  }
  throw FileFormatError("A count is too large");
}

double FleReader::readNumber() {
  const float number = readF32();
  if (!std::isfinite(number)) throw FileFormatError("A number is not finite");
  return number;
}

Point FleReader::readPoint() {
  return {readNumber(), readNumber()};
}

Matrix FleReader::readMatrix() {
  // The braces matter: a braced list is evaluated from left to right, while the arguments of a
  // call in parentheses may be read in any order.
  return {readNumber(), readNumber(), readNumber(), readNumber(), readNumber(), readNumber()};
}

Rect FleReader::readGrid() {
  return {readNumber(), readNumber(), readNumber(), readNumber()};
}

Rect FleReader::readRegion() {
  const auto next = [this]() -> double { return readU16(); };
  return {next(), next(), next(), next()};
}

std::optional<std::string> FleReader::readListedName() {
  std::string name = readShortText();
  if (name.empty()) return std::nullopt;
  return name;
}

std::optional<int> FleReader::readStartFrame() {
  const int frame = readU16();
  if (frame == kEndOfKeyframes) return std::nullopt;
  return frame;
}

std::size_t FleReader::skipTexture() {
  const std::size_t length = readU32();
  // Taken after the length and before the bytes, so it is where the container itself begins.
  const std::size_t start = position();
  checkAtf(readBytes(length));
  return start;
}

// The grid and depth swap bits are left to the callers, who read those values afterwards. Flags 3
// with an alpha byte of 51 give a matrix and an alpha of 0.2.
ElementFields FleReader::readElementFields(std::uint8_t flags) {
  ElementFields fields;
  if (flags & ElementHasMatrix) fields.transform = readMatrix();
  if (flags & ElementHasAlpha) fields.alpha = readU8() / 255.0;
  if (flags & ElementHasBlendMode) fields.blendMode = blendModeOf(readU8());
  return fields;
}

std::vector<KeyframeInfo> FleReader::readAnchorFrames() {
  std::vector<KeyframeInfo> frames;
  for (int framesLeft = readU16(); framesLeft > 0; --framesLeft) {
    KeyframeInfo& frame = frames.emplace_back();
    frame.startFrame = readU16();
    frame.endFrame = frame.startFrame + readU16();
    for (int anchorsLeft = readU8(); anchorsLeft > 0; --anchorsLeft) {
      auto anchor = std::make_unique<PlaceAnchor>();
      anchor->anchorName = readShortText();
      anchor->transform = readMatrix();
      frame.opList.push_back(std::move(anchor));
    }
  }
  return frames;
}

MetaData FleReader::readMetaData() {
  MetaData metaData;
  std::vector<double> damageTimes;
  for (int tag = readU8(); tag != END_OF_META_DATA; tag = readU8()) {
    readTagValue(tag, metaData, damageTimes);
  }
  return withDamageTimes(std::move(metaData), damageTimes);
}

MetaData FleReader::readTrailingMetaData() {
  MetaData metaData;
  std::vector<double> damageTimes;
  while (!atEnd()) {
    const int tag = readU8();
    // The scale tag is passed over as a bare byte: no value is read for it, and the next byte
    // counts as a tag.
    if (tag != AnimationPack::TAG_ScaleFactor) readTagValue(tag, metaData, damageTimes);
  }
  return withDamageTimes(std::move(metaData), damageTimes);
}

void FleReader::readTagValue(int tag, MetaData& metaData, std::vector<double>& damageTimes) {
  switch (tag) {
    case AnimationPack::TAG_DamageFrameIndex:
      // Frames become seconds, and the cast keeps the fraction. Repeated tags add to the list,
      // whereas a repeated point below replaces the earlier one.
      damageTimes.push_back(static_cast<double>(readU16()) / kClipFramesPerSecond);
      break;
    case AnimationPack::TAG_CastPoint:
    case AnimationPack::TAG_DamagePoint:
    case AnimationPack::TAG_ChestPoint:
    case AnimationPack::TAG_TopPoint:
      metaData[tag] = readPoint();
      break;
    case AnimationPack::TAG_ScaleFactor:
      metaData[tag] = readNumber();
      break;
    default:
      // An unknown tag is taken to have no value.
      break;
  }
}

}  // namespace pelor
