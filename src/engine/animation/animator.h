#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace nocturo {

// Plays a keyframe clip from the moment it is enabled, and then holds its last pose.
//
//   <Animator enabled="false" length="2">
//     <track object="tyre">
//       <key t="0" at="100 800" shown="true"/>
//       <key t="1.1" at="480 800" rotate="720" ease="in"/>
//     </track>
//     <event t="1.1" call="ST11AnimEvent.Event1"/>
//   </Animator>
class Animator : public Component {
 public:
  // Position, rotation, scale, colour and alpha glide between the keys that give them, with the later key's easing.
  // Picture, shown and hit switch at their key. Nothing is touched before the first key that gives it.
  struct Key {
    static void Describe(Schema<Key>& is);

    float t = 0;
    Ease ease = Ease::Linear;
    std::optional<Vec2> at;
    std::optional<float> rotate;
    std::optional<Vec2> scale;
    std::optional<Color> color;
    std::optional<float> alpha;  // of the object and all below it
    std::optional<Picture> picture;
    std::optional<bool> shown;
    std::optional<bool> hit;
  };

  struct Track {
    static void Describe(Schema<Track>& is);

    Ref<Object> object;  // the animator's own unless named
    std::vector<Key> keys;
    // A track acts from `from` until `until`, and its keys count from `from`. With a period they repeat.
    float period = 0;
    float from = 0;
    std::optional<float> until;
  };

  struct Cue {
    static void Describe(Schema<Cue>& is);

    float t = 0;
    Event call;
  };

  static void Describe(Schema<Animator>& is);

  // Plays the clip from its start, whether it is switched off, under way or over.
  void Replay();

  void Validate() const override;
  void OnEnable() override;
  void OnFrame() override;

  // What the clip is made of, for what checks it against its keys.
  const std::vector<Track>& Tracks() const { return tracks; }
  double Length() const;
  float TimeUnit() const { return timeUnit; }
  bool Loops() const { return loop; }

 private:
  // The clip time of one step at full speed.
  double StepTime() const;
  double Now() const;
  // A clip time in steps, made whole where it falls on a step within the rounding that HasReached allows.
  double InSteps(double clipTime) const;
  // How far, in steps, a time in steps is into a repeat of `period` steps. A repeat that is reached within the
  // rounding has begun. Counted from the last start that falls on a whole step, as one in every few does, each time
  // round comes to exactly the same times.
  double IntoRepeat(double at, double period) const;
  // The most repeats that are looked through for one that ends on a whole step.
  static constexpr int kMostRepeatsToAStep = 60;
  void PlayTo(double at);
  void Pose(const Track& track);

  std::vector<Track> tracks;
  std::vector<Cue> events;
  std::optional<float> length;  // up to the last key or event unless given
  float timeUnit = 1;           // the seconds that a time of 1 in the clip stands for
  bool loop = false;
  double steps = 0;  // how far the clip has played, in steps at full speed
  std::size_t nextEvent = 0;
  bool isOver = false;
};

}  // namespace nocturo
