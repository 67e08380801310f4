#pragma once

// Copying a collection's items into an array, from an index on. Every refusal comes before the first write.

#include <any>
#include <vector>

#include "kit/collections/sr.h"
#include "kit/errors.h"

namespace nocturo {

// A destination whose element type is known only at run time.
struct UntypedArray {
  UntypedArray() = default;  // no array at all
  template <class T>
  UntypedArray(std::vector<T>& array) : cells(&array), length(array.size()) {}

  template <class T>
  std::vector<T>* As() const {
    return cells.type() == typeid(std::vector<T>*) ? std::any_cast<std::vector<T>*>(cells) : nullptr;
  }

  std::any cells;
  std::size_t length = 0;
  int rank = 1;
  int lowerBound = 0;
};

inline void CheckRoom(std::size_t length, int index, int needed) {
  if (index < 0 || static_cast<std::size_t>(index) > length) {
    throw ArgumentOutOfRangeError(SR::ArgumentOutOfRange_Index, "index", index);
  }
  if (length - index < static_cast<std::size_t>(needed)) throw ArgumentError(SR::Arg_ArrayPlusOffTooSmall);
}

template <class Cell>
void CopyItems(const auto& items, std::vector<Cell>* array, int index) {
  if (!array) throw ArgumentNullError("array");
  CheckRoom(array->size(), index, items.Count());
  for (const auto& item : items) (*array)[index++] = Cell(item);
}

// The array's elements must be std::any or one of the types Cell.
template <class... Cell>
void CopyItemsUntyped(const auto& items, const UntypedArray& array, int index) {
  if (!array.cells.has_value()) throw ArgumentNullError("array");
  if (array.rank != 1) throw ArgumentError(SR::Arg_RankMultiDimNotSupported, "array");
  if (array.lowerBound != 0) throw ArgumentError(SR::Arg_NonZeroLowerBound, "array");
  CheckRoom(array.length, index, items.Count());

  const auto copyTo = [&](auto* typed) {
    if (typed) CopyItems(items, typed, index);
    return typed != nullptr;
  };
  if (!(copyTo(array.As<Cell>()) || ... || copyTo(array.As<std::any>()))) {
    throw ArgumentError(SR::Argument_InvalidArrayType, "array");
  }
}

}  // namespace nocturo
