#include "toolkit/components.h"

#include "toolkit/localized/language_control.h"
#include "toolkit/localized/language_text_ui.h"
#include "toolkit/localized/localized_manager.h"
#include "toolkit/sound/sound_item.h"
#include "toolkit/sound/sound_item_pooling.h"
#include "toolkit/sound/sound_manager.h"
#include "toolkit/sound/sound_ui.h"

namespace nubo {

void RegisterToolkitComponents(engine::ComponentRegistry& registry) {
  registry.Add<SoundManager>("SoundManager");
  registry.Add<SoundItem>("SoundItem");
  registry.Add<SoundItemPooling>("SoundItemPooling");
  registry.Add<SoundUI>("SoundUI");

  registry.Add<LocalizedManager>("LocalizedManager");
  registry.Add<LanguageControl>("LanguageControl");
  registry.Add<LanguageTextUI>("LanguageTextUI");
}

}  // namespace nubo
