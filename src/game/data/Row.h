#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

namespace pelor {

namespace detail {
[[noreturn]] void throwMissingRow(std::string_view sheetName);
}

/// A row of a sheet, or none. Copy it like a pointer: rows never change and are never freed.
/// Reading through an empty one throws an `Error` that names the sheet.
template <class T>
class Row {
 public:
  Row() = default;
  Row(std::nullptr_t) {}
  explicit Row(const T* row) : row_(row) {}

  const T* operator->() const {
    if (!row_) detail::throwMissingRow(T::sheetName);
    return row_;
  }
  const T& operator*() const { return *operator->(); }

  const T* get() const { return row_; }
  explicit operator bool() const { return row_ != nullptr; }
  bool operator==(const Row&) const = default;

 private:
  const T* row_ = nullptr;
};

/// Some rows of a sheet, whatever their type.
struct RowRange {
  const void* allRows = nullptr;
  /// Positions in `allRows`. Null stands for 0, 1, 2 and so on.
  const std::uint16_t* positions = nullptr;
  std::size_t size = 0;
};

/// A view of rows in file order. A lookup that finds nothing gives an empty one.
template <class T>
class Rows {
 public:
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using iterator_concept = std::forward_iterator_tag;
    using value_type = Row<T>;
    using reference = Row<T>;
    using pointer = void;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(RowRange range, std::size_t index) : range_(range), index_(index) {}

    Row<T> operator*() const { return Rows(range_)[index_]; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    Iterator operator++(int) { return {range_, index_++}; }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

   private:
    RowRange range_;
    std::size_t index_ = 0;
  };

  Rows() = default;
  explicit Rows(RowRange range) : range_(range) {}

  std::size_t size() const { return range_.size; }
  bool empty() const { return size() == 0; }
  explicit operator bool() const { return !empty(); }

  /// An index out of range, a negative one too, gives an empty row.
  Row<T> operator[](std::size_t index) const {
    if (index >= size()) return {};
    const std::size_t position = range_.positions ? range_.positions[index] : index;
    return Row<T>(static_cast<const T*>(range_.allRows) + position);
  }
  Row<T> front() const { return (*this)[0]; }
  Row<T> back() const { return (*this)[size() - 1]; }

  Iterator begin() const { return {range_, 0}; }
  Iterator end() const { return {range_, size()}; }

  /// A list of the caller's own, to sort or extend.
  std::vector<Row<T>> toVector() const { return std::vector<Row<T>>(begin(), end()); }

 private:
  RowRange range_;
};

}  // namespace pelor
