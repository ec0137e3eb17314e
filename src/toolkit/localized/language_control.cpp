/*
 * Relays the localisation manager's two events to a scene's texts, which sit in two lists:
 * `texts`, filled through the described fields, and `listText`, built at run time. Start claims
 * the singleton, gathers the texts already present and then registers with the manager. Texts that
 * start afterwards come in through Text_Add and leave through Text_Remove.
 */
#include "toolkit/localized/language_control.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "toolkit/localized/language_text.h"
#include "toolkit/localized/localized_manager.h"
#include "toolkit/owned_call.h"

namespace nubo {

void LanguageControl::Describe(engine::Fields& fields) { fields("texts", texts); }

LanguageControl* LanguageControl::Instance() { return engine::Singleton<LanguageControl>::Get(); }

void LanguageControl::Start() {
  if (!engine::Singleton<LanguageControl>::ClaimFirst(*this)) return;
  listText.clear();
  // Texts that started before this controller could not join it: take them in now.
  for (LanguageText* text : GetEngine().FindAll<LanguageText>(true))
    if (!Listed(text)) listText.emplace_back(text);
  // Registering comes after the gathering because an initialised manager runs both callbacks at
  // once, and they reach only the texts listed by then.
  if (LocalizedManager* manager = LocalizedManager::Instance())
    listener = manager->Event_Register(OwnedCall(*this, [this] { OnInit(); }),
                                       OwnedCall(*this, [this] { OnChange_Language(); }));
}

void LanguageControl::OnDestroy() {
  // A later duplicate stops here, so its end leaves the real instance and its registration alone.
  if (Instance() != this) return;
  engine::Singleton<LanguageControl>::Clear();
  if (LocalizedManager* manager = LocalizedManager::Instance()) manager->Event_Unregister(listener);
}

void LanguageControl::OnInit() {
  // The braces copy both lists, so a text that joins or leaves during the calls does not disturb
  // the loop.
  for (const auto& list : {texts, listText})
    for (const auto& text : list)
      if (text) text->OnInit();
}

void LanguageControl::OnChange_Language() {
  for (const auto& list : {texts, listText})
    for (const auto& text : list)
      if (text) text->OnChange_Language();
}

int LanguageControl::Text_Count() const { return static_cast<int>(texts.size() + listText.size()); }

bool LanguageControl::Listed(const LanguageText* text) const {
  const auto same = [text](const engine::Ref<LanguageText>& t) { return t.Get() == text; };
  return std::any_of(texts.begin(), texts.end(), same) || std::any_of(listText.begin(), listText.end(), same);
}

void LanguageControl::Text_Add(LanguageText* text) {
  if (!text || Listed(text)) return;
  listText.emplace_back(text);
  LocalizedManager* manager = LocalizedManager::Instance();
  // Before the manager is initialised, listing is enough: its Init later reaches the text through
  // the callbacks registered in Start.
  if (!manager || !manager->IsInit()) return;
  text->OnInit();
  // Also in the default language: the prefix, suffix and casing apply there too.
  text->OnChange_Language();
}

void LanguageControl::Text_Remove(LanguageText* text) {
  const auto it = std::find_if(listText.begin(), listText.end(),
                               [text](const engine::Ref<LanguageText>& t) { return t.Get() == text; });
  if (it != listText.end()) listText.erase(it);
}

}  // namespace nubo
