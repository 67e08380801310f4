/*
 * An interface through which the game reports its player, its events and its purchases to an
 * analytics service. It keeps no state of its own. A purchase can go out in two steps: a request
 * that carries the whole charge, then a success or a failure that carries only the order id, which
 * is what ties the two together.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

namespace nocturo {

class AnalyticsSdk {
 public:
  using OptionalText = std::optional<std::string>;

  enum class UserType { Anonymous, Registered };
  enum class Sex { Male, Female, Unknown };

  struct User {
    std::string id;
    UserType type = UserType::Anonymous;
    Sex sex = Sex::Unknown;
    int age = 0;
    std::string name;
  };

  struct Charge {
    std::string orderId;
    std::string productId;
    // A price of 1.99 is 199 here.
    int amount = 0;  // in hundredths of the currency
    std::string currencyType;
    int virtualCurrencyAmount = 0;
    std::string paymentMethod;
  };

  virtual ~AnalyticsSdk() = default;

  virtual void Start(const OptionalText& appId, const OptionalText& channel, const std::string& gameVersion,
                     bool requestPermissions) = 0;
  virtual void Stop() = 0;
  virtual void SetUser(const User& user) = 0;
  virtual void SetServer(const OptionalText& name) = 0;
  virtual void SendEvent(const std::string& name, const std::map<std::string, int>& payload) = 0;

  virtual void ChargeRequest(const Charge& charge) = 0;
  virtual void ChargeSuccess(const std::string& orderId) = 0;
  virtual void ChargeFail(const std::string& orderId, const std::string& reason) = 0;
  virtual void ChargeOnlySuccess(const Charge& charge) = 0;
};

}  // namespace nocturo
