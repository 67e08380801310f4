/*
 * Copies a collection's items into a new vector at each call of Items, using the collection's own
 * Count and CopyTo. One template serves the dictionary, its keys and its values.
 */
#pragma once

// These show a dictionary, its keys or its values to a debugger as a plain array.

#include "kit/collections/serializable_dictionary.h"

namespace nocturo {

template <class Collection, class Item>
class DebugView {
 public:
  // Null is refused here, so Items can use the pointer unchecked.
  explicit DebugView(const Collection* source, const char* paramName = "collection") : source(source) {
    if (!source) throw ArgumentNullError(paramName);
  }

  std::vector<Item> Items() const {
    // Made at full length first, so that each item has a cell to be copied into. Item must
    // therefore be default-constructible.
    std::vector<Item> items(source->Count());
    source->CopyTo(&items, 0);
    return items;
  }

 private:
  // Not owned, so the collection must outlive the view.
  const Collection* source;
};

template <class K, class V>
class IDictionaryDebugView : public DebugView<SerializableDictionary<K, V>, std::pair<K, V>> {
 public:
  // Passes its own parameter name on, so that the error for null names the dictionary.
  explicit IDictionaryDebugView(const SerializableDictionary<K, V>* dictionary)
      : IDictionaryDebugView::DebugView(dictionary, "dictionary") {}
};

template <class K, class V>
using DictionaryKeyCollectionDebugView = DebugView<typename SerializableDictionary<K, V>::KeyCollection, K>;

template <class K, class V>
using DictionaryValueCollectionDebugView = DebugView<typename SerializableDictionary<K, V>::ValueCollection, V>;

}  // namespace nocturo
