/*
 * Hands out floating texts from a pool and takes them back when they have faded. The static calls
 * go through the single instance, take a spare or a new copy, and initialise it with its kind and
 * colour. Returned texts become spares, which are trimmed one by one in the frame update.
 */
#include "gameplay/objects/text_manager.h"

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "gameplay/objects/text_object.h"

namespace nubo {

using TextManagerSingleton = engine::Singleton<TextManager>;

TextManager* TextManager::Instance() { return TextManagerSingleton::Get(); }

void TextManager::OnCreate() {
  // Only the manager that gets the claim starts its countdown.
  if (TextManagerSingleton::ClaimFirst(*this)) trashTexts.Start(timePooling);
}

void TextManager::OnDestroy() { TextManagerSingleton::ReleaseIfSelf(*this); }

// With 30 seconds between trims, 15 untouched spares are gone after 450 seconds.
void TextManager::Update() { trashTexts.Trim(GetEngine().GetTime().deltaTime, timePooling); }

void TextManager::OnCreate_TextScore(engine::Vec2 position, int value) {
  TextManager* manager = Instance();
  if (!manager || value == 0) return;
  if (TextObject* text = manager->Pooling_Create())
    text->Init(*manager, position, value, TextObject::Kind::Score, {});
}

void TextManager::OnCreate_TextCoin(engine::Vec2 position, int value) {
  TextManager* manager = Instance();
  if (!manager || value == 0) return;
  if (TextObject* text = manager->Pooling_Create())
    text->Init(*manager, position, value, TextObject::Kind::Coin, {});
}

void TextManager::OnCreate_Text(engine::Vec2 position, int value, engine::Color textColor) {
  TextManager* manager = Instance();
  if (!manager || value == 0) return;
  if (TextObject* text = manager->Pooling_Create())
    text->Init(*manager, position, value, TextObject::Kind::Plain, textColor);
}

TextObject* TextManager::Pooling_Create() {
  // A spare is preferred, and the template is copied only when none is left.
  TextObject* text = trashTexts.TakeOldest();
  if (!text) {
    engine::Object* copy = GetEngine().Assets().Prefabs().Instantiate(textTemplate, &GetObject());
    text = copy ? copy->Find<TextObject>() : nullptr;
    if (!text) {
      // A copy without the component is of no use and is destroyed, so that it does not stay in
      // the scene. The caller then gets null and shows nothing.
      if (copy) {
        GetEngine().Log().Errorf("{}: the text template {} has no TextObject", GetObject().Path(),
                                 textTemplate);
        copy->Destroy();
      }
      return nullptr;
    }
  }
  // Spares are kept inactive, so a reused text has to be switched on before it is initialised.
  text->GetObject().SetActive(true);
  return text;
}

// With 15 spares held, a further text is destroyed instead of kept.
void TextManager::Pooling_Destroy(TextObject& text) { trashTexts.Give(text, maxPooling); }

}  // namespace nubo
