/*
 * Shows one box of the ring: the picture of a stone or of an empty box, and for a won stone a name
 * that rises and goes. `show` is the one place that changes the content, and a tap opens a tip for
 * what it stored. The name label ends its own life after its tween, so the box holds it weakly and
 * must expect it to be gone.
 */
#include "ui/toolkit/life/LifeGamebleBox.h"

#include "engine/display/Juggler.h"
#include "game/data/Global.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/life/LifeGambleToopTip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

constexpr double columnStep = 85;
constexpr double rowStep = 75;
constexpr double iconScale = 0.8;

/// What an empty box shows.
class EmptyBox : public Object, public IiconBaseData {
 public:
  std::string url(bool /*disabled*/) const override { return "life/lifeicon/0"; }
  std::string qualityurl() const override { return "life/lifeicon/quality/1"; }
  std::string maskurl() const override { return {}; }
  int qualitycolor() const override { return 1; }
  int countNum() const override { return 0; }
};

}  // namespace

// Runs clockwise from the bottom right corner: 0 is (5, 3), 5 is (0, 3), 8 is (0, 0), 13 is (5, 0)
// and 15 is (5, 2), just above the start.
Point ringPlace(int index) {
  if (index <= 4) return {5.0 - index, 3};
  if (index <= 8) return {0, 8.0 - index};
  if (index <= 13) return {index - 8.0, 0};
  return {5, index - 13.0};
}

LifeNameMoveUp::LifeNameMoveUp(std::string text)
    : GameLabel(std::move(text), LabelStyle{.color = 0x00FF00,
                                            .filter = FilterType::Outline,
                                            .align = TextAlign::Center}) {}

void LifeNameMoveUp::start(double centreX) {
  // The text must be measured before `width()` can be used to centre it.
  validate();
  setX(centreX - width() / 2);
  juggler()
      .tween(this, RiseSeconds)
      .delay(WaitSeconds)
      .yTo(-30)
      .onComplete({this, [this] {
                     if (const auto parent = this->parent()) parent->removeChild(this);
                     dispose();
                   }});
}

void LifeNameMoveUp::onDispose() {
  // `show` may dispose the label in the middle of its rise, and the tween must not outlive it.
  juggler().removeTweens(this);
  GameLabel::onDispose();
}

LifeGamebleBox::LifeGamebleBox(int index, double offx, double offy) : index_(index) {
  const Point place = ringPlace(index);
  // Box 10 is at place (2, 0), so it stands 170 to the right of `offx` and level with `offy`.
  setPosition(offx + columnStep * place.x, offy + rowStep * place.y);
}

LifeGamebleBox::~LifeGamebleBox() = default;

void LifeGamebleBox::onCreate() {
  Sprite::onCreate();
  icon_ = add<TriggeredIcon>({});
  icon_->setScaleOff(iconScale);
  icon_->callBackFun = {this, [this] { onTap(); }};
  show(nullptr, false);
}

double LifeGamebleBox::width() const {
  return icon_ ? icon_->width() : 0;
}

double LifeGamebleBox::height() const {
  return icon_ ? icon_->height() : 0;
}

void LifeGamebleBox::show(Ref<LifeDB> life, bool isGet) {
  // A stone without a row counts as none, so a `life_` that is set has a `Model`.
  life_ = life && life->Model ? std::move(life) : nullptr;
  isGet_ = life_ && isGet;
  if (icon_) {
    icon_->itemIcon()->setData(life_ ? Ref<IiconBaseData>(life_) : make<EmptyBox>());
  }
  // The old name goes first, so that a box shown twice in a row does not carry two names.
  if (const auto name = name_.lock()) {
    removeChild(name);
    name->dispose();
  }
  name_.reset();
  if (!isGet_) return;
  const auto name = add<LifeNameMoveUp>({.y = height()}, life_->name());
  name->start(width() / 2);
  name_ = name;
}

void LifeGamebleBox::onTap() {
  if (life_) Global::windowMgr()->toopTip(make<LifeGambleToopTip>(life_));
}

}  // namespace pelor
