#pragma once
/// A rewarded gift placed in a room: a friendly character who offers a reward for an advert.

#include <functional>
#include <string>

#include "engine/core/object.h"

namespace engine {
class Canvas;
class Image;
class UiText;
}  // namespace engine

namespace nubo {

class MapControl;
class NuboControl;

/// A rewarded gift. Its speech bubble greets the hero by his skin's name while he is near; a tap on it
/// pauses the game until the advert answers.
class GiftControl : public engine::Component {
 public:
  /// The most coins the gift can pay.
  virtual int MaxRewardCoin() const = 0;
  virtual void Init(MapControl& room);
  MapControl* Map() const { return map.Get(); }

 protected:
  /// Draws the bubble's canvas with the room's camera.
  void BindCanvas(engine::Canvas* canvas) const;
  /// The hero, while the level is being played in this gift's room; else null.
  NuboControl* PlayingNubo() const;
  /// Shows `bubble` with `format` (translated, sentence-cased, {0} the skin's name) while the hero is
  /// within `distance`, and hides it once he is farther.
  void UpdateBubble(engine::Object& bubble, engine::UiText* text, const std::string& format,
                    float distance) const;
  /// Plays the click, pauses the game and asks for an advert; `onAnswer` hears whether it was earned
  /// with the game running again.
  void AskAdvert(const char* where, std::function<void(bool)> onAnswer);

 private:
  engine::Ref<MapControl> map;
};

/// Shows the sprite of that name in `image`; nothing without graphics or such a sprite.
void SetIconSprite(engine::Image* image, const std::string& name);

}  // namespace nubo
