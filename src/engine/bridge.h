#pragma once

// The way to the phone's own classes, which the game knows only by name.

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace nocturo {

// There is no bridge, no such class or method, or the method failed.
class BridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Stands for an object on the far side.
struct BridgeObject {
  std::string className;

  bool operator==(const BridgeObject&) const = default;
};

// An argument or a result. A method without a result answers the first alternative.
struct BridgeValue : std::variant<std::monostate, bool, int, std::string, BridgeObject> {
  using variant::variant;

  template <class T>
  T As() const {
    const T* value = std::get_if<T>(this);
    if (!value) throw BridgeError("a value of another type crossed the bridge");
    return *value;
  }
};

using BridgeArguments = std::vector<BridgeValue>;

// Every call may throw BridgeError.
class Bridge {
 public:
  virtual ~Bridge() = default;

  virtual BridgeObject CurrentActivity() = 0;
  // Runs the constructor without arguments.
  virtual BridgeObject NewObject(const std::string& className) = 0;
  virtual BridgeValue CallStatic(const std::string& className, const std::string& method,
                                 const BridgeArguments& arguments = {}) = 0;
  virtual BridgeValue Call(const BridgeObject& object, const std::string& method,
                           const BridgeArguments& arguments = {}) = 0;
};

// The running game's bridge. Throws BridgeError if the host has none.
Bridge& AndroidBridge();

// How the far side answers: SendMessage at the start of the next step, in the order of posting.
void PostBridgeMessage(const std::string& objectName, const std::string& handler, const std::string& argument = "");

}  // namespace nocturo
