/*
 * Asks the cross-promotion server for its list of games and for their pictures, and hands the
 * results back through callbacks. The public requests wrap those callbacks in a check of the body
 * and pass them to Get, which applies the time and size limits and sorts the outcomes. A callback
 * may run before the request call returns or long after it, so it must not lean on the caller's
 * local variables. DecodePromotionPicture also serves pictures that come by another way, under the
 * same pixel limit.
 */
#include "services/promotion/tavrel_ad_adc.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "services/current_host.h"
#include "services/service_settings.h"

namespace nocturo {
namespace {

using namespace std::chrono_literals;
using OnText = TavrelAdAdc::OnText;

constexpr std::size_t kMaxListBytes = 64UL * 1024;
constexpr std::size_t kMaxPictureBytes = 4UL * 1024 * 1024;
// Limited apart from the file size, because a small file can unpack to a very large picture.
constexpr int kMaxPicturePixels = 2048 * 1024;

std::string PercentEncode(std::string_view text) {
  constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char c : text) {
    const bool isPlain = kUnreserved.find(c) != std::string_view::npos;
    // The cast makes the byte print as a number from 0 to 255. A space becomes %20, and an é in
    // UTF-8 becomes %C3%A9.
    encoded += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

std::string FailureMessage(const HttpResponse& response) {
  switch (response.state) {
    case HttpResponse::State::Aborted:
      return "Request Aborted!";
    case HttpResponse::State::ConnectionTimedOut:
      return "Connection Timed Out!";
    case HttpResponse::State::TimedOut:
      return "Processing the request Timed Out!";
    default:
      // An empty error text is replaced, so the message always names something.
      return "Request Finished with Error! " + (response.error.empty() ? "No Exception" : response.error);
  }
}

void Get(const std::string& url, std::chrono::milliseconds timeout, std::size_t maxBytes, const OnText& onBody,
         const OnText& onFail) {
  // Holds copies of both callbacks, since the reply may come after the caller's own are gone.
  const auto complete = [onBody, onFail](const HttpResponse& response) {
    if (response.IsSuccess()) return onBody(response.body);
    // The server answered, but not with success; neither callback runs.
    if (response.state == HttpResponse::State::Finished) return;
    // An aborted request is logged as a warning, the other failures as errors.
    const std::string message = FailureMessage(response);
    (response.state == HttpResponse::State::Aborted ? LogWarning : LogError)(message);
    onFail(message);
  };
  HttpClient* client = CurrentHost().GetHttpClient();
  // A missing client is treated as an aborted request, so onFail runs before Get returns.
  if (!client) return complete({.state = HttpResponse::State::Aborted});
  client->Get({.url = url, .connectTimeout = timeout, .totalTimeout = timeout, .maxBytes = maxBytes}, complete);
}

}  // namespace

bool TavrelAdAdc::HasServer() { return !ServiceSettings::Get().promotionBaseAddress.empty(); }

std::string TavrelAdAdc::ListAddress(Platform platform, const std::string& packageName, const std::string& channelName,
                                     std::optional<int> version) {
  // For Android, package "a.b", channel "x y" and version 2 the query is
  // p=android&b=a.b&f=json&v=2&c=x%20y. Without a version the v part drops out. Any platform but
  // iOS asks as android.
  return fmt::format("{}/ads/?p={}&b={}&f=json{}&c={}", ServiceSettings::Get().promotionBaseAddress,
                     platform == Platform::Ios ? "ios" : "android", PercentEncode(packageName),
                     version ? fmt::format("&v={}", *version) : "", PercentEncode(channelName));
}

void TavrelAdAdc::FetchTavrelAdcInfo(const std::string& packageName, const std::string& channelName,
                                     const std::function<void(const WebAdInfo&)>& onSuccess, const OnText& onFail) {
  if (!HasServer()) return onFail("no server address");
  const auto onJson = [onSuccess](const std::string& json) {
    WebAdInfo info;
    try {
      info = TavrelAdMsgParser::ParseJson(json);
    } catch (const std::exception& error) {
      // A list that cannot be parsed is only logged: neither callback runs.
      return LogError(error.what());
    }
    onSuccess(info);
  };
  HTTPReqJson(ListAddress(CurrentDevice().GetPlatform(), packageName, channelName), onJson, onFail);
}

void TavrelAdAdc::HTTPReqJson(const std::string& uri, const OnText& onSuccess, const OnText& onFail) {
  const auto onBody = [onSuccess, onFail](const std::string& body) {
    // A body of "{}" followed by a semicolon and a line break becomes "{}". If nothing but such
    // characters is there, the search gives npos, adding 1 wraps to 0 and the text is empty.
    const std::string text = body.substr(0, body.find_last_not_of("\r\n ;,") + 1);
    // Only the outer braces are checked, so the receiver must still expect parsing to fail.
    if (!text.starts_with('{') || !text.ends_with('}')) return onFail("not a valid json");
    onSuccess(text);
  };
  Get(uri, 2s, kMaxListBytes, onBody, onFail);
}

void TavrelAdAdc::HTTPFetchTexture(Ref<Object> parent, const std::string& url,
                                   const std::function<void(Ref<Object>, const Picture&)>& onSuccess,
                                   const OnText& onFail) {
  const auto onBody = [parent, onSuccess, onFail](const std::string& body) {
    const std::optional<Picture> picture = DecodePromotionPicture(body);
    if (!picture) return onFail("not a valid picture");
    // The parent is handed on untested; the receiver has to check that it still exists.
    onSuccess(parent, *picture);
  };
  Get(url, 10s, kMaxPictureBytes, onBody, onFail);
}

std::optional<Picture> DecodePromotionPicture(std::string_view bytes) {
  const std::optional<Bitmap> bitmap = CurrentHost().GetRenderer().Decode(bytes, kMaxPicturePixels);
  // Tiles divide by the picture's width, so a size of zero must not get through.
  if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return std::nullopt;
  return Picture(*bitmap);
}

}  // namespace nocturo
