#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "ui/toolkit/common/LatestLoad.h"

namespace pelor {

class MovieClip;
class TextInput;

namespace ui::login {

class CreatSexButton;

/// Character creation: a sex, and a name that is typed or drawn from the server's lists.
class CreateRole : public Sprite {
 public:
  using Names = std::vector<std::string>;

  /// `created` gets the name once the server has accepted it.
  CreateRole(Names mNames, Names fNames, Callback<void(const std::string& name)> created);
  ~CreateRole() override;

 protected:
  void onCreate() override;

 private:
  void addPanel();
  void chooseSex(int sex);
  void playFigure(const char* clipName);
  void drawName();
  void onNames(int sex, const Names& names);
  void start();
  void onCreated(const std::string& name, int result);

  /// The names not yet drawn, for each sex.
  std::array<Names, 2> names_;
  Callback<void(const std::string&)> created_;
  int roleSex_ = -1;

  std::vector<Ref<CreatSexButton>> sexButtons_;
  Ref<TextInput> nameInput_;
  Ref<Sprite> pedestal_;
  LatestLoad figureLoad_;
};

}  // namespace ui::login

}  // namespace pelor
