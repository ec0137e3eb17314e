#pragma once
/// Plays a rig's animations on numbered tracks and poses its bones.
///
/// Each track plays one animation at a time, with more queued behind it. A higher track overrides
/// only the properties that its animation keys, so an arm can shoot over a run. Replacing what a
/// track plays cross-fades for the mix time; the empty animation fades a track out. Events fire
/// once for each pass over them, whether or not anything is drawn; the pose is only worked out
/// when it is drawn or a bone is asked for.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/rig.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

/// An event of an animation as it fires: its name, and the animation and track it came from.
struct SkeletonEvent {
  std::string name;
  std::string animation;
  int track = 0;
};

using EventCall = std::function<void(const SkeletonEvent&)>;
/// Called with the animation's name when a pass of it ends.
using CompleteCall = std::function<void(const std::string& animation)>;

/// A stored callback: it names its owner and does nothing once the owner is gone.
template <class F>
struct OwnedCall {
  std::weak_ptr<const char> owner;
  F call;
};

/// Pass this as the mix time to use the rig's own.
constexpr float kRigMix = -1;

namespace detail {
struct Playback;
}

/// One animation started on a track (played, queued or fading out). Reads empty once it is gone.
class Started {
 public:
  Started() = default;
  explicit Started(std::weak_ptr<detail::Playback> playback) : playback_(std::move(playback)) {}

  /// Still on its track: playing, waiting its turn, or fading out.
  bool Valid() const { return !playback_.expired(); }
  /// The animation's name; empty for the empty animation.
  std::string Name() const;
  /// Seconds one pass takes at normal speed; 0 for the empty animation or when gone.
  float Length() const;
  /// Seconds played so far (negative while it waits out a delay).
  float Time() const;
  bool Loop() const;

  /// Calls back for each event of this animation while `owner` lives.
  template <class Owner, class Call>
  Started& OnEvent(const Owner& owner, Call&& call) {
    return OnEventOf(owner.Life(), EventCall(std::forward<Call>(call)));
  }
  /// Calls back at the end of each pass of this animation while `owner` lives.
  template <class Owner, class Call>
  Started& OnComplete(const Owner& owner, Call&& call) {
    return OnCompleteOf(owner.Life(), CompleteCall(std::forward<Call>(call)));
  }
  Started& OnEventOf(const LifeToken& owner, EventCall call);
  Started& OnCompleteOf(const LifeToken& owner, CompleteCall call);

 private:
  std::weak_ptr<detail::Playback> playback_;
};

/// A rig's tracks, pose, colour and skin. Skeleton and UiSkeleton are players.
class RigPlayer {
 public:
  RigPlayer();
  virtual ~RigPlayer();
  RigPlayer(const RigPlayer&) = delete;
  RigPlayer& operator=(const RigPlayer&) = delete;

  /// The rig played; changing it clears every track.
  const std::shared_ptr<const Rig>& GetRig();
  void SetRig(std::shared_ptr<const Rig> rig);

  // Tracks
  /// Replaces what the track plays, cross-fading for `mix` seconds (kRigMix: the rig's own).
  /// An unknown name logs an error, leaves the track alone and returns an empty handle.
  Started SetAnimation(int track, const std::string& name, bool loop, float mix = kRigMix);
  /// Plays after the last animation of the track: `delay` seconds after the end of its pass (or
  /// after `delay` seconds when the track is empty).
  Started QueueAnimation(int track, const std::string& name, bool loop, float delay = 0, float mix = kRigMix);
  /// Fades the track out over `mix` seconds; with 0 it is cleared at once.
  Started SetEmpty(int track, float mix);
  Started QueueEmpty(int track, float mix, float delay = 0);
  /// Stops the track at once, queue and all.
  void ClearTrack(int track);
  void ClearTracks();
  /// What the track plays now (not what waits behind it).
  Started Current(int track) const;
  /// Seconds one pass of the named animation takes at normal speed; 0 when there is none.
  float AnimationLength(const std::string& name);
  bool HasAnimation(const std::string& name);

  // Speed: the player's own scale and the tracks' scale multiply.
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }
  float TracksTimeScale() const { return tracksTimeScale_; }
  void SetTracksTimeScale(float scale) { tracksTimeScale_ = scale; }

  /// The colour of the whole skeleton, alpha included.
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  /// The skin's part swaps; empty for none. An unknown skin logs a warning and swaps nothing.
  const std::string& Skin() const { return skin_; }
  void SetSkin(const std::string& skin);

  /// Calls back for every event of every animation while `owner` lives.
  template <class Owner>
  void OnEvent(const Owner& owner, EventCall call) {
    eventCalls_.push_back({owner.Life(), std::move(call)});
  }
  template <class Owner>
  void OnComplete(const Owner& owner, CompleteCall call) {
    completeCalls_.push_back({owner.Life(), std::move(call)});
  }

  // Bones, placed where the player draws (world units, or canvas pixels for the screens).
  int FindBone(const std::string& name);
  /// A missing bone logs an error once and answers the player's origin.
  Vec2 BonePosition(const std::string& bone);
  Vec2 BonePosition(int bone);
  /// Degrees counter-clockwise of the bone's x axis.
  float BoneRotation(int bone);

  /// Moves every track on by `seconds` of the owner's clock (scaled by both time scales) and
  /// fires the events and completions passed, in order of time.
  void Advance(float seconds);

  /// One drawing of the pose, in drawing order: where its pivot lands and its unit axes.
  struct PartDraw {
    int part;
    Vec2 origin, xAxis, yAxis;
    Color color;  // the skeleton's colour times the keyed tint
  };
  /// The pose's drawings where the player draws; worked out now if anything changed.
  const std::vector<PartDraw>& Draws();

 protected:
  /// Where rig space lands: the rig's origin and the vectors of one rig unit along x and y.
  struct Placement {
    Vec2 origin;
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
  };
  virtual Placement GetPlacement() const { return {}; }
  /// Where errors go: the running engine's log, or standard error without one.
  virtual void Report(const std::string& text);

  RigRef rig_;
  std::string skin_;
  float timeScale_ = 1;
  float tracksTimeScale_ = 1;
  Color color_ = Color::White();

 private:
  struct Track;
  struct Local;
  struct Pending;
  void Sync();
  Track& TrackAt(int track);
  std::shared_ptr<detail::Playback> Make(const std::string& name, bool loop, float mix, bool& ok);
  void AdvanceTrack(int index, Track& track, float dt, std::vector<Pending>& out);
  void Collect(int track, const std::shared_ptr<detail::Playback>& p, float from, float to, bool inclusive,
               std::vector<Pending>& out) const;
  void Pose();
  void Blend(const detail::Playback& p, std::vector<Local>& pose) const;

  const Rig* bound_ = nullptr;
  std::vector<Track> tracks_;
  std::vector<OwnedCall<EventCall>> eventCalls_;
  std::vector<OwnedCall<CompleteCall>> completeCalls_;
  std::vector<PartDraw> draws_;
  struct Affine {
    Vec2 x{1, 0}, y{0, 1}, o;
  };
  std::vector<Affine> world_;  // rig space, by bone
  std::vector<int> partOf_;    // the drawing each bone shows, before the skin's swaps
  std::vector<Color> tintOf_;
  bool poseDirty_ = true;
  Placement placed_;                                     // the placement that draws_ were made for
  const std::unordered_map<int, int>* swaps_ = nullptr;  // the skin's, once looked up
  bool swapsFound_ = false;
  std::vector<std::string> reportedBones_;
};

}  // namespace engine
