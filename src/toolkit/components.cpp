/*
 * Enters the toolkit's component types into the engine's registry, each under a text name. The
 * headers above supply the types that the Add calls name, so a new component needs both its
 * include and its line in RegisterToolkitComponents.
 */
#include "toolkit/components.h"

#include "toolkit/camera/became_visible.h"
#include "toolkit/camera/camera_rect.h"
#include "toolkit/camera/fix_resolution_canvas.h"
#include "toolkit/hack/hack_ads.h"
#include "toolkit/hack/hack_debug.h"
#include "toolkit/hack/hack_game.h"
#include "toolkit/hack/hack_nubo.h"
#include "toolkit/hack/hack_ui.h"
#include "toolkit/hack/hack_user.h"
#include "toolkit/hack/log_console.h"
#include "toolkit/localized/language_control.h"
#include "toolkit/localized/language_text_ui.h"
#include "toolkit/localized/localized_manager.h"
#include "toolkit/sound/sound_item.h"
#include "toolkit/sound/sound_item_pooling.h"
#include "toolkit/sound/sound_manager.h"
#include "toolkit/sound/sound_ui.h"
#include "toolkit/ui/anim_heart_beat.h"
#include "toolkit/ui/anim_repeat.h"
#include "toolkit/ui/anim_rotation.h"
#include "toolkit/ui/anim_vibrate.h"
#include "toolkit/ui/button_switch.h"
#include "toolkit/ui/item_active.h"
#include "toolkit/ui/item_move.h"
#include "toolkit/ui/menu_control.h"

namespace nubo {

void RegisterToolkitComponents(engine::ComponentRegistry& registry) {
  // The text and the type are given separately, so renaming a class does not change the name it is
  // registered under.
  registry.Add<SoundManager>("SoundManager");
  registry.Add<SoundItem>("SoundItem");
  registry.Add<SoundItemPooling>("SoundItemPooling");
  registry.Add<SoundUI>("SoundUI");

  registry.Add<LocalizedManager>("LocalizedManager");
  registry.Add<LanguageControl>("LanguageControl");
  registry.Add<LanguageTextUI>("LanguageTextUI");

  registry.Add<MenuControl>("MenuControl");
  registry.Add<ItemActive>("ItemActive");
  registry.Add<ItemMove>("ItemMove");
  registry.Add<AnimHeartBeat>("AnimHeartBeat");
  registry.Add<AnimRepeat>("AnimRepeat");
  registry.Add<AnimRotation>("AnimRotation");
  registry.Add<AnimVibrate>("AnimVibrate");
  registry.Add<ButtonSwitch>("ButtonSwitch");

  // BecameVisible depends on a live CameraRect: without an instance it leaves its sprite alone.
  // FixResolutionCanvas needs neither, as it measures the main camera or the window.
  registry.Add<CameraRect>("CameraRect");
  registry.Add<BecameVisible>("BecameVisible");
  registry.Add<FixResolutionCanvas>("FixResolutionCanvas");

  registry.Add<HackUI>("HackUI");
  registry.Add<HackNubo>("HackNubo");
  registry.Add<HackGame>("HackGame");
  registry.Add<HackUser>("HackUser");
  registry.Add<HackDebug>("HackDebug");
  registry.Add<HackAds>("HackAds");
  registry.Add<LogConsole>("LogConsole");
}

}  // namespace nubo
