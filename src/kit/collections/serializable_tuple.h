/*
 * Holds its items by value and derives equality, a hash and a text from them, item by item. Equals
 * and GetHashCode are what AreEqual and HashOf call on a class, so a tuple can serve as the key of
 * a dictionary. Both go over the same items, and one that counts in only one of them could break
 * lookups. The type std::monostate marks a third or fourth item as absent.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <variant>

#include "engine/scene/object.h"
#include "kit/collections/equality_comparer.h"

namespace nocturo {

// Two, three or four items that never change, and that the engine's serializer can store. A concrete tuple is a
// subclass that fixes their types.
template <class T1, class T2, class T3 = std::monostate, class T4 = std::monostate>
class SerializableTuple {
  static constexpr bool kHasThird = !std::is_same_v<T3, std::monostate>;
  static constexpr bool kHasFourth = !std::is_same_v<T4, std::monostate>;

 public:
  template <class Self>
  static void Describe(Schema<Self>& is) {
    static_assert(
        kIsWritable<T1> && kIsWritable<T2> && (!kHasThird || kIsWritable<T3>)&&(!kHasFourth || kIsWritable<T4>),
        "the serializer cannot store these types");
    is.Field("item1", &SerializableTuple::item1);
    is.Field("item2", &SerializableTuple::item2);
    // An absent item gets no field in the stored form.
    if constexpr (kHasThird) is.Field("item3", &SerializableTuple::item3);
    if constexpr (kHasFourth) is.Field("item4", &SerializableTuple::item4);
  }

  const T1& Item1() const { return item1; }
  const T2& Item2() const { return item2; }
  const T3& Item3() const requires kHasThird { return item3; }
  const T4& Item4() const requires kHasFourth { return item4; }

  bool Equals(const SerializableTuple& other) const {
    // Absent items need no case of their own, since two std::monostate values always compare
    // equal.
    return AreEqual(item1, other.item1) && AreEqual(item2, other.item2) && AreEqual(item3, other.item3) &&
           AreEqual(item4, other.item4);
  }

  std::int32_t GetHashCode() const {
    const std::int32_t firstPair = Combine(HashOf(item1), HashOf(item2));
    if constexpr (kHasFourth) {
      return Combine(firstPair, Combine(HashOf(item3), HashOf(item4)));
    } else if constexpr (kHasThird) {
      return Combine(firstPair, HashOf(item3));
    }
    return firstPair;
  }

  // "(1, a)"
  std::string ToString() const {
    std::string text = TextOf(item1) + ", " + TextOf(item2);
    if constexpr (kHasThird) text += ", " + TextOf(item3);
    if constexpr (kHasFourth) text += ", " + TextOf(item4);
    return "(" + text + ")";
  }

 protected:
  SerializableTuple() = default;
  SerializableTuple(T1 item1, T2 item2, T3 item3 = {}, T4 item4 = {})
      : item1(std::move(item1)), item2(std::move(item2)), item3(std::move(item3)), item4(std::move(item4)) {}

 private:
  // Unsigned, so that the product wraps around instead of overflowing. Items 1 and 2 give 33 ^ 2 =
  // 35, and a third item 3 turns that into 1155 ^ 3 = 1152.
  static std::int32_t Combine(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>((a * 33) ^ b); }

  template <class T>
  static std::string TextOf(const T& item) {
    if constexpr (Nullable<T>) {
      // Null becomes an empty text, so a 1 followed by a null reads "(1, )".
      return item ? TextOf(*item) : "";
    } else if constexpr (requires { item.ToString(); }) {
      return item.ToString();
    } else {
      return fmt::to_string(item);
    }
  }

  T1 item1{};
  T2 item2{};
  [[no_unique_address]] T3 item3{};
  [[no_unique_address]] T4 item4{};
};

}  // namespace nocturo
