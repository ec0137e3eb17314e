#include "gameplay/objects/text_manager.h"

namespace nubo {

void TextManager::OnCreate_TextScore(engine::Vec2 /*position*/, int /*value*/) {}

void TextManager::OnCreate_TextCoin(engine::Vec2 /*position*/, int /*value*/) {}

}  // namespace nubo
