#include "screens/boot/title_loader.h"

#include "engine/scene/world.h"
#include "text/const.h"

namespace nocturo {

void TitleLoader::Describe(Schema<TitleLoader>& is) {
  is.Field("textLoadingCG", &TitleLoader::textLoadingCG, Lookup::Optional);
}

void TitleLoader::OnStart() {
  textBlink();
  LoadSceneAsync(Const::SCENE_TITLE);
}

// The tween belongs to this object, so it ends with the boot scene.
void TitleLoader::textBlink() {
  TweenValue(Owner(), 1, 0, 0.5f, [group = textLoadingCG](float alpha) {
    if (group) group->alpha = alpha;
  }).PingPong();
}

}  // namespace nocturo
