#pragma once

#include <string>

#include "engine/content/library.h"

namespace nocturo {

// The product's addresses and identifiers: content/settings/ServiceSettings.xml.
struct ServiceSettings {
  static void Describe(Schema<ServiceSettings>& is);
  static const ServiceSettings& Get() { return *Content().LoadAsset<ServiceSettings>("ServiceSettings"); }

  std::string promotionBaseAddress;  // while it is empty, no connection is opened
  std::string linkOpenerClass;

  std::string androidAppUrl;
  std::string iosAppUrl;
  std::string iosAppUrl_CN;
  std::string iosAppUrl_TW;
  std::string iosAppUrl_KO;
  std::string iosAppUrl_EN;

  std::string adUnitId_InterAD_android;
  std::string adUnitId_InterAD_ios;
  std::string adUnitId_RewardAD_android;
  std::string adUnitId_RewardAD_ios;
};

}  // namespace nocturo
