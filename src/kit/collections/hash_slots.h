#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/object.h"
#include "kit/collections/equality_comparer.h"
#include "kit/collections/hash_helpers.h"
#include "kit/collections/sr.h"
#include "kit/errors.h"

namespace nocturo {

// What the dictionary and the lookup share: chains of slots in parallel arrays, which work as soon as they are loaded.
// Stored indexes are not trusted, so every cell is reached with a check.
template <class TKey, class TValue>
class HashSlots {
 public:
  template <class Self>
  static void Describe(Schema<Self>& is) {
    static_assert(kIsWritable<TKey> && kIsWritable<TValue>, "the serializer cannot store these types");
    is.Field("buckets", &HashSlots::buckets);
    is.Field("count", &HashSlots::count);
    is.Field("entriesHashCode", &HashSlots::entriesHashCode);
    is.Field("entriesNext", &HashSlots::entriesNext);
    is.Field("entriesKey", &HashSlots::entriesKey);
    is.Field("entriesValue", &HashSlots::entriesValue);
  }

  virtual ~HashSlots() = default;

  virtual const EqualityComparer<TKey>& Comparer() const { return EqualityComparer<TKey>::Default(); }
  int Capacity() const { return static_cast<int>(buckets.size()); }

  // Of several entries for the key, the newest.
  bool TryGetValue(const TKey& key, TValue& value) const {
    const int slot = FindEntry(key);
    value = slot == kNone ? TValue{} : entriesValue.at(slot);
    return slot != kNone;
  }

 protected:
  // No slot; as a hash code, a freed slot.
  static constexpr int kNone = -1;

  // blankLink is what the link of a slot holds before its first use.
  HashSlots(int initialCapacity, int blankLink) : blankLink(blankLink) {
    Initialize(HashHelpers::GetPrime(initialCapacity));
  }

  int CodeOf(const TKey& key) const {
    if (IsNull(key)) throw ArgumentNullError("key");
    return Comparer().GetHashCode(key) & 0x7FFFFFFF;
  }
  bool IsLive(int slot) const { return entriesHashCode.at(slot) >= 0; }
  void CheckVersion(int expected) const {
    if (version != expected) throw InvalidOperationError(SR::InvalidOperation_EnumFailedVersion);
  }

  using SlotTest = std::function<bool(int slot)>;
  static bool AnySlot(int) { return true; }

  // The first slot of the key, along its chain, that the test accepts; or else kNone.
  int FindEntry(const TKey& key, const SlotTest& accept = AnySlot) const {
    const int code = CodeOf(key);
    return buckets.empty() ? kNone : FindFrom(buckets[code % Capacity()], code, key, accept);
  }
  int FindFrom(int slot, int code, const TKey& key, const SlotTest& accept = AnySlot) const {
    for (int steps = 0; slot != kNone; slot = entriesNext.at(slot)) {
      if (++steps > Capacity()) throw ContentError("a stored collection has a chain that runs in a circle");
      if (entriesHashCode.at(slot) == code && Comparer().Equals(entriesKey.at(slot), key) && accept(slot)) return slot;
    }
    return kNone;
  }

  // Takes the first slot that was never used, growing the arrays if there is none.
  int NewSlot() {
    if (count == Capacity()) Resize(HashHelpers::ExpandPrime(count));
    return count++;
  }
  void Fill(int slot, int code, TKey key, TValue value) {
    entriesHashCode.at(slot) = code;
    entriesKey.at(slot) = std::move(key);
    entriesValue.at(slot) = std::move(value);
    if (code != kNone) Link(slot);
  }
  void Unlink(int slot) {
    int* link = &buckets.at(entriesHashCode.at(slot) % Capacity());
    while (*link != slot) link = &entriesNext.at(*link);
    *link = entriesNext.at(slot);
  }

  void ClearSlots() {
    if (count == 0) return;
    Initialize(Capacity());
    ++version;
  }
  // Keeps the given slots alone, in that order and with no room to spare.
  void Compact(const std::vector<int>& slots) {
    std::vector<int> codes;
    for (const int slot : slots) codes.push_back(CodeOf(entriesKey.at(slot)));
    std::vector<TKey> keys = std::move(entriesKey);
    std::vector<TValue> values = std::move(entriesValue);
    Initialize(static_cast<int>(slots.size()));
    for (const int slot : slots) {
      const int place = NewSlot();
      Fill(place, codes[place], std::move(keys.at(slot)), std::move(values.at(slot)));
    }
  }

  std::vector<int> buckets;
  int count = 0;  // slots used so far, freed ones included
  std::vector<int> entriesHashCode;
  std::vector<int> entriesNext;
  std::vector<TKey> entriesKey;
  std::vector<TValue> entriesValue;
  int version = 0;

 private:
  void Initialize(int capacity) {
    count = 0;
    entriesHashCode = std::vector<int>();
    entriesNext = std::vector<int>();
    entriesKey = std::vector<TKey>();
    entriesValue = std::vector<TValue>();
    Resize(capacity);
  }
  void Resize(int newSize) {
    buckets = std::vector<int>(newSize, kNone);
    entriesHashCode.resize(newSize);
    entriesNext.resize(newSize, blankLink);
    entriesKey.resize(newSize);
    entriesValue.resize(newSize);
    for (int slot = 0; slot < count; ++slot) {
      if (IsLive(slot)) Link(slot);
    }
  }
  void Link(int slot) { entriesNext.at(slot) = std::exchange(buckets.at(entriesHashCode[slot] % Capacity()), slot); }

  int blankLink;
};

}  // namespace nocturo
