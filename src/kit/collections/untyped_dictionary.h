/*
 * Gives access to a typed dictionary through std::any, unwrapping keys and values and passing them
 * on. AsKey and ToPair hold the type checks: reads and Remove go through AsKey alone, while
 * SetItem and Add need a whole pair from ToPair and throw if either half has the wrong type. An
 * empty key throws in all of them.
 */
#pragma once

#include <any>

#include "kit/collections/serializable_dictionary.h"

namespace nocturo {

// A dictionary, for callers that know neither of its types. An empty std::any is null.
class IUntypedDictionary {
 public:
  virtual ~IUntypedDictionary() = default;

  // A key of another type is simply absent for these three.
  virtual std::any Item(const std::any& key) const = 0;
  virtual bool Contains(const std::any& key) const = 0;
  virtual void Remove(const std::any& key) = 0;

  virtual void SetItem(const std::any& key, const std::any& value) = 0;
  virtual void Add(const std::any& key, const std::any& value) = 0;
  // Into an array of pairs, of DictionaryEntry or of std::any.
  virtual void CopyTo(const UntypedArray& array, int index) const = 0;

  virtual int Count() const = 0;
  virtual std::recursive_mutex& SyncRoot() const = 0;
  bool IsFixedSize() const { return false; }
  bool IsReadOnly() const { return false; }
  bool IsSynchronized() const { return false; }
};

template <class TKey, class TValue>
class UntypedDictionary : public IUntypedDictionary {
  using Typed = SerializableDictionary<TKey, TValue>;

 public:
  explicit UntypedDictionary(SerializableDictionary<TKey, TValue>& dictionary) : dictionary(dictionary) {}

  std::any Item(const std::any& key) const override {
    // Once Contains is true, AsKey cannot give null, so its result is dereferenced directly. An
    // absent key gives an empty std::any, where the typed Item would throw.
    return Contains(key) ? std::any(dictionary.Item(*AsKey(key))) : std::any();
  }
  bool Contains(const std::any& key) const override { return AsKey(key) && dictionary.ContainsKey(*AsKey(key)); }
  void Remove(const std::any& key) override {
    if (const TKey* typed = AsKey(key)) dictionary.Remove(*typed);
  }

  void SetItem(const std::any& key, const std::any& value) override {
    const auto pair = ToPair(key, value);
    dictionary.SetItem(pair.first, pair.second);
  }
  void Add(const std::any& key, const std::any& value) override { dictionary.AddPair(ToPair(key, value)); }
  void CopyTo(const UntypedArray& array, int index) const override {
    CopyItemsUntyped<typename Typed::Pair, DictionaryEntry>(dictionary, array, index);
  }

  int Count() const override { return dictionary.Count(); }
  std::recursive_mutex& SyncRoot() const override { return dictionary.SyncRoot(); }
  const auto& Keys() const { return dictionary.Keys(); }
  const auto& Values() const { return dictionary.Values(); }
  // The enumerator points to the dictionary itself, so it does not depend on this wrapper staying
  // alive.
  typename Typed::Enumerator GetEnumerator() const { return {dictionary, Typed::Enumerator::DictEntry}; }

 private:
  static const TKey* AsKey(const std::any& key) {
    if (!key.has_value()) throw ArgumentNullError("key");
    // Matches the exact type only. With std::string keys, a std::any made from a string literal
    // holds a const char*, and the result is null.
    return std::any_cast<TKey>(&key);
  }

  static typename Typed::Pair ToPair(const std::any& key, const std::any& value) {
    const TKey* typedKey = AsKey(key);
    // Comes before the test of the key's type, so a key of the wrong type with an empty value for
    // an int reports the value.
    if (!value.has_value() && !Nullable<TValue>) throw ArgumentNullError("value");
    if (!typedKey) throw ArgumentError(SR::Arg_WrongType, "key");
    // Only a Nullable type gets this far without a value, and its blank TValue stands for null.
    if (!value.has_value()) return {*typedKey, TValue{}};
    const TValue* typedValue = std::any_cast<TValue>(&value);
    if (!typedValue) throw ArgumentError(SR::Arg_WrongType, "value");
    return {*typedKey, *typedValue};
  }

  // Not owned, so the dictionary must outlive this wrapper.
  Typed& dictionary;
};

}  // namespace nocturo
