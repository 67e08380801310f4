/*
 * Reports the device, the channel and purchases to the host's analytics SDK. Init reads the
 * identifiers from a JSON asset, starts the SDK with them, then sets the user and the server, in
 * that order. The host may have no SDK, so each use tests the pointer first. Purchase records pass
 * through one gate that can turn them all off.
 */
#include "services/analytics/tracker.h"

#include "engine/base/log.h"
#include "kit/utils/ov_core_utils.h"
#include "services/current_host.h"

namespace nocturo {
namespace {

AnalyticsSdk* Sdk() { return CurrentHost().GetAnalytics(); }

// The amount is sent in hundredths of the price, so 12.5 becomes 1250. Each purchase counts as one
// unit of virtual currency.
AnalyticsSdk::Charge ChargeOf(const OrvaneTrackerTemplate::Purchase& purchase) {
  return {.orderId = purchase.orderId,
          .productId = purchase.productId,
          .amount = static_cast<int>(purchase.price * 100),
          .currencyType = purchase.currencyType,
          .virtualCurrencyAmount = 1,
          .paymentMethod = purchase.paymentMethod};
}

}  // namespace

void OrvaneTrackerTapDB::Init() {
  if (m_bInitialized || !IsOnDevice(Platform::Android)) return;
  m_bInitialized = true;
  // Read even when the host has no SDK, because GetChannelID answers from it.
  mConfig.emplace().ReadConfig(OVCoreUtils::ReadTextFileFromAssets("TapdbConf.json"));

  const QTapdbConfig::QConfigFile& file = mConfig->Config;
  if (AnalyticsSdk* sdk = Sdk()) {
    sdk->Start(file.TapDB_Tracker_AppID, file.TapDB_Tracker_ChannelID, OVCoreUtils::GetAppVersion(), true);
  }
  RecordUser();
  RecordServer(file.TapDB_Tracker_ChannelID);
}

void OrvaneTrackerTapDB::OnDestroy() {
  if (Sdk() && IsOnDevice(Platform::Android)) Sdk()->Stop();
}

// Until Init has read the file, the base class answers. After that the result is empty if the file
// names no channel, so callers need a fallback.
std::optional<std::string> OrvaneTrackerTapDB::GetChannelID() const {
  return mConfig ? mConfig->Config.TapDB_Tracker_ChannelID : OrvaneTrackerTemplate::GetChannelID();
}

// The device stands in for an account: a code of 1a2b gives android1a2b as both id and name. The
// type and sex are constants, not facts about the player.
void OrvaneTrackerTapDB::RecordUser() {
  const std::string id = "android" + OVCoreUtils::GetDeviceCRC();
  if (AnalyticsSdk* sdk = Sdk()) {
    sdk->SetUser({.id = id, .type = AnalyticsSdk::UserType::Registered, .sex = AnalyticsSdk::Sex::Male, .name = id});
  }
}

void OrvaneTrackerTapDB::RecordServer(const std::optional<std::string>& subChannelID) {
  if (AnalyticsSdk* sdk = Sdk()) sdk->SetServer(subChannelID);
}

void OrvaneTrackerTapDB::OnRecordPurchaseRequest(const Purchase& purchase) {
  if (auto* sdk = BeginChargeRecord("Tapdb::OnRecordPurchaseRequest()")) sdk->ChargeRequest(ChargeOf(purchase));
}

void OrvaneTrackerTapDB::OnRecordPurchaseSuccess(const std::string& orderId, const std::string&) {
  if (auto* sdk = BeginChargeRecord("Tapdb::OnRecordPurchaseSuccsee()")) sdk->ChargeSuccess(orderId);
}

// The reason sent is always the same word, and the product identifier is not used.
void OrvaneTrackerTapDB::OnRecordPurchaseFail(const std::string& orderId, const std::string&) {
  if (auto* sdk = BeginChargeRecord("Tapdb::OnRecordPurchaseFail()")) sdk->ChargeFail(orderId, "Fail");
}

void OrvaneTrackerTapDB::OnRecordPurchaseSuccessOnly(const Purchase& purchase) {
  if (auto* sdk = BeginChargeRecord("Tapdb::OnRecordPurchaseSuccessOnly()")) sdk->ChargeOnlySuccess(ChargeOf(purchase));
}

// Gives null when recording is switched off, when not on a phone, or when the host has no SDK;
// callers then skip the record. In the last case the warning is still logged.
AnalyticsSdk* OrvaneTrackerTapDB::BeginChargeRecord(const char* warning) const {
  if (!enableChargeRecord || !IsOnPhone()) return nullptr;
  LogWarning(warning);
  return Sdk();
}

}  // namespace nocturo
