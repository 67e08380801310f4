#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/object.h"
#include "services/promotion/web_ad_info.h"

namespace nocturo {

// The client of the cross-promotion server. At most one callback runs for a request: an error status gets none.
class TavrelAdAdc {
 public:
  using OnText = std::function<void(const std::string&)>;

  // Whether the settings name a server.
  static bool HasServer();
  static std::string ListAddress(Platform platform, const std::string& packageName, const std::string& channelName,
                                 std::optional<int> version = std::nullopt);

  static void FetchTavrelAdcInfo(const std::string& packageName, const std::string& channelName,
                                 const std::function<void(const WebAdInfo&)>& onSuccess, const OnText& onFail);
  // Succeeds with a body that looks like a JSON object, its end trimmed.
  static void HTTPReqJson(const std::string& uri, const OnText& onSuccess, const OnText& onFail);
  // Succeeds with a PNG or JPEG picture of bounded size.
  static void HTTPFetchTexture(Ref<Object> parent, const std::string& url,
                               const std::function<void(Ref<Object>, const Picture&)>& onSuccess, const OnText& onFail);
};

// Nothing for bytes that are no PNG or JPEG, or that would unpack to far more than a screen can show.
std::optional<Picture> DecodePromotionPicture(std::string_view bytes);

}  // namespace nocturo
