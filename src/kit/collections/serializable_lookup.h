#pragma once

#include <string>

#include "kit/collections/enumerable.h"
#include "kit/collections/hash_slots.h"

namespace nocturo {

// A multi-map that the engine's serializer stores and loads ready for use. Entries are only ever appended, and it
// enumerates as groups, in the order in which their keys first came. A concrete lookup is a subclass.
template <class TKey, class TElement>
class SerializableLookup : public HashSlots<TKey, TElement>, public Enumerable<SerializableLookup<TKey, TElement>> {
  using Slots = HashSlots<TKey, TElement>;
  using Slots::kNone;

 public:
  // The elements that a key had when this was made, oldest first. They cannot be read once the lookup has changed.
  class LookupCollection : public Enumerable<LookupCollection> {
   public:
    class Enumerator;

    LookupCollection(const SerializableLookup& lookup, const TKey& key)
        : lookup(&lookup), version(lookup.version), indexes(lookup.FindEntries(key)) {
      std::ranges::reverse(indexes);
    }

    int Count() const { return static_cast<int>(indexes.size()); }
    Enumerator GetEnumerator() const { return Enumerator(*this); }
    bool Contains(const TElement& element) const {
      return std::ranges::any_of(indexes, [&](int slot) { return AreEqual(Read(slot), element); });
    }
    void CopyTo(std::vector<TElement>& array, int arrayIndex) const {
      lookup->CheckVersion(version);
      for (const int slot : indexes) {
        if (arrayIndex < 0 || arrayIndex >= std::ssize(array)) throw IndexOutOfRangeError();
        array[arrayIndex++] = Read(slot);
      }
    }

    bool IsReadOnly() const { return true; }
    [[noreturn]] void Add(const TElement&) const { throw NotSupportedError(); }
    [[noreturn]] void Remove(const TElement&) const { throw NotSupportedError(); }
    [[noreturn]] void Clear() const { throw NotSupportedError(); }

   private:
    friend SerializableLookup;

    TElement Read(int slot) const {
      lookup->CheckVersion(version);
      return lookup->entriesValue.at(slot);
    }

    const SerializableLookup* lookup;
    int version;
    std::vector<int> indexes;
  };

  // A key with whatever elements it has at the moment it is enumerated.
  class Grouping : public Enumerable<Grouping> {
   public:
    Grouping(const SerializableLookup& lookup, TKey key) : lookup(&lookup), key(std::move(key)) {}

    const TKey& Key() const { return key; }
    auto GetEnumerator() const { return lookup->Item(key).GetEnumerator(); }

   private:
    const SerializableLookup* lookup;
    TKey key;
  };

  class Enumerator {
   public:
    explicit Enumerator(const SerializableLookup& lookup) : lookup(&lookup) {}

    bool MoveNext() {
      while (index < lookup->count) {
        const int slot = index++;
        if (!lookup->IsFirstOfItsKey(slot)) continue;
        key = lookup->entriesKey.at(slot);
        return true;
      }
      return false;
    }
    Grouping Current() const { return {*lookup, key}; }
    [[noreturn]] void Reset() const { throw NotSupportedError(); }

   private:
    const SerializableLookup* lookup;
    int index = 0;
    TKey key{};
  };

  // Of entries, not of keys.
  int Count() const { return this->count; }
  LookupCollection Item(const TKey& key) const { return {*this, key}; }
  bool Contains(const TKey& key) const { return this->FindEntry(key) != kNone; }
  Enumerator GetEnumerator() const { return Enumerator(*this); }

  void Add(const TKey& key, TElement element) {
    const int code = this->CodeOf(key);
    this->Fill(this->NewSlot(), code, key, std::move(element));
    ++this->version;
  }
  void Clear() { this->ClearSlots(); }
  // Shrinks the capacity to exactly Count, and puts the entries of each key side by side.
  void TrimExcess() {
    std::vector<int> regrouped;
    for (const Grouping& group : *this) {
      for (const LookupCollection elements = Item(group.Key()); const int slot : elements.indexes) {
        regrouped.push_back(slot);
      }
    }
    this->Compact(regrouped);
  }

 protected:
  explicit SerializableLookup(int initialCapacity = 0) : Slots(initialCapacity, kNone) {}

 private:
  // Newest first.
  std::vector<int> FindEntries(const TKey& key) const {
    std::vector<int> slots;
    this->FindEntry(key, [&](int slot) {
      slots.push_back(slot);
      return false;
    });
    return slots;
  }
  // A chain runs from new to old, so the older entries of a key lie further along it.
  bool IsFirstOfItsKey(int slot) const {
    return this->FindFrom(this->entriesNext.at(slot), this->entriesHashCode.at(slot), this->entriesKey.at(slot)) ==
           kNone;
  }
};

template <class TKey, class TElement>
class SerializableLookup<TKey, TElement>::LookupCollection::Enumerator {
 public:
  explicit Enumerator(LookupCollection elements) : elements(std::move(elements)) {}

  bool MoveNext() {
    if (position == elements.Count()) return false;
    current = elements.Read(elements.indexes[position]);
    ++position;
    return true;
  }
  const TElement& Current() const { return current; }
  [[noreturn]] void Reset() const { throw NotSupportedError(); }

 private:
  LookupCollection elements;
  int position = 0;
  TElement current{};
};

// The sample of a concrete lookup.
class TestLookup : public SerializableLookup<std::string, int> {};

}  // namespace nocturo
