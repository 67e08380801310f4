#pragma once

#include <array>
#include <string>

#include "engine/scene/singleton.h"

namespace nocturo {

// Up to three icons of other games on the title screen. An icon stays blank until it is given a picture.
class IconLinkManager : public SceneSingleton<IconLinkManager> {
 public:
  static void Describe(Schema<IconLinkManager>& is);

  // Icons count from 1. Any other number has an empty link and name.
  std::string GetIconLink(int id) const;
  std::string GetLinkName(int id) const;
  // Takes a PNG or JPEG file's bytes, to be shown once the title is.
  void SetIconData(int id, std::string bytes);
  // Fills all the icons now, whatever the scene.
  void showIconLinksEnding();

  void OnCreate() override;
  void OnFrame() override;

 private:
  static constexpr int kIconCount = 3;

  struct Icon {
    std::string data;
    bool isLoaded = false;  // it has data that has not been shown yet
  };

  void Fill(int id);

  std::array<Icon, kIconCount> icons;
  std::string icon1Url;
  std::string icon2Url;
  std::string icon3Url;
  std::string link1Name;
  std::string link2Name;
  std::string link3Name;
};

// The tap handler of an icon.
class IconLink : public Component {
 public:
  static void Describe(Schema<IconLink>& is) { is.Handler("OnTapIconLink", &IconLink::OnTapIconLink); }

  void OnTapIconLink(int id);
};

}  // namespace nocturo
