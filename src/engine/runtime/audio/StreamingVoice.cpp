/*
 * Keeps an OpenAL source supplied with short decoded buffers. Each `update` frees the buffers
 * already played, decodes more until about a second is queued, and restarts the source if it isn't
 * playing. `pieces_` mirrors the source's queue in the same order, which is how `position` turns
 * an offset in the queue into a place in the sound. The voice has ended when no loop is left to
 * decode and the last buffer has been played.
 */
#include "engine/runtime/audio/StreamingVoice.h"

#include <span>
#include <utility>

#include <AL/al.h>

namespace pelor {

namespace {

constexpr std::int64_t millisPerSecond = 1000;
constexpr std::size_t framesPerPiece = 8192;
/// Bounds the queue of a very short sound in a loop.
constexpr std::size_t maxPieces = 64;

}  // namespace

StreamingVoice::StreamingVoice(unsigned source, std::unique_ptr<Mp3Decoder> decoder,
                               PlayRange range)
    : source_(source),
      decoder_(std::move(decoder)),
      startFrame_(range.startMillis * decoder_->sampleRate() / millisPerSecond),
      nextFrame_(startFrame_),
      loopsLeft_(range.loops) {
  if (startFrame_ > 0) decoder_->seek(startFrame_);
  // Fills the queue and starts the source, which plays nothing until then.
  update();
}

StreamingVoice::~StreamingVoice() {
  // The source goes first: OpenAL refuses to delete a buffer that is still queued on one.
  alDeleteSources(1, &source_);
  for (const Piece& piece : pieces_) alDeleteBuffers(1, &piece.buffer);
}

bool StreamingVoice::update() {
  // A source stops when it runs dry, which a long stall of the loop can cause in mid-sound.
  const bool isPlaying = sourceValue(AL_SOURCE_STATE) == AL_PLAYING;
  dropPlayedPieces();
  fillQueue();
  if (pieces_.empty()) return false;
  if (!isPlaying) alSourcePlay(source_);
  return true;
}

std::int64_t StreamingVoice::position() const {
  return currentFrame() * millisPerSecond / decoder_->sampleRate();
}

void StreamingVoice::setVolume(double volume) {
  alSourcef(source_, AL_GAIN, static_cast<float>(volume));
}

int StreamingVoice::sourceValue(int name) const {
  ALint value = 0;
  alGetSourcei(source_, name, &value);
  return value;
}

std::int64_t StreamingVoice::currentFrame() const {
  // Read before the state. If the source stopped between the two calls in the other order, the
  // offset would be 0 and the position would jump back.
  std::int64_t offset = sourceValue(AL_SAMPLE_OFFSET);
  if (sourceValue(AL_SOURCE_STATE) != AL_PLAYING) return nextFrame_;
  for (const Piece& piece : pieces_) {
    // The offset counts from the oldest queued buffer. With pieces of 8192 frames, offset 10000
    // lies 1808 frames into the second.
    if (offset < piece.frameCount) return piece.firstFrame + offset;
    offset -= piece.frameCount;
  }
  return nextFrame_;
}

void StreamingVoice::dropPlayedPieces() {
  for (int played = sourceValue(AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    alDeleteBuffers(1, &buffer);
    queuedFrames_ -= pieces_.front().frameCount;
    pieces_.pop_front();
  }
}

void StreamingVoice::fillQueue() {
  // At 44100 frames per second, five full pieces hold 40960 frames, so a sixth is added.
  while (loopsLeft_ > 0 && queuedFrames_ < decoder_->sampleRate() && pieces_.size() < maxPieces) {
    if (queueNextPiece()) continue;

    // A pass without a single frame, as when the start lies past the end, would repeat without end
    // in an endless loop, so it cancels all remaining loops.
    const bool loopWasEmpty = nextFrame_ == startFrame_;
    loopsLeft_ = loopWasEmpty ? 0 : loopsLeft_ - 1;
    // Returns before the rewind, so that `nextFrame_` stays at the end for `position`.
    if (loopsLeft_ == 0) return;
    decoder_->seek(startFrame_);
    nextFrame_ = startFrame_;
  }
}

bool StreamingVoice::queueNextPiece() {
  const auto samples = decoder_->read(framesPerPiece);
  if (samples.empty()) return false;

  Piece piece{.buffer = 0,
              .firstFrame = nextFrame_,
              .frameCount = std::ssize(samples) / Mp3Decoder::samplesPerFrame};
  alGenBuffers(1, &piece.buffer);
  // OpenAL copies the samples, so the vector may go afterwards.
  alBufferData(piece.buffer, AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(std::span(samples).size_bytes()), decoder_->sampleRate());
  alSourceQueueBuffers(source_, 1, &piece.buffer);
  pieces_.push_back(piece);
  nextFrame_ += piece.frameCount;
  queuedFrames_ += piece.frameCount;
  return true;
}

}  // namespace pelor
