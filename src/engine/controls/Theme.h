#pragma once

#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/base/Callback.h"

namespace pelor {

class Control;
class Sprite;

/// Gives controls their look. From its creation until it is disposed, it styles each control once,
/// when that first enters the stage at or below the root. What the creator of the control set
/// before that moment is overwritten; what is set later stays.
class Theme : public Object {
 public:
  explicit Theme(const Ref<Sprite>& root);
  ~Theme() override;

  /// The initializer serves exactly the class T, no subclass of it. One for a style name takes the
  /// place of the plain one for the controls that bear the name.
  ///
  ///     setInitializer<GameButton>({this, &Cartoon::tabInitializer}, TabBar::tabStyle);
  template <class T>
  void setInitializer(Callback<void(T&)> initializer, std::string_view styleName = {}) {
    initializers_[{typeid(T), std::string(styleName)}] = {
        this, [initializer](Control& control) { initializer(static_cast<T&>(control)); }};
  }

 protected:
  void onDispose() override;

 private:
  friend class Control;

  /// Has the newest theme whose root holds `control` style it. Returns whether there is one.
  static bool style(Control& control);
  void applyTo(Control& control) const;

  Weak<Sprite> root_;
  std::map<std::pair<std::type_index, std::string>, Callback<void(Control&)>> initializers_;
};

}  // namespace pelor
