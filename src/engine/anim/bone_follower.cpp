/*
 * Copies a bone's world position, and its rotation if asked, onto the object. It registers in the
 * followers phase, so it reads bones that have already moved this frame.
 */
#include "engine/anim/bone_follower.h"

#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"

namespace engine {

void BoneFollower::Describe(Fields& fields) {
  fields("skeleton", skeleton_);
  fields("bone", bone_);
  fields("followRotation", followRotation_);
}

void BoneFollower::OnEnable() { GetEngine().Animation().Add(*this, Life(), Animation::Phase::Followers); }
void BoneFollower::OnDisable() { GetEngine().Animation().Remove(*this); }

Skeleton* BoneFollower::GetSkeleton() {
  // The search is repeated on later calls until a skeleton is found, then the result is kept.
  if (!skeleton_)
    if (Object* parent = GetObject().Parent()) skeleton_ = parent->FindInParents<Skeleton>();
  return skeleton_.Get();
}

void BoneFollower::Follow() {
  Skeleton* skeleton = GetSkeleton();
  if (!skeleton || bone_.empty()) return;
  const int bone = skeleton->FindBone(bone_);
  GetObject().SetPosition(skeleton->BonePosition(bone_));
  if (followRotation_) {
    // The bone's rotation is in world terms: a bone at 90 degrees under a parent at 30 gives a
    // local 60.
    const float parentRotation = GetObject().Parent() ? GetObject().Parent()->WorldRotation() : 0;
    GetObject().SetLocalRotation(skeleton->BoneRotation(bone) - parentRotation);
  }
}

void BoneFollower::AdvanceFrame(const Time& /*time*/) { Follow(); }

}  // namespace engine
