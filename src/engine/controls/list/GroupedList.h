#pragma once

#include <vector>

#include "engine/controls/list/List.h"

namespace pelor {

/// A heading and the items under it.
template <class Header, class Item>
struct ListGroup {
  Header header{};
  std::vector<Item> children{};
};

/// A list whose items come in groups, each under a heading that has a row class of its own and
/// cannot be selected. Indices count headings and items alike, in the order in which they are
/// shown.
///
///     std::vector<ListGroup<std::string, Ref<Role>>> groups = ...;
///     list->setGroups<HeadingRow, HeroRow>(groups);
class GroupedList : public List {
 public:
  /// Starts afresh, like `setRows`. A group is anything with a `header` and `children`.
  template <class HeaderClass, class RowClass, std::ranges::input_range Groups>
  void setGroups(const Groups& groups) {
    headerFactory_ = &makeRow<HeaderClass>;
    setItemRendererType<RowClass>();
    std::vector<Value> entries;
    for (const auto& group : groups) {
      entries.emplace_back(Heading{Value(group.header)});
      for (const auto& child : group.children) entries.emplace_back(child);
    }
    setDataProvider(std::move(entries));
  }

  bool isHeader(int index) const;
  bool canSelect(int index) const override { return !isHeader(index); }

 protected:
  RowFactory factoryFor(int index) const override;
  Value dataFor(int index) const override;

 private:
  struct Heading {
    Value header;
  };

  RowFactory headerFactory_ = nullptr;
};

}  // namespace pelor
