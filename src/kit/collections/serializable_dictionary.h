/*
 * Keeps keys and values in numbered slots, which are found by hash through chains that start at
 * buckets. Insert looks the key up with FindEntry; an absent key gets a slot from TakeSlot, and
 * Fill stores and links it. Remove unlinks the slot, marks it with kNone as its hash code and
 * pushes it on a free list that runs through entriesNext. Enumerators and views walk the slots in
 * place through a function pointer, and they rely on version, which Insert and Remove raise, to
 * notice a change.
 */
#pragma once

#include <any>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "kit/collections/copying.h"
#include "kit/collections/enumerable.h"
#include "kit/collections/hash_slots.h"

namespace nocturo {

// A key and a value, for callers that know neither type.
struct DictionaryEntry {
  DictionaryEntry() = default;
  template <class K, class V>
  explicit DictionaryEntry(const std::pair<K, V>& pair) : Key(pair.first), Value(pair.second) {}

  // Both hold copies under the exact types of the pair, so std::any_cast has to name K or V
  // itself.
  std::any Key;
  std::any Value;
};

// A hash map that the engine's serializer stores and loads ready for use. It enumerates in the order of its slots, and
// a new key takes the slot that was freed last. A concrete dictionary is a subclass that fixes both types.
template <class TKey, class TValue>
class SerializableDictionary : public HashSlots<TKey, TValue>, public Enumerable<SerializableDictionary<TKey, TValue>> {
  using Slots = HashSlots<TKey, TValue>;
  using Slots::kNone;

 public:
  using Pair = std::pair<TKey, TValue>;
  // Reads what an enumerator or a view shows of a slot.
  template <class Item>
  using Reader = Item (*)(const SerializableDictionary&, int slot);

  // Fails once the dictionary has changed. The dictionary must outlive it.
  template <class Item>
  class SlotEnumerator {
   public:
    SlotEnumerator(const SerializableDictionary& dictionary, Reader<Item> read)
        : dictionary(&dictionary), read(read), version(dictionary.version) {}

    bool MoveNext() {
      // Checked before any slot is read. SetItem raises the version even for a key that is already
      // present, so overwriting values during a walk fails at the next step.
      dictionary->CheckVersion(version);
      while (index < dictionary->count) {
        const int slot = index++;
        if (!dictionary->IsLive(slot)) continue;
        current = read(*dictionary, slot);
        return true;
      }
      // One past count marks the end, since index equals count while the last slot is still the
      // current item. With a count of 3, slot 2 is shown at index 3 and the end is index 4.
      MoveOffItems(dictionary->count + 1);
      return false;
    }
    void Reset() {
      dictionary->CheckVersion(version);
      MoveOffItems(0);
    }
    // Makes no check: off the items it gives the blank Item that MoveOffItems left.
    const Item& Current() const { return current; }
    // Refused before the first item and after the last.
    std::any UntypedCurrent() const { return CheckedCurrent(); }

   protected:
    const Item& CheckedCurrent() const {
      // Index 0 means before the first MoveNext or after Reset. An empty dictionary goes from 0
      // straight to 1, which is count + 1, so it is refused at both.
      if (index == 0 || index == dictionary->count + 1) {
        throw InvalidOperationError(SR::InvalidOperation_EnumOpCantHappen);
      }
      return current;
    }

   private:
    void MoveOffItems(int newIndex) {
      index = newIndex;
      current = {};
    }

    const SerializableDictionary* dictionary;
    Reader<Item> read;
    int version;
    int index = 0;
    Item current{};
  };

  class Enumerator : public SlotEnumerator<Pair> {
   public:
    enum Mode { DictEntry = 1, KeyValuePair = 2 };

    Enumerator(const SerializableDictionary& dictionary, Mode mode)
        : SlotEnumerator<Pair>(dictionary, PairAt), getEnumeratorRetType(mode) {}

    // Hides the base method and does not override it, so the mode counts only for calls made on an
    // Enumerator. Through a SlotEnumerator reference the result is the plain pair.
    std::any UntypedCurrent() const {
      if (getEnumeratorRetType == DictEntry) return DictionaryEntry(this->CheckedCurrent());
      return this->CheckedCurrent();
    }
    std::any UntypedKey() const { return this->CheckedCurrent().first; }
    std::any UntypedValue() const { return this->CheckedCurrent().second; }

   private:
    Mode getEnumeratorRetType;
  };

  // A live, read-only view of the keys or of the values.
  template <bool kOfKeys>
  class View : public Enumerable<View<kOfKeys>> {
   public:
    using Item = std::conditional_t<kOfKeys, TKey, TValue>;
    using Enumerator = SlotEnumerator<Item>;

    explicit View(const SerializableDictionary* dictionary) : dictionary(dictionary) {
      if (!dictionary) throw ArgumentNullError("dictionary");
    }

    int Count() const { return dictionary->Count(); }
    Enumerator GetEnumerator() const { return {*dictionary, ItemAt}; }
    void CopyTo(std::vector<Item>* array, int index) const { CopyItems(*this, array, index); }
    void CopyTo(const UntypedArray& array, int index) const { CopyItemsUntyped<Item>(*this, array, index); }
    bool Contains(const Item& item) const {
      if constexpr (kOfKeys) {
        return dictionary->ContainsKey(item);
      } else {
        return dictionary->ContainsValue(item);
      }
    }

    bool IsReadOnly() const { return true; }
    [[noreturn]] void Add(const Item&) const { Clear(); }
    [[noreturn]] void Remove(const Item&) const { Clear(); }
    // Add and Remove end here too, so the three throw the same error, with a text chosen by
    // kOfKeys.
    [[noreturn]] void Clear() const {
      throw NotSupportedError(kOfKeys ? SR::NotSupported_KeyCollectionSet : SR::NotSupported_ValueCollectionSet);
    }

    bool IsSynchronized() const { return false; }
    std::recursive_mutex& SyncRoot() const { return dictionary->SyncRoot(); }

   private:
    static Item ItemAt(const SerializableDictionary& dictionary, int slot) {
      // PairAt copies key and value, and the wanted half is then moved out, so walking the keys
      // copies the values as well.
      return std::get<(kOfKeys ? 0 : 1)>(PairAt(dictionary, slot));
    }

    const SerializableDictionary* dictionary;
  };
  using KeyCollection = View<true>;
  using ValueCollection = View<false>;

  template <class Self>
  static void Describe(Schema<Self>& is) {
    Slots::Describe(is);
    // count includes freed slots, so without these two fields a loaded dictionary would report too
    // many items and could not reuse the slots.
    is.Field("freeCount", &SerializableDictionary::freeCount);
    is.Field("freeList", &SerializableDictionary::freeList);
  }

  int Count() const { return this->count - freeCount; }
  const KeyCollection& Keys() const { return ViewIn(unshared.keys); }
  const ValueCollection& Values() const { return ViewIn(unshared.values); }
  Enumerator GetEnumerator() const { return {*this, Enumerator::KeyValuePair}; }

  TValue Item(const TKey& key) const {
    const int slot = this->FindEntry(key);
    if (slot == kNone) throw KeyNotFoundError();
    return this->entriesValue.at(slot);
  }
  bool ContainsKey(const TKey& key) const { return this->FindEntry(key) != kNone; }
  // Compares the live slots one after another, where ContainsKey follows a single chain.
  bool ContainsValue(const TValue& value) const {
    for (const TValue& stored : Values()) {
      if (AreEqual(stored, value)) return true;
    }
    return false;
  }

  void SetItem(const TKey& key, TValue value) { Insert(key, std::move(value), false); }
  void Add(const TKey& key, TValue value) { Insert(key, std::move(value), true); }
  bool Remove(const TKey& key) {
    const int slot = this->FindEntry(key);
    if (slot == kNone) return false;
    // Has to come before Fill, which overwrites the hash code that Unlink uses to find the bucket.
    this->Unlink(slot);
    // With kNone as its code the slot is no longer live, and Fill does not link it. The blank key
    // and value replace what was stored.
    this->Fill(slot, kNone, {}, {});
    // The link now leads to the slot freed before. Freeing 2 and then 5 gives freeList 5,
    // entriesNext[5] = 2 and entriesNext[2] = kNone.
    this->entriesNext[slot] = std::exchange(freeList, slot);
    ++freeCount;
    ++this->version;
    return true;
  }
  void Clear() {
    this->ClearSlots();
    ForgetFreedSlots();
  }
  // Shrinks the capacity to exactly Count.
  void TrimExcess() {
    std::vector<int> live;
    for (int slot = 0; slot < this->count; ++slot) {
      if (this->IsLive(slot)) live.push_back(slot);
    }
    this->Compact(live);
    // Compact renumbers the slots, so live slots 0, 2 and 5 become 0, 1 and 2, and the old free
    // list would lead to slots in use or past the end.
    ForgetFreedSlots();
  }

  // As a collection of pairs. A pair matches only if its value does too.
  void AddPair(const Pair& pair) { Add(pair.first, pair.second); }
  bool ContainsPair(const Pair& pair) const {
    TValue stored{};
    return this->TryGetValue(pair.first, stored) && AreEqual(stored, pair.second);
  }
  bool RemovePair(const Pair& pair) { return ContainsPair(pair) && Remove(pair.first); }
  void CopyTo(std::vector<Pair>* array, int index) const { CopyItems(*this, array, index); }
  bool IsReadOnly() const { return false; }

  // For callers that share the dictionary between threads; it takes no lock itself.
  std::recursive_mutex& SyncRoot() const { return unshared.syncRoot; }

 protected:
  // A capacity of 0 becomes 3, the first prime of the table.
  explicit SerializableDictionary(int initialCapacity = 0) : Slots(initialCapacity, 0) {}

 private:
  // What belongs to this very object: a copy of the dictionary starts with its own.
  struct Unshared {
    Unshared() = default;
    // Copies nothing, because a view points back to the dictionary it was made in, and a mutex
    // cannot be copied.
    Unshared(const Unshared&) {}
    // The target keeps its own views, which still point to the right dictionary, and its own
    // mutex.
    Unshared& operator=(const Unshared&) { return *this; }

    std::optional<KeyCollection> keys;
    std::optional<ValueCollection> values;
    std::recursive_mutex syncRoot;
  };

  static Pair PairAt(const SerializableDictionary& dictionary, int slot) {
    return {dictionary.entriesKey.at(slot), dictionary.entriesValue.at(slot)};
  }
  template <class V>
  const V& ViewIn(std::optional<V>& view) const {
    // Made at the first call and then reused, so the reference stays valid as long as the
    // dictionary lives.
    return view ? *view : view.emplace(this);
  }

  // SetItem and Add both end here; add decides whether a key that is present is an error or gets a
  // new value.
  void Insert(const TKey& key, TValue value, bool add) {
    if (const int slot = this->FindEntry(key); slot == kNone) {
      const int code = this->CodeOf(key);
      this->Fill(TakeSlot(), code, key, std::move(value));
    } else if (add) {
      // Leaves before version is raised, so a refused Add does not disturb running enumerators.
      throw ArgumentError(SR::Argument_AddingDuplicate);
    } else {
      this->entriesValue.at(slot) = std::move(value);
    }
    ++this->version;
  }
  int TakeSlot() {
    // Freed slots are used up first, so the arrays grow only when there are none.
    if (freeCount == 0) return this->NewSlot();
    --freeCount;
    // The link of the slot taken names the next freed one, which becomes the head of the list.
    // Fill then overwrites that link with one for the chain.
    return std::exchange(freeList, this->entriesNext.at(freeList));
  }
  void ForgetFreedSlots() {
    freeCount = 0;
    freeList = kNone;
  }

  int freeCount = 0;
  // The head of the free list, which is kNone whenever freeCount is 0.
  int freeList = kNone;
  mutable Unshared unshared;
};

// The sample of a concrete dictionary.
class TestDictionary : public SerializableDictionary<std::string, int> {};

}  // namespace nocturo
