#pragma once

#include "game/records/LifeDB.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {

class TriggeredIcon;

/// The name of a won stone under its box: it waits 2 s, rises above the box in 3 s and goes.
class LifeNameMoveUp : public GameLabel {
 public:
  static constexpr double WaitSeconds = 2;
  static constexpr double RiseSeconds = 3;

  explicit LifeNameMoveUp(std::string text);

  /// Starts the wait and the rise from where it stands, centred on `centreX`.
  void start(double centreX);

 protected:
  void onDispose() override;
};

/// One of the sixteen boxes of the gamble board. A tap on a box with a stone shows the stone.
class LifeGamebleBox : public Sprite {
 public:
  static constexpr int Count = 16;

  LifeGamebleBox(int index, double offx = 0, double offy = 0);
  ~LifeGamebleBox() override;

  int index() const { return index_; }
  const Ref<LifeDB>& lifeDB() const { return life_; }
  bool isGet() const { return isGet_; }
  /// Shows the stone, or the empty box; a won stone gets its rising name.
  void show(Ref<LifeDB> life, bool isGet);
  /// Absent unless the box shows a won stone whose name has not gone yet.
  Ref<LifeNameMoveUp> nameLabel() const { return name_.lock(); }

  double width() const override;
  double height() const override;

 protected:
  void onCreate() override;

 private:
  void onTap();

  int index_;
  Ref<LifeDB> life_;
  bool isGet_ = false;
  Ref<TriggeredIcon> icon_;
  Weak<LifeNameMoveUp> name_;
};

/// The column and row of a box on the ring of 6 by 4.
Point ringPlace(int index);

}  // namespace pelor
