/*
 * Plays a rig's animations on numbered tracks and turns them into bone placements and a list of
 * drawings. Advance moves the clocks, hands over to queued entries and gathers events, which it
 * fires only after the tracks have moved. Pose does the rest on demand: it samples and blends the
 * tracks, places bones parents first, then maps them through the owner's placement. Changes merely
 * mark the pose dirty, so repeated reads between changes cost little. Sync must run before tracks
 * or bones are used, since playbacks point into the bound rig.
 */
#include "engine/anim/rig_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

namespace detail {

/// One animation on a track. Time runs from 0 (negative while a delay is waited out).
struct Playback {
  const RigAnimation* animation = nullptr;  // null: the empty animation
  bool loop = false;
  float mix = 0;       // seconds to fade in over what played before
  float delay = 0;     // seconds after the previous entry's pass ends (queued entries)
  float time = 0;      // seconds played
  float mixTime = 0;   // seconds of the fade done
  float startAt = -1;  // on the previous entry's clock, when this one takes over; -1 not yet known
  bool begun = false;  // its first moment (time 0) has been passed, with its events
  std::shared_ptr<Playback> from;  // what it fades in over, itself perhaps fading
  std::vector<OwnedCall<EventCall>> eventCalls;
  std::vector<OwnedCall<CompleteCall>> completeCalls;

  float Length() const { return animation ? animation->length : 0; }
  // A loop of zero length counts as played once, which keeps the divisions by length elsewhere
  // from dividing by zero.
  bool Looping() const { return loop && Length() > 0; }
  // The weight is full when there is nothing to fade over. With a mix of 0.1, 0.025 seconds into
  // the fade gives 0.25.
  float Weight() const { return from && mix > 0 ? Clamp01(mixTime / mix) : 1; }
  /// Where in the animation the pose is taken from.
  float SampleTime() const {
    const float t = std::max(time, 0.f);
    // At 2.5 seconds an animation of length 1 is sampled at 0.5 when it loops, and at 1, its held
    // end, when it does not.
    return Looping() ? std::fmod(t, Length()) : std::min(t, Length());
  }
};

}  // namespace detail

using detail::Playback;

namespace {

constexpr float kForever = std::numeric_limits<float>::infinity();

float Eased(float u, Ease ease) {
  switch (ease) {
    case Ease::Step:
      return 0;
    case Ease::In:
      return u * u;
    case Ease::Out:
      return 1 - (1 - u) * (1 - u);
    case Ease::InOut:
      return u * u * (3 - 2 * u);
    case Ease::Linear:
      break;
  }
  return u;
}

float Mix(float a, float b, float t) { return Lerp(a, b, t); }
Vec2 Mix(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
// Drawings cannot be blended, so the index switches half-way. A step ease puts off the switch
// until the key itself.
int Mix(int a, int b, float t) { return t < 0.5f ? a : b; }

// The keyed value at `time`: held before the first key and after the last.
template <class V>
V Sample(const std::vector<RigKey<V>>& keys, float time) {
  // The list must not be empty; Blend checks that before sampling.
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The time now lies strictly between the first and last keys, so there is a key on either side.
  // The later key's ease applies: from 0 at second 0 to 10 at second 2 with In, second 1 gives
  // 2.5.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const RigKey<V>& key) { return t < key.time; });
  const auto prev = next - 1;
  const float span = next->time - prev->time;
  const float u = span > 0 ? (time - prev->time) / span : 1;
  return Mix(prev->value, next->value, Eased(u, next->ease));
}

// When the entry queued after `prev` takes over, on prev's clock.
float StartAfter(const Playback& prev, float delay) {
  // An empty animation lasts as long as its fade.
  if (!prev.animation) return prev.mix + delay;
  if (!prev.Looping()) return prev.Length() + delay;
  const float len = prev.Length();
  // A loop is left at the end of the pass under way: with length 2, time 4.5 and delay 0.5, the
  // third pass ends at 6 and the next entry starts at 6.5.
  return len * (std::floor(std::max(prev.time, 0.f) / len) + 1) + delay;
}

// Fading entries keep playing (a loop goes on looping) until the fade over them ends.
void AdvanceFading(Playback& p, float dt) {
  p.time += dt;
  if (!p.from) return;
  p.mixTime += dt;
  if (p.mixTime >= p.mix) {
    // Once this entry is fully faded in, whatever lies beneath it no longer shows, so the rest of
    // the chain is let go.
    p.from.reset();
    return;
  }
  AdvanceFading(*p.from, dt);
}

}  // namespace

// ---- Started

std::string Started::Name() const {
  // The handle does not keep the playback alive. Once that is gone, or if the request failed, the
  // getters give empty values and listeners are dropped, so calls can be chained without a test.
  const auto p = playback_.lock();
  return p && p->animation ? p->animation->name : std::string();
}
float Started::Length() const {
  const auto p = playback_.lock();
  return p ? p->Length() : 0;
}
float Started::Time() const {
  const auto p = playback_.lock();
  return p ? p->time : 0;
}
bool Started::Loop() const {
  const auto p = playback_.lock();
  return p && p->loop;
}
Started& Started::OnEventOf(const LifeToken& owner, EventCall call) {
  if (const auto p = playback_.lock()) p->eventCalls.push_back({owner, std::move(call)});
  return *this;
}
Started& Started::OnCompleteOf(const LifeToken& owner, CompleteCall call) {
  if (const auto p = playback_.lock()) p->completeCalls.push_back({owner, std::move(call)});
  return *this;
}

// ---- The player

struct RigPlayer::Track {
  std::shared_ptr<Playback> current;
  // Only the front entry has a known start, since it is measured on the clock of the entry playing
  // before it.
  std::deque<std::shared_ptr<Playback>> queue;
};

/// A bone's keyed changes on its setup pose, and the drawing it shows.
struct RigPlayer::Local {
  float rotate = 0;
  Vec2 move;
  Vec2 scale{1, 1};
  Color tint;
  int part = -1;
};

/// An event or a pass's end found while advancing, fired once every track has moved.
struct RigPlayer::Pending {
  float time;  // seconds into this frame's step, for ordering
  int track;
  std::shared_ptr<Playback> playback;
  const std::string* event;  // null: the pass ended
};

RigPlayer::RigPlayer() = default;
RigPlayer::~RigPlayer() = default;

void RigPlayer::Report(const std::string& text) {
  if (Engine::HasCurrent())
    Engine::Current().Log().Error(text);
  else
    std::fprintf(stderr, "%s\n", text.c_str());
}

// Compares the rig held now with the one last bound. On a change the tracks must go, because their
// animations belong to the old rig, and the skin has to be looked up again because its swaps do
// too.
void RigPlayer::Sync() {
  const Rig* rig = rig_.Get().get();
  if (rig == bound_) return;
  bound_ = rig;
  tracks_.clear();
  world_.assign(rig ? rig->bones.size() : 0, Affine{});
  draws_.clear();
  swapsFound_ = false;
  poseDirty_ = true;
}

const std::shared_ptr<const Rig>& RigPlayer::GetRig() {
  Sync();
  return rig_.Get();
}

void RigPlayer::SetRig(std::shared_ptr<const Rig> rig) {
  rig_.Set(std::move(rig));
  Sync();
}

RigPlayer::Track& RigPlayer::TrackAt(int track) {
  const auto index = static_cast<std::size_t>(std::max(track, 0));
  // Growing may move the tracks, so a reference from an earlier call must not be kept across this
  // one.
  if (tracks_.size() <= index) tracks_.resize(index + 1);
  return tracks_[index];
}

// An empty name makes the empty animation and counts as success, while an unknown name is reported
// and clears `ok`. A negative mix means the rig's default.
std::shared_ptr<Playback> RigPlayer::Make(const std::string& name, bool loop, float mix, bool& ok) {
  Sync();
  auto p = std::make_shared<Playback>();
  ok = true;
  if (!name.empty()) {
    p->animation = bound_ ? bound_->FindAnimation(name) : nullptr;
    if (!p->animation) {
      Report(bound_ ? fmt::format("{}: no animation \"{}\"", bound_->path, name)
                    : fmt::format("no rig to play \"{}\" on", name));
      ok = false;
    }
  }
  p->loop = loop;
  p->mix = mix < 0 ? (bound_ ? bound_->mix : 0) : mix;
  return p;
}

Started RigPlayer::SetAnimation(int track, const std::string& name, bool loop, float mix) {
  bool ok = false;
  auto p = Make(name, loop, mix, ok);
  // A failed request leaves what is playing and queued untouched.
  if (!ok || track < 0) return {};
  Track& t = TrackAt(track);
  // An entry still waiting out its delay has shown nothing, so the new one fades over what lies
  // beneath it instead.
  if (t.current) p->from = t.current->time >= 0 ? t.current : t.current->from;
  t.current = p;
  t.queue.clear();
  poseDirty_ = true;
  return Started(p);
}

Started RigPlayer::QueueAnimation(int track, const std::string& name, bool loop, float delay, float mix) {
  bool ok = false;
  auto p = Make(name, loop, mix, ok);
  if (!ok || track < 0) return {};
  p->delay = delay;
  Track& t = TrackAt(track);
  if (!t.current) {
    // An empty track starts it after the delay, from nothing.
    p->time = -std::max(delay, 0.f);
    t.current = p;
  } else {
    // Only the first in the queue can be timed now; later ones are timed when the entry ahead of
    // them starts.
    if (t.queue.empty()) p->startAt = StartAfter(*t.current, delay);
    t.queue.push_back(p);
  }
  poseDirty_ = true;
  return Started(p);
}

Started RigPlayer::SetEmpty(int track, float mix) {
  if (track < 0) return {};
  Sync();
  Track& t = TrackAt(track);
  // With nothing to fade or no time to fade in, the track is cleared at once. Otherwise an empty
  // animation fades in, which leads back to the setup pose or to what lower tracks show.
  if (!t.current || mix <= 0) {
    ClearTrack(track);
    return {};
  }
  return SetAnimation(track, std::string(), false, mix);
}

Started RigPlayer::QueueEmpty(int track, float mix, float delay) {
  // The mix is raised to 0 because a negative one would select the rig's default fade.
  return QueueAnimation(track, std::string(), false, delay, std::max(mix, 0.f));
}

void RigPlayer::ClearTrack(int track) {
  Sync();
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
  // The slot is emptied and not erased, so the other tracks keep their numbers.
  tracks_[track] = Track{};
  poseDirty_ = true;
}

void RigPlayer::ClearTracks() {
  Sync();
  tracks_.clear();
  poseDirty_ = true;
}

Started RigPlayer::Current(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return {};
  const auto& p = tracks_[track].current;
  // An entry still waiting out its delay is not yet reported as current.
  if (p && p->time < 0) return {};
  return Started(p);
}

float RigPlayer::AnimationLength(const std::string& name) {
  Sync();
  const RigAnimation* a = bound_ ? bound_->FindAnimation(name) : nullptr;
  return a ? a->length : 0;
}

bool RigPlayer::HasAnimation(const std::string& name) {
  Sync();
  return bound_ && bound_->FindAnimation(name);
}

void RigPlayer::SetSkin(const std::string& skin) {
  // The skin is looked up at the next pose, so an unknown name is reported then and not here.
  skin_ = skin;
  swapsFound_ = false;
  poseDirty_ = true;
}

// ---- Time

void RigPlayer::Collect(int track, const std::shared_ptr<Playback>& p, float from, float to, bool inclusive,
                        std::vector<Pending>& out) const {
  // `from` and `to` are on p's clock; `base` puts them on this step's clock for ordering.
  if (!p->animation || to < from || to < 0) return;
  const float len = p->Length();
  const float base = -from;
  // The start of a step is left out and its end counted, so a moment on the border of two steps
  // fires once. The first step includes its start, so that events at time 0 fire.
  const auto crosses = [&](float t) { return (inclusive ? t >= from : t > from) && t <= to; };
  const int firstPass = len > 0 && p->Looping() ? static_cast<int>(std::floor(std::max(from, 0.f) / len)) : 0;
  const int lastPass = len > 0 && p->Looping() ? static_cast<int>(std::floor(to / len)) : 0;
  const std::size_t before = out.size();
  // A long step can span several passes. With length 1 and an event at 0.5, a step from 0.9 to 2.1
  // gives the end at 1, the event at 1.5 and the end at 2.
  for (int pass = firstPass; pass <= lastPass; ++pass) {
    const float offset = static_cast<float>(pass) * len;
    for (const RigEvent& e : p->animation->events)
      if (crosses(offset + e.time)) out.push_back({base + offset + e.time, track, p, &e.name});
    if (crosses(offset + len) && (len > 0 || pass == 0))
      out.push_back({base + offset + len, track, p, nullptr});
  }
  // A pass's end and the first events of the next pass can share a moment; keep time order.
  std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(before), out.end(),
                   [](const Pending& a, const Pending& b) { return a.time < b.time; });
}

// Moves one track by `dt` and only gathers what happened. The local copy of the pointer keeps the
// playing entry alive while the track switches to another.
void RigPlayer::AdvanceTrack(int index, Track& t, float dt, std::vector<Pending>& out) {
  if (!t.current) return;
  auto cur = t.current;
  if (!t.queue.empty() && t.queue.front()->startAt < 0)
    t.queue.front()->startAt = StartAfter(*cur, t.queue.front()->delay);
  const float prev = cur->time;
  cur->time += dt;
  if (cur->from) {
    if (cur->time >= 0) cur->mixTime += dt;
    if (cur->mixTime >= cur->mix)
      cur->from.reset();
    else
      AdvanceFading(*cur->from, dt);
  }
  float limit = t.queue.empty() ? kForever : t.queue.front()->startAt;
  if (cur->time >= 0) {
    // Events past the takeover moment are left out, since the next entry is playing by then.
    Collect(index, cur, cur->begun ? prev : 0, std::min(cur->time, limit), !cur->begun, out);
    cur->begun = true;
  }
  // Hand over to queued entries whose moment has come, carrying the time left over.
  while (!t.queue.empty() && cur->time >= 0 && cur->time >= limit) {
    auto next = t.queue.front();
    t.queue.pop_front();
    // If the takeover was due at 1.0 and the clock reads 1.05, the next entry begins at 0.05, with
    // as much of its fade done. The loop allows several short entries to pass in one step.
    next->time = cur->time - limit;
    next->mixTime = next->time;
    // The old entry goes on as the lower layer of the fade. From here on it only moves its clock
    // and fires no events.
    next->from = cur;
    if (next->mixTime >= next->mix) next->from.reset();
    t.current = next;
    cur = next;
    // The new front entry can be timed now, because the one before it has just started.
    if (!t.queue.empty()) t.queue.front()->startAt = StartAfter(*cur, t.queue.front()->delay);
    limit = t.queue.empty() ? kForever : t.queue.front()->startAt;
    Collect(index, cur, 0, std::min(cur->time, limit), true, out);
    cur->begun = true;
  }
  // An empty animation that has faded out leaves the track clear.
  if (!cur->animation && !cur->from && t.queue.empty() && cur->time >= cur->mix) t.current.reset();
}

void RigPlayer::Advance(float seconds) {
  Sync();
  const float dt = seconds * timeScale_ * tracksTimeScale_;
  // A time scale of zero therefore pauses the tracks, and a negative one does not play them
  // backwards.
  if (dt <= 0 || tracks_.empty()) return;
  std::vector<Pending> pending;
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    std::vector<Pending> found;
    AdvanceTrack(static_cast<int>(i), tracks_[i], dt, found);
    pending.insert(pending.end(), found.begin(), found.end());
  }
  poseDirty_ = true;
  // Tracks in order, each in time order: callbacks may change the tracks, so they run last.
  for (const Pending& p : pending) {
    // Collect leaves out empty animations, so there is always a name here. The pending entry also
    // holds its playback, which a callback may already have taken off the track.
    const std::string& animation = p.playback->animation->name;
    if (p.event) {
      const SkeletonEvent event{*p.event, animation, p.track};
      // The list is copied because a call may add listeners. Each owner's life is tested just
      // before its call, as an earlier call may have ended it.
      for (const auto& c : std::vector(p.playback->eventCalls))
        if (!c.owner.expired()) c.call(event);
      for (const auto& c : std::vector(eventCalls_))
        if (!c.owner.expired()) c.call(event);
    } else {
      for (const auto& c : std::vector(p.playback->completeCalls))
        if (!c.owner.expired()) c.call(animation);
      for (const auto& c : std::vector(completeCalls_))
        if (!c.owner.expired()) c.call(animation);
    }
  }
  std::erase_if(eventCalls_, [](const auto& c) { return c.owner.expired(); });
  std::erase_if(completeCalls_, [](const auto& c) { return c.owner.expired(); });
}

// ---- The pose

void RigPlayer::Blend(const Playback& p, std::vector<Local>& pose) const {
  if (p.time < 0) return;  // still waiting: the track shows nothing yet
  // Starts from what the lower tracks gave, so a property without keys shows through. Keyed values
  // replace the lower ones and are not added to them.
  std::vector<Local> to = pose;
  if (p.animation) {
    const float t = p.SampleTime();
    for (const RigBoneTimeline& line : p.animation->bones) {
      Local& l = to[static_cast<std::size_t>(line.bone)];
      if (!line.rotate.empty()) l.rotate = Sample(line.rotate, t);
      if (!line.move.empty()) l.move = Sample(line.move, t);
      if (!line.scale.empty()) l.scale = Sample(line.scale, t);
      if (!line.tint.empty()) l.tint = Sample(line.tint, t);
      if (!line.part.empty()) l.part = Sample(line.part, t);
    }
  }
  if (!p.from) {
    pose = std::move(to);
    return;
  }
  // The entry being faded out is worked out on the same lower pose, with its own fade applied
  // first, and the two results are then mixed by weight.
  std::vector<Local> from = pose;
  Blend(*p.from, from);
  const float w = p.Weight();
  for (std::size_t i = 0; i < pose.size(); ++i) {
    pose[i].rotate = Mix(from[i].rotate, to[i].rotate, w);
    pose[i].move = Mix(from[i].move, to[i].move, w);
    pose[i].scale = Mix(from[i].scale, to[i].scale, w);
    pose[i].tint = Mix(from[i].tint, to[i].tint, w);
    pose[i].part = Mix(from[i].part, to[i].part, w);
  }
}

// Works in two stages: bones in the rig's space, redone only when dirty, and drawings in the
// world, redone also when the owner has moved.
void RigPlayer::Pose() {
  Sync();
  const Placement place = GetPlacement();
  const bool moved =
      !(place.origin == placed_.origin && place.xAxis == placed_.xAxis && place.yAxis == placed_.yAxis);
  if (!poseDirty_ && !moved) return;
  placed_ = place;
  draws_.clear();
  if (!bound_) return;
  const Rig& rig = *bound_;
  if (!swapsFound_) {
    // Marked as found before the lookup, so an unknown skin is reported once and not at each pose.
    swapsFound_ = true;
    swaps_ = nullptr;
    if (!skin_.empty()) {
      const auto it = rig.skins.find(skin_);
      if (it != rig.skins.end())
        swaps_ = &it->second;
      else
        Report(fmt::format("{}: no skin \"{}\"", rig.path, skin_));
    }
  }
  if (poseDirty_) {
    std::vector<Local> pose(rig.bones.size());
    for (std::size_t i = 0; i < pose.size(); ++i) pose[i].part = rig.bones[i].part;
    // Tracks apply in number order, so a higher track wins where both key the same property.
    for (const Track& t : tracks_)
      if (t.current) Blend(*t.current, pose);
    // Parents come first in this order, so a parent's placement is already the new one when its
    // child reads it.
    for (const int b : rig.evaluation) {
      const RigBone& bone = rig.bones[static_cast<std::size_t>(b)];
      const Local& l = pose[static_cast<std::size_t>(b)];
      const Vec2 scale = bone.scale * l.scale;
      Affine local{Rotate({scale.x, 0}, l.rotate), Rotate({0, scale.y}, l.rotate), bone.position + l.move};
      if (bone.parent >= 0) {
        const Affine& p = world_[static_cast<std::size_t>(bone.parent)];
        // Carries the bone through its parent's axes. With the parent at (2, 0) and turned a
        // quarter, so that its x axis is (0, 1), a child offset of (1, 0) lands on (2, 1).
        local = {p.x * local.x.x + p.y * local.x.y, p.x * local.y.x + p.y * local.y.y,
                 p.o + p.x * local.o.x + p.y * local.o.y};
      }
      world_[static_cast<std::size_t>(b)] = local;
    }
    // Parts and tints are kept apart from the pose, so that a frame in which only the owner moved
    // can rebuild its drawings without sampling again.
    partOf_.resize(pose.size());
    tintOf_.resize(pose.size());
    for (std::size_t i = 0; i < pose.size(); ++i) {
      partOf_[i] = pose[i].part;
      tintOf_[i] = pose[i].tint;
    }
    poseDirty_ = false;
  }
  // Goes by list order, which is the drawing order, and not by the parents-first order used above.
  for (std::size_t i = 0; i < rig.bones.size(); ++i) {
    int part = partOf_[i];
    // Swapping comes after sampling, so a skin also applies to parts that an animation puts in. A
    // swap is followed once, not chained, and may give -1 to hide the part.
    if (swaps_ && part >= 0)
      if (const auto swap = swaps_->find(part); swap != swaps_->end()) part = swap->second;
    if (part < 0) continue;
    const Affine& w = world_[i];
    draws_.push_back({part, place.origin + place.xAxis * w.o.x + place.yAxis * w.o.y,
                      place.xAxis * w.x.x + place.yAxis * w.x.y, place.xAxis * w.y.x + place.yAxis * w.y.y,
                      color_ * tintOf_[i]});
  }
}

const std::vector<RigPlayer::PartDraw>& RigPlayer::Draws() {
  Pose();
  return draws_;
}

int RigPlayer::FindBone(const std::string& name) {
  Sync();
  return bound_ ? bound_->FindBone(name) : -1;
}

Vec2 RigPlayer::BonePosition(const std::string& bone) {
  const int b = FindBone(bone);
  // Each missing name is reported once, since this may be asked every frame. The position then
  // falls back to the owner's origin.
  if (b < 0 && std::find(reportedBones_.begin(), reportedBones_.end(), bone) == reportedBones_.end()) {
    reportedBones_.push_back(bone);
    Report(fmt::format("{}: no bone \"{}\"", bound_ ? bound_->path : std::string("no rig"), bone));
  }
  return BonePosition(b);
}

Vec2 RigPlayer::BonePosition(int bone) {
  // Posing first brings both the bones and the placement up to date before they are read.
  Pose();
  if (bone < 0 || static_cast<std::size_t>(bone) >= world_.size()) return placed_.origin;
  const Vec2 o = world_[static_cast<std::size_t>(bone)].o;
  return placed_.origin + placed_.xAxis * o.x + placed_.yAxis * o.y;
}

float RigPlayer::BoneRotation(int bone) {
  Pose();
  if (bone < 0 || static_cast<std::size_t>(bone) >= world_.size()) return 0;
  const Vec2 x = world_[static_cast<std::size_t>(bone)].x;
  // The angle is taken from the bone's x axis after placement, so mirroring counts: a bone at 30
  // degrees under an x axis of (-1, 0) and a y axis of (0, 1) reads 150.
  const Vec2 axis = placed_.xAxis * x.x + placed_.yAxis * x.y;
  return std::atan2(axis.y, axis.x) / kDegToRad;
}

}  // namespace engine
