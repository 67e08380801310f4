#include "host/android/alert.h"

#include "engine/base/strings.h"
#include "engine/draw/typeface.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets.h"

namespace nocturo {
namespace {

constexpr float kLeastFontSize = 14;

Object& Part(Object& alert, std::string_view name) {
  Object* part = alert.Search([&](Object& object) { return object.name == name; });
  if (!part) throw ContentError("the alert has no object \"" + std::string(name) + "\"");
  return *part;
}

// The font holds only the game's own characters, so each run of others, as in a folder's name, becomes an ellipsis.
std::string Drawable(const std::string& words, const Typeface& typeface) {
  std::u32string drawable;
  for (const char32_t code : DecodeUtf8(words)) {
    if (code == U'\n' || typeface.Has(code)) {
      drawable += code;
    } else if (!drawable.ends_with(U'…')) {
      drawable += U'…';
    }
  }
  return EncodeUtf8(drawable);
}

// The caller's words can be of any length.
void SetFittedText(Object& label, const std::string& words) {
  Text& text = label.Require<Text>();
  text.text = Drawable(words, TypefaceOf(text.font));
  while (!text.FitsRect() && text.fontSize > kLeastFontSize) text.fontSize -= 1;
}

}  // namespace

void ShowAlert(const std::string& title, const std::string& message) {
  static Ref<Object> shown;
  if (shown) shown->Destroy();
  Object& alert = Instantiate(Prefab{"alert"});
  shown = alert;
  alert.KeepAcrossLoads();
  SetFittedText(Part(alert, "alertTitle"), title);
  SetFittedText(Part(alert, "alertMessage"), message);
  Part(alert, "btnAlertOk").Require<Button>().onClick.Add([&alert] { alert.Destroy(); });
}

}  // namespace nocturo
