/*
 * Binds the stored names of the addresses to their fields, and opens whichever one a caller picks
 * by pointer to member. The settings are fetched when an address is opened, not when the button's
 * action is made.
 */
#include "screens/links.h"

#include "screens/click.h"
#include "services/current_host.h"

namespace nocturo {

void Links::Describe(Schema<Links>& is) {
  is.Field("website", &Links::website);
  is.Field("inquiryPage", &Links::inquiryPage);
  is.Field("productPage", &Links::productPage);
  is.Field("developerAccount", &Links::developerAccount);
  is.Field("bossAccount", &Links::bossAccount);
  is.Field("firstGameStorePage", &Links::firstGameStorePage);
  is.Field("secondGameStorePage", &Links::secondGameStorePage);
}

void OpenLink(std::string Links::*address) { CurrentDevice().OpenUrl((*Asset<Links>()).*address); }

Action LinkOpener(std::string Links::*address) {
  return WithClick([address] { OpenLink(address); });
}

}  // namespace nocturo
