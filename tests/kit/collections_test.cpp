/*
 * Checks the hash-based collections, their debug and untyped views, the prime table sizes and the
 * tuples. Small helpers fill a collection from letters, send a value through serialization and
 * back, and flatten contents or errors into strings, so that a test can compare a whole state at
 * once. The expected orders and capacities pin down how slots are reused, grown and trimmed, not
 * just which items are found.
 */
#include <gmock/gmock.h>

#include <random>

#include "kit/collections/debug_views.h"
#include "kit/collections/serializable_lookup.h"
#include "kit/collections/serializable_tuple.h"
#include "kit/collections/untyped_dictionary.h"

namespace nocturo {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// The error's text, and the parameter that it names.
std::string ErrorOf(const Action& action) {
  // Only the first handler knows paramName, which follows the text after a space, as in
  // "Arg_WrongType key".
  try {
    action();
  } catch (const ArgumentError& error) {
    return error.what() + (error.paramName.empty() ? "" : " " + error.paramName);
  } catch (const std::exception& error) {
    return error.what();
  }
  return "no error";
}

// Each letter is a key, and its place the value.
template <class Collection>
Collection Filled(std::string_view letters) {
  // "abacb" adds a=0, b=1, a=2, c=3, b=4. Letters may repeat for a lookup, but a dictionary
  // refuses the second one.
  Collection collection;
  for (int place = 0; const char letter : letters) collection.Add({letter}, place++);
  return collection;
}

// Loads into a fresh object, so whatever the serialized text leaves out is lost. T needs a default
// constructor.
template <class T>
T Reloaded(const T& value) {
  T loaded;
  Deserialize(loaded, Serialize(value));
  return loaded;
}

std::string Text(const TestDictionary& dictionary) {
  std::string text;
  for (const auto& [key, value] : dictionary) text += key + std::to_string(value);
  return text;
}

std::string Text(const TestLookup& lookup) {
  std::string text;
  for (const auto& group : lookup) {
    text += group.Key();
    for (const int element : group) text += std::to_string(element);
  }
  return text;
}

TEST(HashHelpers, SizesTablesByPrimes) {
  EXPECT_EQ(HashHelpers::Primes()[22], 919);
  EXPECT_EQ(HashHelpers::Primes()[102], 2050765853);
  // 2146435070 is even and still comes back unchanged, so the result is not a prime for every
  // input.
  for (const auto& [min, prime] : {std::pair{0, 3}, {10, 11}, {11, 11}, {2146435070, 2146435070}}) {
    EXPECT_EQ(HashHelpers::GetPrime(min), prime);
  }
  // Growth goes to a prime above the doubled size: 3 gives 6, then 7, and 17 gives 34, then 37. It
  // ends at 2146435069, from where a further step is an error.
  for (const auto& [size, next] : {std::pair{3, 7}, {7, 17}, {17, 37}, {2146435068, 2146435069}}) {
    EXPECT_EQ(HashHelpers::ExpandPrime(size), next);
  }
  EXPECT_EQ(ErrorOf([] { HashHelpers::GetPrime(-1); }), "Arg_HTCapacityOverflow");
  EXPECT_EQ(ErrorOf([] { HashHelpers::ExpandPrime(2146435069); }), "Arg_HTCapacityOverflow");
}

TEST(Dictionary, AgreesWithAMapThroughChangesTrimsAndReloads) {
  std::mt19937 random(1);
  TestDictionary dictionary;
  std::map<std::string, int> expected;
  // The fixed seed repeats the same run each time, and 60 keys over 2000 steps make overwrites and
  // successful removals frequent. Equal counts plus a match for each expected key also rule out
  // leftovers.
  for (int step = 1; step <= 2000; ++step) {
    const std::string key = "key " + std::to_string(random() % 60);
    if (random() % 2) {
      dictionary.SetItem(key, expected[key] = step);
    } else {
      ASSERT_EQ(dictionary.Remove(key), expected.erase(key) == 1);
    }
    if (step % 97 == 0) dictionary.TrimExcess();
    if (step % 131 == 0) dictionary = Reloaded(dictionary);
    ASSERT_EQ(dictionary.Count(), std::ssize(expected));
    for (const auto& [known, value] : expected) ASSERT_EQ(dictionary.Item(known), value);
  }
}

TEST(Dictionary, ReusesTheSlotFreedLastAndTrimsInOrder) {
  auto dictionary = Filled<TestDictionary>("abcde");
  dictionary.Remove("a");
  dictionary.Remove("c");
  dictionary = Reloaded(dictionary);
  // The free slots are a's and c's, and c's was freed last, so x lands between b and d. This also
  // needs the list of free slots to survive the reload.
  dictionary.Add("x", 9);
  EXPECT_EQ(dictionary.Capacity(), 7);
  dictionary.TrimExcess();
  EXPECT_EQ(Text(dictionary), "b1x9d3e4");
  EXPECT_EQ(dictionary.Capacity(), 4);

  dictionary.Clear();
  dictionary.TrimExcess();
  EXPECT_FALSE(dictionary.Remove("b"));
  dictionary.Add("b", 1);
  // The 3 shows that trimming the cleared dictionary gave up its four slots.
  EXPECT_EQ(dictionary.Capacity(), 3);
}

TEST(Dictionary, AnEnumeratorNoticesChangesButNotRefusals) {
  auto dictionary = Filled<TestDictionary>("a");
  auto pairs = dictionary.GetEnumerator();
  EXPECT_EQ(ErrorOf([&] { pairs.UntypedCurrent(); }), "InvalidOperation_EnumOpCantHappen");
  EXPECT_EQ(ErrorOf([&] { dictionary.Add("a", 1); }), "Argument_AddingDuplicate");
  EXPECT_THROW(dictionary.Item("b"), KeyNotFoundError);
  // Key a holds 0, not 1, so nothing is removed and the enumerator stays valid.
  EXPECT_FALSE(dictionary.RemovePair({"a", 1}));
  EXPECT_TRUE(pairs.MoveNext());
  EXPECT_FALSE(pairs.MoveNext());
  EXPECT_EQ(ErrorOf([&] { pairs.UntypedKey(); }), "InvalidOperation_EnumOpCantHappen");
  // Overwriting a value counts as a change even though no key comes or goes.
  dictionary.SetItem("a", 1);
  EXPECT_EQ(ErrorOf([&] { pairs.Reset(); }), "InvalidOperation_EnumFailedVersion");
}

TEST(Dictionary, ViewsAreLiveReadOnlyAndCheckTheirCopies) {
  auto dictionary = Filled<TestDictionary>("a");
  const auto& keys = dictionary.Keys();
  // Copied after the source has handed out its keys, so a view carried over with the copy would
  // show the source's two keys instead of one.
  const TestDictionary copy = dictionary;
  dictionary.Add("b", 5);
  EXPECT_EQ(copy.Keys().Count(), 1);
  EXPECT_TRUE(dictionary.Values().Contains(5));
  EXPECT_EQ((IDictionaryDebugView(&dictionary).Items().back()), std::pair("b"s, 5));

  std::vector<std::string> cells(3);
  keys.CopyTo(&cells, 1);
  EXPECT_THAT(cells, ElementsAre("", "a", "b"));
  std::vector<int> numbers(3);
  EXPECT_EQ(ErrorOf([&] { keys.CopyTo(&cells, 2); }), "Arg_ArrayPlusOffTooSmall");
  EXPECT_EQ(ErrorOf([&] { keys.CopyTo(&cells, -1); }), "ArgumentOutOfRange_Index index");
  EXPECT_EQ(ErrorOf([&] { keys.CopyTo(numbers, 0); }), "Argument_InvalidArrayType array");
  EXPECT_EQ(ErrorOf([&] { keys.Add("c"); }), "NotSupported_KeyCollectionSet");
}

TEST(Dictionary, TheUntypedViewChecksTypes) {
  auto dictionary = Filled<TestDictionary>("a");
  UntypedDictionary untyped(dictionary);
  // The suffix matters: a plain literal would arrive as a const char*, which is not the key type.
  untyped.Add("b"s, 7);
  EXPECT_EQ(std::any_cast<int>(untyped.Item("b"s)), 7);
  // Reading with a key of the wrong type finds nothing, while writing with one throws.
  EXPECT_FALSE(untyped.Item(1).has_value());
  EXPECT_EQ(ErrorOf([&] { untyped.SetItem(1, 1); }), "Arg_WrongType key");
  EXPECT_EQ(ErrorOf([&] { untyped.SetItem("a"s, "x"s); }), "Arg_WrongType value");
  EXPECT_THROW(untyped.Add("c"s, {}), ArgumentNullError);

  std::vector<DictionaryEntry> entries(2);
  untyped.CopyTo(entries, 0);
  EXPECT_EQ(std::any_cast<std::string>(entries[1].Key), "b");
}

TEST(Dictionary, UsesItsOwnComparerAndRefusesNullKeys) {
  using Key = std::optional<int>;
  struct ByLastDigit : EqualityComparer<Key> {
    bool Equals(const Key& a, const Key& b) const override { return *a % 10 == *b % 10; }
    // 13 and 23 both hash to -3, so the dictionary has to turn a negative hash into a valid
    // bucket.
    std::int32_t GetHashCode(const Key& key) const override { return -(*key % 10); }
  };
  struct Digits : SerializableDictionary<Key, bool> {
    const EqualityComparer<Key>& Comparer() const override { return comparer; }
    ByLastDigit comparer;
  } digits;
  digits.Add(13, true);
  digits.TrimExcess();
  EXPECT_TRUE(digits.Item(23));
  // The comparer dereferences its keys unchecked, so the null must be refused before it is called.
  EXPECT_THROW(digits.ContainsKey(std::nullopt), ArgumentNullError);
}

TEST(Dictionary, DamagedChainsAreErrors) {
  // Each bucket leads to entry 0, whatever "a" hashes to. A link of 0 makes that entry follow
  // itself in an endless ring, and 99 points past the three slots.
  for (const std::string link : {"0", "99"}) {
    TestDictionary dictionary;
    Deserialize(dictionary, R"(<value buckets="0 0 0" count="1" entriesNext=")" + link + R"( 0 0"/>)");
    EXPECT_ANY_THROW(dictionary.ContainsKey("a"));
  }
}

TEST(Lookup, KeepsItsGroupsThroughGrowthReloadAndTrim) {
  auto lookup = Reloaded(Filled<TestLookup>("abacb"));
  // The first pass sees the reloaded table, the second the trimmed one. Capacity counts elements,
  // not keys: five remain for three keys.
  for (const int capacity : {7, 5}) {
    EXPECT_EQ(lookup.Capacity(), capacity);
    EXPECT_EQ(Text(lookup), "a02b14c3");
    int newest = 0;
    EXPECT_TRUE(lookup.TryGetValue("b", newest));
    EXPECT_EQ(newest, 4);
    EXPECT_FALSE(lookup.Contains("d"));
    lookup.TrimExcess();
  }
  // Trimming has moved a's elements 0 and 2 next to each other, ahead of b's 1.
  EXPECT_THAT(Serialize(lookup), testing::HasSubstr("<entriesValue><item>0</item><item>2</item><item>1</item>"));
  lookup.Clear();
  EXPECT_EQ(Text(lookup), "");
}

TEST(Lookup, AKeysElementsAreASnapshot) {
  auto lookup = Filled<TestLookup>("baa");
  const auto elements = lookup.Item("a");
  const auto none = lookup.Item("c");
  std::vector<int> cells(3);
  // Unlike the dictionary's key view, this copy does not check the room first: a's 1 is written to
  // the last cell before the 2 fails.
  EXPECT_THROW(elements.CopyTo(cells, 2), IndexOutOfRangeError);
  EXPECT_THAT(cells, ElementsAre(0, 0, 1));

  lookup.Add("a", 3);
  EXPECT_EQ(elements.Count(), 2);
  // The count stays at 2 after the change, but walking the old elements is refused. The empty
  // result for a missing key can still be walked.
  EXPECT_EQ(ErrorOf([&] { elements.GetEnumerator().MoveNext(); }), "InvalidOperation_EnumFailedVersion");
  EXPECT_FALSE(none.GetEnumerator().MoveNext());
}

// Lets the compiler deduce the item types from the arguments, and adds the default constructor
// that Reloaded needs.
template <class... T>
struct Tuple : SerializableTuple<T...> {
  Tuple() = default;
  explicit Tuple(T... items) : SerializableTuple<T...>(items...) {}
};

TEST(Tuples, HashPrintCompareAndReload) {
  // Hashes combine as h * 33 xor the next: 33 xor 2 is 35, and 33 xor 1 is 32. Four items are
  // combined in pairs: (0, 1) gives 1, (1, 0) gives 33, and 1 * 33 xor 33 is 0.
  EXPECT_EQ(Tuple(1, 2).GetHashCode(), 35);
  EXPECT_EQ(Tuple(0, 1, 1).GetHashCode(), 32);
  EXPECT_EQ(Tuple(0, 1, 1, 0).GetHashCode(), 0);

  const Tuple<std::optional<int>, std::optional<int>> nulls;
  EXPECT_EQ(nulls.ToString(), "(, )");
  EXPECT_EQ(nulls.GetHashCode(), 0);

  const Tuple tuple(1, "a"s, 0.5f, 4);
  EXPECT_EQ(tuple.ToString(), "(1, a, 0.5, 4)");
  EXPECT_TRUE(Reloaded(tuple).Equals(tuple));
  EXPECT_FALSE(tuple.Equals(Tuple(1, "a"s, 0.5f, 5)));
}

}  // namespace
}  // namespace nocturo
