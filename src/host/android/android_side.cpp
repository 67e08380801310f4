/*
 * Looks up a class by name and then a method in its static or object table, and runs it with the
 * arguments; a name not found at either step is a BridgeError.
 */
#include "host/android/android_side.h"

namespace nocturo {
namespace {

const AndroidSide::Method& FindMethod(const std::map<std::string, AndroidSide::Method>& methods,
                                      const std::string& className, const std::string& name) {
  const auto found = methods.find(name);
  if (found == methods.end()) throw BridgeError("no method " + name + " in " + className);
  return found->second;
}

}  // namespace

BridgeObject AndroidSide::NewObject(const std::string& className) {
  // Called only for its error when the class is not defined.
  FindClass(className);
  return {className};
}

BridgeValue AndroidSide::CallStatic(const std::string& className, const std::string& method,
                                    const BridgeArguments& arguments) {
  return FindMethod(FindClass(className).staticMethods, className, method)(arguments);
}

BridgeValue AndroidSide::Call(const BridgeObject& object, const std::string& method, const BridgeArguments& arguments) {
  return FindMethod(FindClass(object.className).methods, object.className, method)(arguments);
}

// Unlike Define, this does not add a class for an unknown name, so a misspelt one fails here.
const AndroidSide::Class& AndroidSide::FindClass(const std::string& className) const {
  const auto found = classes.find(className);
  if (found == classes.end()) throw BridgeError("no class " + className);
  return found->second;
}

}  // namespace nocturo
