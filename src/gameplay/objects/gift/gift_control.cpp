/*
 * Holds what the gift characters share: reaching the hero and camera through the room, a bubble
 * that follows the hero's distance, and the advert request. Init must come first, since the other
 * lookups go through the room it stores. Derived gifts call UpdateBubble each frame and AskAdvert
 * on a tap.
 */
#include "gameplay/objects/gift/gift_control.h"

#include "data/game_data.h"
#include "engine/core/engine.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"
#include "gameplay/camera_follow.h"
#include "gameplay/game_control.h"
#include "gameplay/hero/nubo_control.h"
#include "gameplay/hero/skin/skin_control.h"
#include "gameplay/map_control.h"
#include "services/quen_manager.h"
#include "toolkit/camera/camera_rect.h"
#include "toolkit/localized/language_text.h"
#include "toolkit/localized/localized_manager.h"
#include "toolkit/localized/text_pattern.h"
#include "toolkit/sound/sound_ui.h"

namespace nubo {

void GiftControl::Init(MapControl& room) { map = &room; }

// Does nothing if the room, its camera or the canvas is absent.
void GiftControl::BindCanvas(engine::Canvas* canvas) const {
  const MapControl* room = map.Get();
  const CameraFollow* follow = room ? room->Camera() : nullptr;
  const CameraRect* rect = follow ? follow->Find<CameraRect>() : nullptr;
  if (canvas && rect) canvas->SetCamera(rect->Cam());
}

// Each link from room to hero may be null, and any state but Active also gives null, so callers
// need just one test.
NuboControl* GiftControl::PlayingNubo() const {
  const MapControl* room = map.Get();
  const GameControl* control = room ? room->GameControl() : nullptr;
  const GameProperties* properties = control ? control->GetGameProperties() : nullptr;
  if (!properties || properties->State() != GameState::Active) return nullptr;
  return properties->Nubo();
}

// With no hero in play the bubble stays as it was. The text is built only when the bubble goes
// from hidden to shown, not each frame. A hero exactly at the limit counts as near: with a
// distance of 4, he is greeted at 4.0 and the bubble hides at 4.1.
void GiftControl::UpdateBubble(engine::Object& bubble, engine::UiText* text, const std::string& format,
                               float distance) const {
  const NuboControl* nubo = PlayingNubo();
  if (!nubo) return;
  const bool near = engine::Vec2::Distance(Position(), nubo->Position()) <= distance;
  if (near && !bubble.ActiveSelf()) {
    const SkinControl* skin = nubo->GetSkinControl();
    const std::string name = skin ? skin->SkinName() : std::string();
    // Translation comes before the name is filled in, because the lookup needs the unfilled
    // pattern.
    if (text)
      text->SetText(
          LanguageText::GetValue_Sentence(FormatPattern(LocalizedManager::Language(format), {name})));
    bubble.SetActive(true);
  } else if (!near && bubble.ActiveSelf()) {
    bubble.SetActive(false);
  }
}

void GiftControl::AskAdvert(const char* where, std::function<void(bool)> onAnswer) {
  if (SoundUI* sound = SoundUI::Instance()) sound->PlaySound_ButtonClick();
  // The game stands still from the tap until the advert answers.
  GetEngine().SetTimeScale(0);
  // The level index counts from 0 and is passed on from 1, so index 0 goes out as level 1. The
  // callback is moved into the lambda because the answer can arrive after this call has returned.
  Tolvik::Quen_Manager::ShowRewarded(where, GameData::LevelSelect() + 1,
                                     {*this, [this, onAnswer = std::move(onAnswer)](bool isSuccess) {
                                        GetEngine().SetTimeScale(1);
                                        onAnswer(isSuccess);
                                      }});
}

void SetIconSprite(engine::Image* image, const std::string& name) {
  // Leaves before the renderer is asked for anything when the game runs without graphics.
  if (!image || name.empty() || !image->GetEngine().Config().graphics) return;
  if (const engine::Sprite* sprite = image->GetEngine().Renderer().GetSprite(name)) image->SetSprite(sprite);
}

}  // namespace nubo
