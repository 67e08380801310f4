#pragma once

#include <array>

namespace nocturo {

// The primes that serve as the capacities of hash tables.
class HashHelpers {
 public:
  static constexpr int MaxPrimeArrayLength = 0x7FEFFFFD;
  using PrimeTable = std::array<int, 104>;

  // 3, 7, and then each the first prime that is a fifth larger than the last.
  static const PrimeTable& Primes();
  static int GetMinPrime() { return Primes().front(); }
  // The first of the table that is at least min, or else min itself.
  static int GetPrime(int min);
  static int ExpandPrime(int oldSize);
};

}  // namespace nocturo
