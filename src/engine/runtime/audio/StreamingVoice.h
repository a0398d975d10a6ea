#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "engine/runtime/audio/Mp3Decoder.h"
#include "engine/runtime/audio/Voice.h"

namespace pelor {

/// Feeds an OpenAL source from a decoder, about a second ahead of what is heard.
class StreamingVoice final : public Voice {
 public:
  /// Takes over `source`.
  StreamingVoice(unsigned source, std::unique_ptr<Mp3Decoder> decoder, PlayRange range);
  ~StreamingVoice() override;

  bool update() override;
  std::int64_t position() const override;
  void setVolume(double volume) override;

 private:
  /// A queued buffer, and where in the sound it lies.
  struct Piece {
    unsigned buffer;
    std::int64_t firstFrame;
    std::int64_t frameCount;
  };

  int sourceValue(int name) const;
  std::int64_t currentFrame() const;
  void dropPlayedPieces();
  void fillQueue();
  bool queueNextPiece();

  unsigned source_;
  std::unique_ptr<Mp3Decoder> decoder_;
  std::int64_t startFrame_;
  std::int64_t nextFrame_;
  int loopsLeft_;
  std::deque<Piece> pieces_;
  std::int64_t queuedFrames_ = 0;
};

}  // namespace pelor
