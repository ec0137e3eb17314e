#include "engine/components.h"

#include "engine/anim/bone_follower.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/ui_skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/ui_text.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
  // One line a class, grouped by folder.
  registry.Add<AudioSource>("AudioSource");
  registry.Add<Camera>("Camera");
  registry.Add<SpriteRenderer>("SpriteRenderer");
  registry.Add<TrailRenderer>("TrailRenderer");
  registry.Add<ParticleSystem>("ParticleSystem");
  registry.Add<Skeleton>("Skeleton");
  registry.Add<UiSkeleton>("UiSkeleton");
  registry.Add<BoneFollower>("BoneFollower");
  registry.Add<Rigidbody>("Rigidbody");
  registry.Add<BoxCollider>("BoxCollider");
  registry.Add<CircleCollider>("CircleCollider");
  registry.Add<PlatformEffector>("PlatformEffector");
  registry.Add<TextRenderer>("TextRenderer");
  registry.Add<UiText>("UiText");
}

}  // namespace engine
