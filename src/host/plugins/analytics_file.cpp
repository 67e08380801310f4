/*
 * Turns each analytics call into a JSON object whose "call" key names it, and hands it to Append,
 * which writes it as a line. The file is opened anew for each line, so nothing is held open or
 * remembered between calls. A line that cannot be written costs a warning in the log, and the game
 * goes on.
 */
#include "host/plugins/analytics_file.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace nocturo {
namespace {

using Json = nlohmann::ordered_json;

// A missing text becomes null and not "", so the record keeps the two apart.
Json TextOrNull(const AnalyticsSdk::OptionalText& text) { return text ? Json(*text) : Json(); }

Json ChargeCall(const char* call, const AnalyticsSdk::Charge& charge) {
  return {{"call", call},
          {"orderId", charge.orderId},
          {"productId", charge.productId},
          {"amount", charge.amount},
          {"currencyType", charge.currencyType},
          {"virtualCurrencyAmount", charge.virtualCurrencyAmount},
          {"paymentMethod", charge.paymentMethod}};
}

}  // namespace

void AnalyticsFile::Start(const OptionalText& appId, const OptionalText& channel, const std::string& gameVersion,
                          bool requestPermissions) {
  Append({{"call", "start"},
          {"appId", TextOrNull(appId)},
          {"channel", TextOrNull(channel)},
          {"gameVersion", gameVersion},
          {"requestPermissions", requestPermissions}});
}

void AnalyticsFile::Stop() { Append({{"call", "stop"}}); }

void AnalyticsFile::SetUser(const User& user) {
  Append({{"call", "setUser"},
          {"id", user.id},
          {"type", user.type},
          {"sex", user.sex},
          {"age", user.age},
          {"name", user.name}});
}

void AnalyticsFile::SetServer(const OptionalText& name) { Append({{"call", "setServer"}, {"name", TextOrNull(name)}}); }

void AnalyticsFile::SendEvent(const std::string& name, const std::map<std::string, int>& payload) {
  Append({{"call", "event"}, {"name", name}, {"payload", payload}});
}

void AnalyticsFile::ChargeRequest(const Charge& charge) { Append(ChargeCall("chargeRequest", charge)); }

void AnalyticsFile::ChargeSuccess(const std::string& orderId) {
  Append({{"call", "chargeSuccess"}, {"orderId", orderId}});
}

void AnalyticsFile::ChargeFail(const std::string& orderId, const std::string& reason) {
  Append({{"call", "chargeFail"}, {"orderId", orderId}, {"reason", reason}});
}

void AnalyticsFile::ChargeOnlySuccess(const Charge& charge) { Append(ChargeCall("chargeOnlySuccess", charge)); }

void AnalyticsFile::Append(const Json& call) {
  // Bytes that are not valid UTF-8 are replaced, since the default handler would throw on them.
  // Without indentation the dump stays on one line.
  const std::string line = call.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
  const std::filesystem::path folder = host.GetStorage().SaveFolder();

  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Before the first call there is no file, and the error then skips the renaming.
  const std::uintmax_t size = std::filesystem::file_size(folder / kName, error);
  // The line to come counts too: 131000 bytes and a line of 100 exceed 131072, so the file moves
  // aside first. The rename replaces any older file.
  if (!error && size + line.size() > kMaxBytes) std::filesystem::rename(folder / kName, folder / kOlderName, error);

  std::ofstream file(folder / kName, std::ios::app | std::ios::binary);
  // Flushing inside the test brings out a failure that the stream's buffer would otherwise hide
  // until the file closes.
  if (!(file << line << std::flush)) LogWarning("An analytics call could not be recorded");
}

}  // namespace nocturo
