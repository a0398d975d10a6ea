#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Callback.h"

namespace pelor {

/// The screen on which the updaters report, and of which they ask confirmations.
class IUpdaterUI {
 public:
  using Answer = StrongCallback<void(bool agreed)>;

  virtual ~IUpdaterUI() = default;

  virtual void reportErrorInfo(const std::string& text) = 0;
  virtual void updateProgressText(const std::string& text) = 0;

  virtual void confirmAppUpdate(bool forced, Answer answer) = 0;
  virtual void confirmResUpdate(std::int32_t fileCount, std::uint32_t byteCount, Answer answer) = 0;
  virtual void confirmAppUpdateRestart(Answer answer) = 0;
  /// The game cannot go on until the player has installed the version behind `link`.
  virtual void forceAppstoreUpdate(const std::string& link) = 0;

  /// Announces the totals that `showResUpdateProgress` works towards. The update does not wait for
  /// an answer.
  virtual void beginResUpdate(std::uint32_t fileCount, std::uint32_t byteCount, Answer answer) = 0;
  virtual void showResUpdateProgress(const std::string& text, std::uint32_t filesDone,
                                     std::uint32_t bytesDone) = 0;
  virtual void updateFileProgress(const std::string& text, double done, double total) = 0;
  virtual void updateDownloadProgress(const std::string& text, double done, double total) = 0;

  /// Whether the screen has shown all that it wants to, and may go.
  virtual bool isComplete() const = 0;
};

}  // namespace pelor
