#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/time/clock.h"
#include "engine/ui/widgets.h"

namespace nocturo {
namespace {

using Key = Animator::Key;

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
  // The step is taken whole, so that a track that repeats within the clip keeps coming back to the same poses.
  const double next = time + Time().Step() / timeUnit;
  const double end = Length();
  if (!HasReached(next, end)) return PlayTo(next);

  isOver = !loop;
  PlayTo(end);
  if (loop) {
    nextEvent = 0;
    // An overshoot within the rounding that HasReached allows is none: a loop a whole number of steps long then
    // comes back to each of its poses exactly, instead of drifting from them by a little more each time round.
    PlayTo(HasReached(end, next) ? 0.0 : next - end);
  }
}

void Animator::PlayTo(double to) {
  time = to;
  for (const Track& track : tracks) Pose(track, time);
  while (nextEvent < events.size() && HasReached(time, events[nextEvent].t)) events[nextEvent++].call();
}

void Animator::Pose(const Track& track, double clipTime) {
  const bool isPast = track.until && !HasReached(*track.until, clipTime);
  if (!HasReached(clipTime, track.from) || isPast) return;
  double t = clipTime - track.from;
  if (track.period > 0) t = std::fmod(t, track.period);

  Object& object = track.object ? *track.object : Owner();
  if (const auto at = Sample(track.keys, &Key::at, t)) object.position = *at;
  if (const auto rotate = Sample(track.keys, &Key::rotate, t)) object.rotation = *rotate;
  if (const auto scale = Sample(track.keys, &Key::scale, t)) object.scale = *scale;
  if (const auto alpha = Sample(track.keys, &Key::alpha, t)) object.GetOrAdd<CanvasGroup>().alpha = *alpha;
  if (const auto color = Sample(track.keys, &Key::color, t)) object.Require<Image>().color = *color;
  if (const auto picture = Sample(track.keys, &Key::picture, t)) object.Require<Image>().picture = *picture;
  if (const auto hit = Sample(track.keys, &Key::hit, t)) object.Require<Image>().hit = *hit;
  if (const auto shown = Sample(track.keys, &Key::shown, t)) object.SetShown(*shown);
}

}  // namespace nocturo
