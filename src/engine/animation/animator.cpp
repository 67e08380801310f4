/*
 * Advances a clip by counting steps and derives the clip time from that count. OnEnable() poses
 * the clip at zero; OnFrame() then works out the next count, and PlayTo() stores it, poses the
 * tracks and calls the events that are due. Pose() turns the count into a time within the track,
 * at which Sample() reads each property from the keys. Sample() and the event loop both stop at
 * the first entry not yet reached, so they depend on the order that Validate() checks.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/time/clock.h"
#include "engine/ui/widgets.h"

namespace nocturo {
namespace {

using Key = Animator::Key;

// A bool converts to a number, so Lerp could accept it; leaving it out makes shown and hit switch
// at their key.
template <class V>
concept Glides = !std::is_same_v<V, bool> && requires(V value) {
  Lerp(value, value, 0.0f);
};

// The value of one property at a time; nothing before its first key.
template <class V>
std::optional<V> Sample(const std::vector<Key>& keys, std::optional<V> Key::*property, double time) {
  std::optional<V> value;
  float since = 0;
  for (const Key& key : keys) {
    const std::optional<V>& next = key.*property;
    // A key without this property is skipped, and a glide spans it. With alpha 0 at t = 1, none at
    // 2 and 1 at 3, a linear glide gives (2 - 1) / (3 - 1) = 0.5 at time 2.
    if (!next) continue;
    if (!HasReached(time, key.t)) {
      if constexpr (Glides<V>) {
        if (value) return Lerp(*value, *next, Eased(key.ease, static_cast<float>(time - since) / (key.t - since)));
      }
      break;
    }
    value = next;
    since = key.t;
  }
  return value;
}

}  // namespace

void Animator::Key::Describe(Schema<Key>& is) {
  is.Field("t", &Key::t);
  is.Field("ease", &Key::ease);
  is.Field("at", &Key::at);
  is.Field("rotate", &Key::rotate);
  is.Field("scale", &Key::scale);
  is.Field("color", &Key::color);
  is.Field("alpha", &Key::alpha);
  is.Field("picture", &Key::picture);
  is.Field("shown", &Key::shown);
  is.Field("hit", &Key::hit);
}

void Animator::Track::Describe(Schema<Track>& is) {
  is.Field("object", &Track::object, Lookup::Optional);
  is.Repeated("key", &Track::keys);
  is.Field("period", &Track::period);
  is.Field("from", &Track::from);
  is.Field("until", &Track::until);
}

void Animator::Cue::Describe(Schema<Cue>& is) {
  is.Field("t", &Cue::t);
  is.Field("call", &Cue::call);
}

void Animator::Describe(Schema<Animator>& is) {
  is.Repeated("track", &Animator::tracks);
  is.Repeated("event", &Animator::events);
  is.Field("length", &Animator::length);
  is.Field("timeUnit", &Animator::timeUnit);
  is.Field("loop", &Animator::loop);
  is.Handler("Replay", &Animator::Replay);
}

void Animator::Replay() {
  SetEnabled(false);
  SetEnabled(true);
}

void Animator::Validate() const {
  if (!std::ranges::is_sorted(events, {}, &Cue::t)) throw ContentError("the events are not in order of time");
  if (timeUnit <= 0 || (loop && Length() <= 0)) throw ContentError("the clip takes no time");
  for (const Track& track : tracks) {
    const Object& object = track.object ? *track.object : Owner();
    if (!std::ranges::is_sorted(track.keys, {}, &Key::t)) {
      throw ContentError("the keys of \"" + object.name + "\" are not in order of time");
    }
    // Pose() requires an Image for these three. Alpha needs no check, as its CanvasGroup is added
    // on demand.
    const auto needsImage = [](const Key& key) { return key.picture || key.color || key.hit; };
    if (!object.Get<Image>() && std::ranges::any_of(track.keys, needsImage)) {
      throw ContentError("\"" + object.name + "\" has no picture to animate");
    }
  }
}

double Animator::Length() const {
  if (length) return *length;
  float end = events.empty() ? 0 : events.back().t;
  for (const Track& track : tracks) {
    // Without until, a track from 1 with a period of 2 and its last key at 1.5 ends at 1 + 2 = 3.
    end = std::max(
        end, track.until.value_or(track.from + std::max(track.period, track.keys.empty() ? 0 : track.keys.back().t)));
  }
  return end;
}

void Animator::OnEnable() {
  nextEvent = 0;
  isOver = false;
  PlayTo(0);
}

void Animator::OnFrame() {
  if (isOver) return;
  // Counted in steps rather than summed in seconds, each frame's time is exact, and a loop of whole steps starts again
  // from exactly nothing.
  const double next = steps + Time().timeScale;
  const double end = Length();
  if (!HasReached(next * StepTime(), end)) return PlayTo(next);

  // Set before PlayTo(), because an event called there may use Replay(), which clears it again for
  // the new run.
  isOver = !loop;
  const double last = InSteps(end);
  PlayTo(last);
  if (loop) {
    // Events at the clip's start are due again in this same frame. With last at 60.5 and next at
    // 61, the new round goes on from step 0.5.
    nextEvent = 0;
    // An overshoot within the rounding is none, so that a loop that ends on a whole step, or does every few times
    // round, starts again from exactly nothing.
    PlayTo(HasReached(last * StepTime(), next * StepTime()) ? 0.0 : next - last);
  }
}

// A timeUnit of 2 halves the clip time of a step, so the clip takes twice as long.
double Animator::StepTime() const { return kStepSeconds / timeUnit; }

double Animator::Now() const { return steps * StepTime(); }

double Animator::InSteps(double clipTime) const {
  const double count = clipTime / StepTime();
  const double whole = std::round(count);
  return std::abs(whole - count) * StepTime() <= kRounding ? whole : count;
}

// A period of 2.5 steps comes to a whole step after two repeats, at 5. For at = 13 the remainder
// by 5 is 3, and taking off one period leaves 0.5.
double Animator::IntoRepeat(double at, double period) const {
  const double rounding = kRounding / StepTime();
  for (int count = 1; count <= kMostRepeatsToAStep; ++count) {
    const double whole = std::round(count * period);
    if (whole > 0 && std::abs(count * period - whole) <= rounding) {
      at = std::fmod(at, whole);
      break;
    }
  }
  // Just short of a repeat, the rounding counts it as begun and the difference falls slightly
  // below zero, which max() lifts to 0.
  return std::max(at - std::floor((at + rounding) / period) * period, 0.0);
}

// Tracks are posed before the events run, so a handler finds the objects where this moment puts
// them. nextEvent moves on before each call, so a Replay() from a handler keeps its own reset.
void Animator::PlayTo(double at) {
  steps = at;
  for (const Track& track : tracks) Pose(track);
  while (nextEvent < events.size() && HasReached(Now(), events[nextEvent].t)) events[nextEvent++].call();
}

void Animator::Pose(const Track& track) {
  // At until itself the track still acts; it stops once that time is passed.
  const bool isPast = track.until && !HasReached(*track.until, Now());
  if (!HasReached(Now(), track.from) || isPast) return;
  double since = std::max(steps - InSteps(track.from), 0.0);
  if (track.period > 0) since = IntoRepeat(since, track.period / StepTime());
  const double t = since * StepTime();

  Object& object = track.object ? *track.object : Owner();
  if (const auto at = Sample(track.keys, &Key::at, t)) object.position = *at;
  if (const auto rotate = Sample(track.keys, &Key::rotate, t)) object.rotation = *rotate;
  if (const auto scale = Sample(track.keys, &Key::scale, t)) object.scale = *scale;
  if (const auto alpha = Sample(track.keys, &Key::alpha, t)) object.GetOrAdd<CanvasGroup>().alpha = *alpha;
  if (const auto color = Sample(track.keys, &Key::color, t)) object.Require<Image>().color = *color;
  if (const auto picture = Sample(track.keys, &Key::picture, t)) object.Require<Image>().picture = *picture;
  if (const auto hit = Sample(track.keys, &Key::hit, t)) object.Require<Image>().hit = *hit;
  // Shown is applied last, so an object appears with its pose already set.
  if (const auto shown = Sample(track.keys, &Key::shown, t)) object.SetShown(*shown);
}

}  // namespace nocturo
