#pragma once

#include <iterator>
#include <utility>

namespace nocturo {

// Steps an enumerator (MoveNext and Current) for a range-based for.
template <class Enumerator>
class EnumeratorCursor {
 public:
  explicit EnumeratorCursor(Enumerator source) : enumerator(std::move(source)) { ++*this; }

  decltype(auto) operator*() const { return enumerator.Current(); }
  EnumeratorCursor& operator++() {
    isOnItem = enumerator.MoveNext();
    return *this;
  }
  bool operator==(std::default_sentinel_t) const { return !isOnItem; }

 private:
  Enumerator enumerator;
  bool isOnItem = false;
};

// Makes a range of a class that has GetEnumerator.
template <class Self>
class Enumerable {
 public:
  auto begin() const { return EnumeratorCursor(static_cast<const Self&>(*this).GetEnumerator()); }
  std::default_sentinel_t end() const { return {}; }
};

}  // namespace nocturo
