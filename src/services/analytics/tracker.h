#pragma once

#include "engine/plugins/analytics_sdk.h"
#include "services/analytics/tracker_config.h"
#include "services/analytics/tracker_template.h"

namespace nocturo {

// Starts the host's analytics SDK on an Android device, with the device as the user and the channel as the server.
class OrvaneTrackerTapDB : public OrvaneTrackerTemplate {
 public:
  void Init() override;
  std::optional<std::string> GetChannelID() const override;
  void SetChargeRecordEnabled(bool value) override { enableChargeRecord = value; }
  void RecordUser() override;
  void RecordServer(const std::optional<std::string>& subChannelID) override;
  void OnRecordPurchaseRequest(const Purchase& purchase) override;
  void OnRecordPurchaseSuccess(const std::string& orderId, const std::string& productId) override;
  void OnRecordPurchaseFail(const std::string& orderId, const std::string& productId) override;
  void OnRecordPurchaseSuccessOnly(const Purchase& purchase) override;

  void OnStart() override { Init(); }
  void OnDestroy() override;

 private:
  // The SDK, after the warning, if purchases are to be recorded.
  AnalyticsSdk* BeginChargeRecord(const char* warning) const;

  bool m_bInitialized = false;
  bool enableChargeRecord = true;
  std::optional<QTapdbConfig> mConfig;
};

}  // namespace nocturo
