/*
 * Builds the table of hash capacities once, at the first call of Primes, and answers size
 * questions from it by binary search. That search needs the table to stay in ascending order.
 */
#include "kit/collections/hash_helpers.h"

#include <algorithm>
#include <cstdint>

#include "kit/collections/sr.h"
#include "kit/errors.h"

namespace nocturo {
namespace {

bool IsPrime(std::int64_t number) {
  for (std::int64_t divisor = 2; divisor * divisor <= number; ++divisor) {
    if (number % divisor == 0) return false;
  }
  return true;
}

HashHelpers::PrimeTable MakePrimes() {
  HashHelpers::PrimeTable primes{3, 7};
  for (std::size_t i = 2; i + 1 < primes.size(); ++i) {
    // Rounds 1.2 times the last prime up, in 64 bits because six times a large one overflows int.
    // After 7 the search starts at 46 / 5 = 9 and stops at 11.
    std::int64_t candidate = (std::int64_t{6} * primes[i - 1] + 4) / 5;
    while (!IsPrime(candidate)) ++candidate;
    primes[i] = static_cast<int>(candidate);
  }
  primes.back() = HashHelpers::MaxPrimeArrayLength;
  return primes;
}

}  // namespace

const HashHelpers::PrimeTable& HashHelpers::Primes() {
  static const PrimeTable primes = MakePrimes();
  return primes;
}

int HashHelpers::GetPrime(int min) {
  if (min < 0) throw ArgumentError(SR::Arg_HTCapacityOverflow);
  const auto found = std::ranges::lower_bound(Primes(), min);
  return found == Primes().end() ? min : *found;
}

int HashHelpers::ExpandPrime(int oldSize) {
  if (oldSize < 0 || oldSize >= MaxPrimeArrayLength) throw ArgumentError(SR::Arg_HTCapacityOverflow);
  // Above half the maximum, doubling would pass it, so the size goes straight to the maximum. A
  // size of 7 asks for 14 and gets 17.
  return oldSize > MaxPrimeArrayLength / 2 ? MaxPrimeArrayLength : GetPrime(2 * oldSize);
}

}  // namespace nocturo
