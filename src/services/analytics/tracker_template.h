#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace nocturo {

// The base of an analytics tracker. By itself it records nothing.
class OrvaneTrackerTemplate : public Component {
 public:
  struct Purchase {
    std::string orderId;
    std::string productId;
    float price = 0;
    std::string currencyType;
    std::string paymentMethod;
  };

  virtual void Init() {}
  virtual std::optional<std::string> GetChannelID() const { return "tavrel8"; }
  virtual void SetChargeRecordEnabled(bool /*value*/) {}
  virtual void RecordUser() {}
  virtual void RecordServer(const std::optional<std::string>& /*serverName*/) {}
  virtual void OnRecordPurchaseRequest(const Purchase&) {}
  virtual void OnRecordPurchaseSuccess(const std::string& /*orderId*/, const std::string& /*productId*/) {}
  virtual void OnRecordPurchaseFail(const std::string& /*orderId*/, const std::string& /*productId*/) {}
  virtual void OnRecordPurchaseSuccessOnly(const Purchase&) {}
};

}  // namespace nocturo
