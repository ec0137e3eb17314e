#pragma once
/// The scene's list of self-translating texts, which relays the localisation manager's events to them.

#include <vector>

#include "engine/core/object.h"

namespace nubo {

class LanguageText;

/// One per scene: the first keeps `Instance`, a later one destroys its own object.
class LanguageControl final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Start() override;
  void OnDestroy() override;

  static LanguageControl* Instance();

  void OnInit();
  void OnChange_Language();
  int Text_Count() const;
  /// Lists a text made at run time and brings it up to the current language at once.
  void Text_Add(LanguageText* text);
  void Text_Remove(LanguageText* text);

 private:
  bool Listed(const LanguageText* text) const;

  std::vector<engine::Ref<LanguageText>> texts;
  std::vector<engine::Ref<LanguageText>> listText;
  int listener = 0;  // the manager's id for our two listeners
};

}  // namespace nubo
