#pragma once
/// A point that follows a named bone of a skeleton: fire points, held items.

#include <string>

#include "engine/anim/animation.h"
#include "engine/core/object.h"

namespace engine {

class Skeleton;

/// Moves its object to a bone's world position every frame, right after the skeletons move, so
/// that whatever is parented to it is carried along. Works off screen too.
class BoneFollower final : public Component, private Animated {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  /// The skeleton followed: the one set, else the nearest in the object's parents.
  Skeleton* GetSkeleton();
  void SetSkeleton(Skeleton* skeleton) { skeleton_ = skeleton; }
  const std::string& Bone() const { return bone_; }
  void SetBone(std::string bone) { bone_ = std::move(bone); }
  /// Moves there now (for code that reads the point before the next frame).
  void Follow();

 private:
  void AdvanceFrame(const Time& time) override;

  Ref<Skeleton> skeleton_;
  std::string bone_;
  bool followRotation_ = false;
};

}  // namespace engine
