/*
 * Gathers the message texts in one place, each the same as the name of its constant, so what() of
 * an error thrown with one yields an identifier and not a sentence. They point to string literals,
 * which last for the whole run and have no owner.
 */
#pragma once

namespace nocturo {

// The texts of the collections' errors.
struct SR {
  static constexpr const char* InvalidOperation_EnumFailedVersion = "InvalidOperation_EnumFailedVersion";
  static constexpr const char* InvalidOperation_EnumOpCantHappen = "InvalidOperation_EnumOpCantHappen";
  static constexpr const char* ArgumentOutOfRange_Index = "ArgumentOutOfRange_Index";
  static constexpr const char* Argument_InvalidArrayType = "Argument_InvalidArrayType";
  static constexpr const char* NotSupported_ValueCollectionSet = "NotSupported_ValueCollectionSet";
  static constexpr const char* Arg_RankMultiDimNotSupported = "Arg_RankMultiDimNotSupported";
  static constexpr const char* Arg_ArrayPlusOffTooSmall = "Arg_ArrayPlusOffTooSmall";
  static constexpr const char* Arg_NonZeroLowerBound = "Arg_NonZeroLowerBound";
  static constexpr const char* NotSupported_KeyCollectionSet = "NotSupported_KeyCollectionSet";
  static constexpr const char* Arg_WrongType = "Arg_WrongType";
  static constexpr const char* ArgumentOutOfRange_NeedNonNegNum = "ArgumentOutOfRange_NeedNonNegNum";
  // HashHelpers throws this for a negative capacity and for growth beyond MaxPrimeArrayLength.
  static constexpr const char* Arg_HTCapacityOverflow = "Arg_HTCapacityOverflow";
  static constexpr const char* Argument_AddingDuplicate = "Argument_AddingDuplicate";
};

}  // namespace nocturo
