/*
 * Places, fills and hides the elder's speech bubble. Init has to come first, as it stores the boss
 * whose position ShowMessage reads.
 */
#include "enemy/boss/elder/elder_nubo_message.h"

#include "enemy/boss/elder/elder_nubo_control.h"
#include "toolkit/localized/language_text.h"
#include "toolkit/localized/localized_manager.h"

namespace nubo {

void ElderNuboMessage::Init(ElderNuboControl& boss, engine::Camera* camera) {
  elderNubo = &boss;
  if (canvas) canvas->SetCamera(camera);
  GetObject().SetParent(boss.GetObject().Parent());
  HideMessage();
}

void ElderNuboMessage::ShowMessage(const std::string& message) {
  // The position is read once per message, so the bubble does not follow him: a boss at (10, 2)
  // with offset (0, 3) puts it at (10, 5).
  if (const ElderNuboControl* boss = elderNubo.Get()) SetPosition(boss->Position() + offset);
  if (panelMessage) panelMessage->GetObject().SetActive(true);
  if (engine::UiText* text = txtMessage.Get()) {
    text->SetText(LanguageText::GetValue_Upper(LocalizedManager::Language(message)));
    text->SetFont(LocalizedManager::Localized_GetFont(text->Font()));
  }
}

void ElderNuboMessage::HideMessage() {
  if (panelMessage) panelMessage->GetObject().SetActive(false);
}

}  // namespace nubo
