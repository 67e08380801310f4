#include <gmock/gmock.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/animation/animator.h"
#include "engine/time/clock.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "support/test_game.h"

namespace nocturo {
namespace {

using Key = Animator::Key;
using Track = Animator::Track;

// The time that the content wrote, which a float only comes near: 2.4 rather than 2.4000000953674316.
long double Exact(float time) {
  std::array<char, 32> text{};
  std::to_chars(text.data(), text.data() + text.size(), time);
  return std::strtold(text.data(), nullptr);
}

// A property's value as numbers, or as the name of a picture.
struct Value {
  std::vector<float> numbers;
  std::string picture;
};

Value ValueOf(float number) { return {{number}, ""}; }
Value ValueOf(bool value) { return {{value ? 1.0f : 0.0f}, ""}; }
Value ValueOf(Vec2 point) { return {{point.x, point.y}, ""}; }
Value ValueOf(Color color) { return {{color.r, color.g, color.b, color.a}, ""}; }
Value ValueOf(const Picture& picture) { return {{}, picture.Name()}; }

template <auto field>
std::optional<Value> Given(const Key& key) {
  return key.*field ? std::optional(ValueOf(*(key.*field))) : std::nullopt;
}

struct Property {
  const char* name;
  bool glides;
  std::optional<Value> (*given)(const Key& key);
  Value (*read)(Object& object);
};

const Property kProperties[] = {
    {"at", true, Given<&Key::at>, [](Object& object) { return ValueOf(object.position); }},
    {"rotate", true, Given<&Key::rotate>, [](Object& object) { return ValueOf(object.rotation); }},
    {"scale", true, Given<&Key::scale>, [](Object& object) { return ValueOf(object.scale); }},
    {"alpha", true, Given<&Key::alpha>, [](Object& object) { return ValueOf(object.Require<CanvasGroup>().alpha); }},
    {"color", true, Given<&Key::color>, [](Object& object) { return ValueOf(object.Require<Image>().color); }},
    {"picture", false, Given<&Key::picture>, [](Object& object) { return ValueOf(object.Require<Image>().picture); }},
    {"hit", false, Given<&Key::hit>, [](Object& object) { return ValueOf(object.Require<Image>().hit); }},
    {"shown", false, Given<&Key::shown>, [](Object& object) { return ValueOf(object.IsShown()); }},
};

bool IsNear(const Value& seen, const Value& expected) {
  if (seen.picture != expected.picture || seen.numbers.size() != expected.numbers.size()) return false;
  for (std::size_t i = 0; i < seen.numbers.size(); ++i) {
    if (std::abs(seen.numbers[i] - expected.numbers[i]) > 1e-3f * std::max(1.0f, std::abs(expected.numbers[i]))) {
      return false;
    }
  }
  return true;
}

std::string ToText(const Value& value) {
  std::ostringstream text;
  text << value.picture;
  for (float number : value.numbers) text << (&number == &value.numbers[0] ? "" : " ") << number;
  return text.str();
}

// What the keys give for a property at a time since the track's start, worked out afresh.
std::optional<Value> Sampled(const Track& track, const Property& property, long double time) {
  const Key* before = nullptr;
  for (const Key& key : track.keys) {
    if (!property.given(key)) continue;
    if (time >= Exact(key.t) - kRounding) {
      before = &key;
    } else if (before && property.glides) {
      const auto share = static_cast<float>((time - Exact(before->t)) / (Exact(key.t) - Exact(before->t)));
      const Value from = *property.given(*before);
      const Value to = *property.given(key);
      Value value;
      for (std::size_t i = 0; i < from.numbers.size(); ++i) {
        value.numbers.push_back(Lerp(from.numbers[i], to.numbers[i], Eased(key.ease, share)));
      }
      return value;
    } else {
      break;
    }
  }
  if (!before) return std::nullopt;
  return property.given(*before);
}

// The poses that a clip's tracks have given, by object and property, the latest last.
using Poses = std::map<std::pair<Object*, const Property*>, Value>;

// Poses the tracks as their keys give them at an exact time of the clip.
void PoseAt(const Animator& animator, long double time, Poses& poses) {
  for (const Track& track : animator.Tracks()) {
    const long double from = Exact(track.from);
    if (time < from - kRounding || (track.until && time > Exact(*track.until) + kRounding)) continue;
    long double since = std::max(time - from, 0.0L);
    if (track.period > 0) {
      const long double period = Exact(track.period);
      since = std::max(since - std::floor((since + kRounding) / period) * period, 0.0L);
    }
    Object& object = track.object ? *track.object : animator.Owner();
    for (const Property& property : kProperties) {
      if (const auto value = Sampled(track, property, since)) poses[{&object, &property}] = *value;
    }
  }
}

// Steps the clip from its start through twice its length if it loops, or else past each track's end or its second
// repeat, and past the clip's end if that comes first. Names the first step at which an object's pose differs from
// what the keys give.
std::optional<std::string> FirstMisstep(Animator& animator) {
  const long double length = Exact(static_cast<float>(animator.Length()));
  long double span = 0;
  for (const Track& track : animator.Tracks()) {
    const long double keys = track.keys.empty() ? 0 : Exact(track.keys.back().t);
    span =
        std::max(span, track.until ? Exact(*track.until) : Exact(track.from) + std::max(keys, 2 * Exact(track.period)));
  }
  span = animator.Loops() ? 2 * length : std::min(span, length);
  const long double stepTime = 1.0L / 60 / Exact(animator.TimeUnit());
  const int steps = static_cast<int>(std::ceil(span / stepTime)) + 3;

  Poses expected;
  long double repeats = 0;
  animator.OnEnable();
  for (int step = 0; step <= steps; ++step) {
    if (step > 0) animator.OnFrame();
    const long double time = step * stepTime;
    if (animator.Loops()) {
      const long double round = std::floor((time + kRounding) / length);
      if (round > repeats) PoseAt(animator, length, expected);
      repeats = round;
      PoseAt(animator, std::max(time - round * length, 0.0L), expected);
    } else {
      PoseAt(animator, std::min(time, length), expected);
    }
    for (const auto& [where, pose] : expected) {
      const Value seen = where.second->read(*where.first);
      if (!IsNear(seen, pose)) {
        return "step " + std::to_string(step) + ": " + where.first->name + " " + where.second->name + " is " +
               ToText(seen) + " instead of " + ToText(pose);
      }
    }
  }
  return std::nullopt;
}

std::string Text(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

const std::filesystem::path kScenes = NOCTURO_SOURCE_DIR "/content/scenes";

// Every scene, and every prefab with a clip in it, as "prefabs/NAME".
std::vector<std::string> ScenesAndPrefabs() {
  std::vector<std::string> names = SceneNames();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kScenes / "prefabs")) {
    if (entry.is_regular_file() && Text(entry.path()).find("<Animator") != std::string::npos) {
      names.push_back(std::filesystem::relative(entry.path(), kScenes).replace_extension());
    }
  }
  return names;
}

// Whether a scene or a prefab makes use of the prefab.
bool IsUsed(const std::string& prefab) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kScenes)) {
    if (entry.is_regular_file() && Text(entry.path()).find("use=\"" + prefab + "\"") != std::string::npos) return true;
  }
  return false;
}

class EveryClip : public testing::TestWithParam<std::string> {};

// A repeat that lands on a step starts there with its first pose, however the times round to floats.
TEST_P(EveryClip, ShowsAtEachStepThePoseThatItsKeysGiveAtThatExactTime) {
  TestGame game;
  const std::string& name = GetParam();
  if (!name.starts_with("prefabs/")) {
    game.Open(name);
  } else {
    const std::string prefab = name.substr(8);
    try {
      game.OpenXml(R"(<scene><prefab use=")" + prefab + R"("/></scene>)");
    } catch (const ContentError& error) {
      if (!IsUsed(prefab)) throw;
      GTEST_SKIP() << "played in the scenes that use it, since alone " << error.what();
    }
  }
  std::vector<Animator*> animators;
  game.engine.world.Root().ForEach([&](Object& object) {
    for (const auto& component : object.Components()) {
      if (auto* animator = dynamic_cast<Animator*>(component.get())) animators.push_back(animator);
    }
  });
  for (Animator* animator : animators) {
    const auto misstep = FirstMisstep(*animator);
    EXPECT_FALSE(misstep) << "the clip of " << animator->Owner().name << ", at " << *misstep;
  }
}

INSTANTIATE_TEST_SUITE_P(Content, EveryClip, testing::ValuesIn(ScenesAndPrefabs()), [](const auto& name) {
  std::string test = name.param;
  std::ranges::replace_if(
      test, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return test;
});

}  // namespace
}  // namespace nocturo
