#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/bridge.h"

namespace nocturo {

// Plays the phone's classes on the desktop. Each has one object at most, so a class is two tables of methods.
class AndroidSide : public Bridge {
 public:
  using Method = std::function<BridgeValue(const BridgeArguments&)>;

  struct Class {
    std::map<std::string, Method> staticMethods;
    std::map<std::string, Method> methods;
  };

  static constexpr const char* kActivityClass = "android.app.Activity";

  // The class of that name, to which methods can be added. It is made if there is none.
  Class& Define(const std::string& className) { return classes[className]; }

  BridgeObject CurrentActivity() override { return NewObject(kActivityClass); }
  BridgeObject NewObject(const std::string& className) override;
  BridgeValue CallStatic(const std::string& className, const std::string& method,
                         const BridgeArguments& arguments = {}) override;
  BridgeValue Call(const BridgeObject& object, const std::string& method,
                   const BridgeArguments& arguments = {}) override;

 private:
  const Class& FindClass(const std::string& className) const;

  std::map<std::string, Class> classes;
};

// Makes a method of a function with typed parameters: bool, int, std::string or BridgeObject. Arguments that
// do not fit them are a BridgeError.
template <class Result, class... Parameters>
AndroidSide::Method MethodOf(std::function<Result(Parameters...)> function) {
  return [function = std::move(function)](const BridgeArguments& arguments) -> BridgeValue {
    if (arguments.size() != sizeof...(Parameters)) throw BridgeError("the method takes other arguments");
    [[maybe_unused]] auto next = arguments.begin();
    const std::tuple<std::decay_t<Parameters>...> values{(next++)->template As<std::decay_t<Parameters>>()...};
    if constexpr (std::is_void_v<Result>) {
      std::apply(function, values);
      return {};
    } else {
      return std::apply(function, values);
    }
  };
}

template <class Lambda>
AndroidSide::Method MethodOf(Lambda lambda) {
  return MethodOf(std::function(std::move(lambda)));
}

}  // namespace nocturo
