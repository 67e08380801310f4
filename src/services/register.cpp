#include "services/register.h"

#include "engine/content/registry.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/ovad_sdk.h"
#include "services/launch/app_rate.h"
#include "services/launch/tavrel_rec.h"
#include "services/promotion/dialog_zoom.h"
#include "services/promotion/icon_link.h"
#include "services/promotion/simple_webview.h"
#include "services/sharing/social_manager.h"

namespace nocturo {

void RegisterServicesComponents(ComponentRegistry& registry) {
  registry.Add<ADManager>();
  registry.Add<DialogZoom>();
  registry.Add<GViewButton>();
  registry.Add<IconLink>();
  registry.Add<IconLinkManager>();
  registry.Add<OrvaneAppRate>();
  registry.Add<OVADSDK>();
  registry.Add<SimpleWebview>();
  registry.Add<SocialManager>();
  registry.Add<TavrelRec>();
  registry.Add<TileColumn>();
}

}  // namespace nocturo
