#pragma once

#include <cstdint>
#include <string>

#include "game/records/ObjBase.h"
#include "game/records/RecordsFwd.h"

namespace pelor {

/// How the model tells the player something: `Global::notices`.
class Notices {
 public:
  static constexpr std::uint32_t white = 0xFFFFFF;
  static constexpr std::uint32_t green = 0x00FF00;
  static constexpr std::uint32_t red = 0xFF0000;
  /// The size of a toast's words; markup within a toast that sets a size takes this one, so that
  /// the line reads in one size.
  static constexpr int textSize = 20;

  /// A toast. It replaces the one on show.
  virtual void showMsg(const std::string& text, std::uint32_t color) = 0;
  void showMsg(const std::string& text) { showMsg(text, white); }

  /// Queues a text in this server's marquee.
  virtual void worldNotic(const std::string& text) = 0;
  /// Queues a text in the upper marquee, which is for all servers.
  virtual void globalworldNotic(const std::string& text) = 0;

  // Tips: each replaces the tip on show.
  virtual void showLevelUp(int oldLevel, int newLevel) = 0;
  virtual void showShopOpened(const Ref<MarketStateDB>& shop) = 0;
  virtual void showBlackMarketOpened() = 0;

  // Pop-ups.
  virtual void showBestArenaRank(int newRank, int oldRank, int gold) = 0;
  virtual void showRewards(const std::string& title, const RecordList<ResourceDB>& rewards) = 0;
  /// A box with a text to read and close.
  virtual void showText(const std::string& text) = 0;
  /// The effect for a reward that is a hero.
  virtual void showHeroGained(const Ref<ResourceDB>& hero) = 0;
  /// Puts up or takes down the animation that swallows touches while the mines wait for the server.
  virtual void setMinesOverlay(bool shown) = 0;

 protected:
  ~Notices() = default;
};

}  // namespace pelor
