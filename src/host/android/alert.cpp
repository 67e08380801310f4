/*
 * Builds an alert from a prefab, fills in its two labels by object name and lets its button
 * destroy it.
 */
#include "host/android/alert.h"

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

// The caller's words can be of any length.
void SetFittedText(Object& label, const std::string& words) {
  Text& text = label.Require<Text>();
  // The words must be set before they are measured. Each turn lays them out again one unit
  // smaller, and words still too long at the least size keep that size.
  text.text = words;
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
