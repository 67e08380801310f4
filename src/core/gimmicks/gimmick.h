#pragma once

#include <string_view>

#include "core/data/image_data.h"
#include "engine/ui/image.h"

namespace nocturo {

// The base of furniture that shows its state by changing its picture.
class Gimmick : public Component {
 public:
  static void Describe(Schema<Gimmick>& is) { is.Field("_imageData", &Gimmick::_imageData); }

 protected:
  // On the gimmick's own object unless another is given.
  void ShowPicture(std::string_view name, Ref<Object> object = nullptr) const {
    (object ? *object : Owner()).Require<Image>().picture = _imageData->GetObjectSprite(name);
  }

 private:
  Asset<ImageData> _imageData;
};

}  // namespace nocturo
