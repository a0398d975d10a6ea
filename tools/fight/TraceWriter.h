#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/records/ObjBase.h"
#include "game/records/RecordsFwd.h"

namespace pelor {
class LocalServerAPI;
}

namespace pelor::fight {

/// Writes a fight's trace, in the format of docs/fight-traces.md.
///
/// It sees only what the bridge delivers. It must never look at the simulator's units, since even
/// reading a position changes the fight.
class TraceWriter : public Object {
 public:
  /// Writes a line for each combat event that `bridge` delivers from now on.
  void listenTo(LocalServerAPI& bridge);

  /// The time that the next lines are stamped with.
  void setNow(int now) { now_ = now; }

  template <class... Values>
  void line(std::string_view name, const Values&... values) {
    write(now_);
    text_ += ' ';
    text_ += name;
    ((text_ += ' ', write(values)), ...);
    text_ += '\n';
  }

  const std::string& text() const { return text_; }

 private:
  template <class... Values>
  auto writer(const char* name) {
    return [this, name](const Values&... values) { line(name, values...); };
  }

  template <class T>
  void write(const std::vector<T>& list, std::string_view brackets = "[]") {
    text_ += brackets.front();
    for (const T& element : list) {
      if (&element != list.data()) text_ += ',';
      write(element);
    }
    text_ += brackets.back();
  }

  template <class Record>
  void write(const Ref<Record>& record) {
    if (record) {
      write(fieldsOf(*record), "{}");
    } else {
      text_ += '-';
    }
  }

  void write(int value) { text_ += std::to_string(value); }
  void write(std::string_view word) { text_ += word; }

  static std::vector<int> fieldsOf(const Pos& pos);
  static std::vector<int> fieldsOf(const DamageDB& hit);
  static std::vector<int> fieldsOf(const BuffDB& buff);
  static std::vector<int> fieldsOf(const CombatRole& role);

  int now_ = 0;
  std::string text_;
};

}  // namespace pelor::fight
