/*
 * Defines exception types on top of the standard ones. All of them derive from std::logic_error,
 * directly or through std::invalid_argument and std::out_of_range, so one handler can catch them
 * together. A handler for ArgumentError also takes the null and range errors, so theirs must come
 * before it.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace nocturo {

class ArgumentError : public std::invalid_argument {
 public:
  explicit ArgumentError(const std::string& message, std::string paramName = "")
      : std::invalid_argument(message), paramName(std::move(paramName)) {}

  // Kept apart from the message, so what() does not include it. It is empty if the thrower named
  // no parameter.
  std::string paramName;
};

class ArgumentNullError : public ArgumentError {
 public:
  explicit ArgumentNullError(std::string paramName) : ArgumentError("Value cannot be null.", std::move(paramName)) {}
};

class ArgumentOutOfRangeError : public ArgumentError {
 public:
  ArgumentOutOfRangeError(const std::string& message, std::string paramName, int actualValue)
      : ArgumentError(message, std::move(paramName)), actualValue(actualValue) {}

  // Also left out of what(), so a handler has to read it here.
  int actualValue;
};

class KeyNotFoundError : public std::out_of_range {
 public:
  KeyNotFoundError() : std::out_of_range("The given key was not present in the dictionary.") {}
};

class IndexOutOfRangeError : public std::out_of_range {
 public:
  IndexOutOfRangeError() : std::out_of_range("The index is out of range.") {}
};

class InvalidOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class NotSupportedError : public std::logic_error {
 public:
  explicit NotSupportedError(const char* message = "Specified method is not supported.") : std::logic_error(message) {}
};

class NotImplementedError : public std::logic_error {
 public:
  NotImplementedError() : std::logic_error("The operation is not implemented.") {}
};

}  // namespace nocturo
