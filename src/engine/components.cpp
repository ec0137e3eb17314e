/*
 * Ties the engine's component classes to the strings that stand for them in a ComponentRegistry,
 * which can then build a component from its name alone.
 */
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
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/ui_text.h"

namespace engine {

// Meant to run once for a registry, as a name that is already taken trips the assert in
// ComponentRegistry::Register.
void RegisterEngineComponents(ComponentRegistry& registry) {
  // One line a class, grouped by folder.
  registry.Add<AudioSource>("AudioSource");
  // The order of these lines does not affect lookups: Make finds a factory by its name, and Names
  // sorts what it returns.
  registry.Add<Camera>("Camera");
  registry.Add<SpriteRenderer>("SpriteRenderer");
  registry.Add<TrailRenderer>("TrailRenderer");
  registry.Add<ParticleSystem>("ParticleSystem");
  registry.Add<Skeleton>("Skeleton");
  registry.Add<UiSkeleton>("UiSkeleton");
  registry.Add<BoneFollower>("BoneFollower");
  registry.Add<Rigidbody>("Rigidbody");
  // A class without a header of its own name above, such as this one or Toggle, comes in through
  // one of the headers listed there.
  registry.Add<BoxCollider>("BoxCollider");
  registry.Add<CircleCollider>("CircleCollider");
  registry.Add<PlatformEffector>("PlatformEffector");
  registry.Add<TextRenderer>("TextRenderer");
  registry.Add<UiText>("UiText");
  // ui
  registry.Add<Canvas>("Canvas");
  registry.Add<CanvasGroup>("CanvasGroup");
  registry.Add<RectTransform>("RectTransform");
  registry.Add<Image>("Image");
  registry.Add<Mask>("Mask");
  registry.Add<Outline>("Outline");
  registry.Add<Button>("Button");
  registry.Add<Toggle>("Toggle");
  registry.Add<ScrollRect>("ScrollRect");
  registry.Add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  registry.Add<VerticalLayoutGroup>("VerticalLayoutGroup");
  registry.Add<GridLayoutGroup>("GridLayoutGroup");
  registry.Add<InputField>("InputField");
  registry.Add<Dropdown>("Dropdown");
  registry.Add<DropdownItem>("DropdownItem");
  // The string is separate from the C++ name: renaming the class can leave it alone, while
  // changing the string cuts off the prefabs that use it.
  registry.Add<UiAnimator>("UiAnimator");
}

}  // namespace engine
