#include "services/service_settings.h"

namespace nocturo {

void ServiceSettings::Describe(Schema<ServiceSettings>& is) {
  is.Field("promotionBaseAddress", &ServiceSettings::promotionBaseAddress);
  is.Field("linkOpenerClass", &ServiceSettings::linkOpenerClass);
  is.Field("androidAppUrl", &ServiceSettings::androidAppUrl);
  is.Field("iosAppUrl", &ServiceSettings::iosAppUrl);
  is.Field("iosAppUrl_CN", &ServiceSettings::iosAppUrl_CN);
  is.Field("iosAppUrl_TW", &ServiceSettings::iosAppUrl_TW);
  is.Field("iosAppUrl_KO", &ServiceSettings::iosAppUrl_KO);
  is.Field("iosAppUrl_EN", &ServiceSettings::iosAppUrl_EN);
  is.Field("adUnitId_InterAD_android", &ServiceSettings::adUnitId_InterAD_android);
  is.Field("adUnitId_InterAD_ios", &ServiceSettings::adUnitId_InterAD_ios);
  is.Field("adUnitId_RewardAD_android", &ServiceSettings::adUnitId_RewardAD_android);
  is.Field("adUnitId_RewardAD_ios", &ServiceSettings::adUnitId_RewardAD_ios);
}

}  // namespace nocturo
