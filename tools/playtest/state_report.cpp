/*
 * Builds the JSON snapshot that answers `state`, without advancing the game. One pass over the
 * scene collects which component fields refer to which object, and a Sight then supplies the
 * active objects with their places, turned from design units into window pixels. Values that do
 * not exist are written as null, so each object has the same members.
 */
#include "playtest/state_report.h"

#include <cmath>
#include <map>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "playtest/game_state.h"
#include "playtest/sight.h"

namespace nocturo {
namespace {

using FieldsByObject = std::map<const Object*, std::vector<std::string>>;

// Turns references round: from each target to the fields that hold it, written as type, dot, field
// and the suffix that the visitor supplies.
FieldsByObject FindReferringFields(Object& root) {
  FieldsByObject fields;
  root.ForEach([&](Object& holder) {
    for (const auto& component : holder.Components()) {
      for (const FieldInfo& field : component->Type().fields) {
        // Fields without a visitor hold no references to follow, and calling an empty one would
        // throw.
        if (!field.visitReferences) continue;
        field.visitReferences(component->Fields(), [&](const std::string& suffix, Object& target) {
          fields[&target].push_back(component->Type().name + "." + field.name + suffix);
        });
      }
    }
  });
  return fields;
}

// Rounds to whole pixels, so 10.6 becomes 11; no point gives null.
Json InPixels(const std::optional<Vec2>& point) {
  if (!point) return nullptr;
  const Vec2 pixel = Screen().toPixels.Apply(*point);
  return Json::array({std::lround(pixel.x), std::lround(pixel.y)});
}

Json InPixels(const std::optional<Rect>& rect) {
  if (!rect) return nullptr;
  const Rect box = Screen().toPixels.Bounds(*rect);
  return Json::array({std::lround(box.x), std::lround(box.y), std::lround(box.width), std::lround(box.height)});
}

Json ReportObjects(Engine& engine) {
  const Sight sight(engine);
  // Not const, because the lookup below inserts an empty list for an object that no field refers
  // to; it is then reported as [].
  FieldsByObject fields = FindReferringFields(engine.world.Root());
  Json objects = Json::array();
  for (const Placement& placement : sight.Placements()) {
    const Object& object = *placement.object;
    const Image* image = object.Get<Image>();
    const Text* text = object.Get<Text>();
    // `touch` is null where no press gets through to the object, for example when something covers
    // it.
    objects.push_back({{"name", object.name},
                       {"tag", object.tag},
                       {"rect", InPixels(Sight::Bounds(object))},
                       {"picture", image && image->picture ? Json(image->picture.Name()) : Json()},
                       {"text", text ? Json(text->text) : Json()},
                       {"tap", object.tap.bindings},
                       {"fields", fields[&object]},
                       {"touch", InPixels(sight.TouchPoint(object))},
                       {"collider", InPixels(Sight::Collider(object))}});
  }
  return objects;
}

Json StoredIntegers(const Preferences& preferences) {
  Json integers = Json::object();
  for (const auto& [key, value] : preferences.All()) {
    // Preferences of other types are left out, not converted.
    if (const int* integer = std::get_if<int>(&value)) integers[key] = *integer;
  }
  return integers;
}

}  // namespace

Json ReportState(Engine& engine, const std::string& music, const std::vector<std::string>& sounds) {
  return {{"frame", engine.clock.frame},
          {"scene", engine.world.SceneName()},
          {"masked", IsMasked()},
          {"bar", BarEntries()},
          {"prefs", StoredIntegers(engine.preferences)},
          {"music", music.empty() ? Json() : Json(music)},
          {"sounds", sounds},
          {"objects", ReportObjects(engine)}};
}

}  // namespace nocturo
