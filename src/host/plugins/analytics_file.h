#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "engine/host.h"
#include "engine/plugins/analytics_sdk.h"

namespace nocturo {

// Appends each analytics call to a file in the save folder, as one line of JSON. Nothing leaves the machine.
class AnalyticsFile : public AnalyticsSdk {
 public:
  static constexpr const char* kName = "analytics.jsonl";
  // A full file takes the place of this one, so the two together stay below twice kMaxBytes.
  static constexpr const char* kOlderName = "analytics.old.jsonl";
  static constexpr std::uintmax_t kMaxBytes = 128UL * 1024;

  explicit AnalyticsFile(Host& host) : host(host) {}

  void Start(const OptionalText& appId, const OptionalText& channel, const std::string& gameVersion,
             bool requestPermissions) override;
  void Stop() override;
  void SetUser(const User& user) override;
  void SetServer(const OptionalText& name) override;
  void SendEvent(const std::string& name, const std::map<std::string, int>& payload) override;
  void ChargeRequest(const Charge& charge) override;
  void ChargeSuccess(const std::string& orderId) override;
  void ChargeFail(const std::string& orderId, const std::string& reason) override;
  void ChargeOnlySuccess(const Charge& charge) override;

 private:
  void Append(const nlohmann::ordered_json& call);

  Host& host;
};

}  // namespace nocturo
