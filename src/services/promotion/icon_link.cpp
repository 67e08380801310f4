/*
 * Keeps the pictures and links of the title screen's icons, and puts each picture on its icon when
 * the scene has one. SetIconData only stores the bytes; OnFrame decodes them later, once the title
 * scene is active. A tap asks the manager for the link. Ids count from 1 and the array from 0, so
 * each access shifts by one.
 */
#include "services/promotion/icon_link.h"

#include "engine/ui/widgets.h"
#include "services/current_host.h"
#include "services/promotion/tavrel_ad_adc.h"

namespace nocturo {
namespace {

std::string Numbered(int id, std::initializer_list<std::string> texts) {
  // With three texts, 3 gives the last one, while 0 and 4 give an empty text.
  return id >= 1 && id <= std::ssize(texts) ? texts.begin()[id - 1] : "";
}

}  // namespace

void IconLinkManager::Describe(Schema<IconLinkManager>& is) {
  is.Field("icon1Url", &IconLinkManager::icon1Url);
  is.Field("icon2Url", &IconLinkManager::icon2Url);
  is.Field("icon3Url", &IconLinkManager::icon3Url);
  is.Field("link1Name", &IconLinkManager::link1Name);
  is.Field("link2Name", &IconLinkManager::link2Name);
  is.Field("link3Name", &IconLinkManager::link3Name);
  is.Handler("showIconLinksEnding", &IconLinkManager::showIconLinksEnding);
}

std::string IconLinkManager::GetIconLink(int id) const { return Numbered(id, {icon1Url, icon2Url, icon3Url}); }

std::string IconLinkManager::GetLinkName(int id) const { return Numbered(id, {link1Name, link2Name, link3Name}); }

// Unlike the getters, this throws for an id outside 1 to 3, because at checks the index.
void IconLinkManager::SetIconData(int id, std::string bytes) { icons.at(id - 1) = {std::move(bytes), true}; }

void IconLinkManager::showIconLinksEnding() {
  for (int id = 1; id <= kIconCount; ++id) Fill(id);
}

void IconLinkManager::OnCreate() {
  if (IsInstance()) Owner().KeepAcrossLoads();
}

void IconLinkManager::OnFrame() {
  if (ActiveSceneName() != "title") return;
  for (int id = 1; id <= kIconCount; ++id) {
    // The flag is cleared before filling, so the same bytes are not decoded again on every frame.
    if (std::exchange(icons[id - 1].isLoaded, false)) Fill(id);
  }
}

void IconLinkManager::Fill(int id) {
  const Object* object = FindWithTag("iconlink" + std::to_string(id));
  // Nothing is decoded without a tagged object to show it on. Bytes that give no picture leave the
  // icon as it was.
  const std::optional<Picture> picture = object ? DecodePromotionPicture(icons[id - 1].data) : std::nullopt;
  if (!picture) return;
  Image& image = object->Require<Image>();
  image.picture = *picture;
  image.color = kWhite;
  object->Require<Button>().interactable = true;
}

void IconLink::OnTapIconLink(int id) {
  const IconLinkManager* manager = IconLinkManager::Instance();
  const std::string link = manager ? manager->GetIconLink(id) : "";
  // An empty link, from a missing manager or an unknown id, opens nothing.
  if (!link.empty()) CurrentDevice().OpenUrl(link);
}

}  // namespace nocturo
