#pragma once

#include "engine/plugins/share_plugins.h"
#include "host/plugins/analytics_file.h"
#include "host/plugins/curl_http_client.h"
#include "host/plugins/house_ad_network.h"
#include "host/plugins/kit_advert_library.h"

namespace nocturo {

// The desktop has no apps to share with, so both plug-ins end in its one share dialog.
class DialogSharePlugins : public SharePlugins {
 public:
  explicit DialogSharePlugins(Bridge& android) : android(android) {}

  void OpenShareDialog(const std::string& text, const std::string& link, const std::filesystem::path& picture) override;
  void PostToMessagingApp(const std::string& text, const std::filesystem::path& picture) override {
    OpenShareDialog(text, "", picture);
  }

 private:
  Bridge& android;
};

// What stands in on the desktop for the libraries that a phone build would bring along.
struct DesktopPlugins {
  DesktopPlugins(Host& host, AndroidSide& android);

  HouseAdverts adverts;
  KitAdvertLibrary kitAdvertLibrary;
  HouseAdNetwork adNetwork{adverts};
  AnalyticsFile analytics;
  CurlHttpClient http;
  DialogSharePlugins share;
};

}  // namespace nocturo
