#pragma once
/// The level loader: the hero, the loaded skin and gun templates, and the level object of one play.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/gun_scriptable.h"
#include "data/skin_scriptable.h"
#include "engine/assets/data_ref.h"
#include "engine/assets/resource.h"
#include "engine/core/object.h"
#include "gameplay/i_loading_ui.h"

namespace nubo {

class LevelControl;
class NuboControl;

/// Requests the selected skin, gun and level in parallel behind the loading bar, then builds the hero
/// and the level under its own object. A template that cannot be loaded is logged with its file and
/// why; the previous load's template stays in its place.
class GameLoader : public engine::Component {
 public:
  using Completion = std::function<void()>;

  void Describe(engine::Fields& fields) override {
    fields("nuboTemplate", nuboTemplate);
    fields("defaultSkin", defaultSkin);
    fields("defaultGun", defaultGun);
  }
  void OnCreate() override;

  /// A full level start: the old hero and level go, skin, gun and level are loaded anew.
  void BeginLoad(engine::Ref<ILoadingUI> loadingUI, Completion onComplete);
  /// The same, but a level already placed under the loader in the scene is kept.
  void BeginLoad_Test(engine::Ref<ILoadingUI> loadingUI, Completion onComplete);
  /// Only the gun.
  void BeginLoad_Gun(engine::Ref<ILoadingUI> loadingUI, Completion onComplete);
  /// A fresh hero object for a rescue.
  void ReloadNubo();
  void ToDefault();
  void Destroy_CurrentNubo();
  /// The current level, and every level object under the loader.
  void Destroy_CurrentLevel();
  /// The first child of the loader with a level; false when there is none.
  bool Get_CurrentLevel(LevelControl*& level) const;

  engine::Routine WaitingForReload_Level(engine::Ref<ILoadingUI> loadingUI, Completion onComplete);
  engine::Routine WaitingForReload(engine::Ref<ILoadingUI> loadingUI, Completion onComplete);
  engine::Routine WaitingForReload_Gun(engine::Ref<ILoadingUI> loadingUI, Completion onComplete);

  const std::string& NuboTemplate() const { return nuboTemplate; }
  SkinScriptable* DefaultSkin() const { return defaultSkin.Get(); }
  GunScriptable* DefaultGun() const { return defaultGun.Get(); }
  NuboControl* Nubo() const { return nuboControl.Get(); }
  const engine::Resource* NuboSkinTemplate() const { return nuboSkinTemplate.get(); }
  const engine::Resource* GunTemplate() const { return gunTemplate.get(); }
  GunScriptable* GunData() const { return gunData; }
  LevelControl* Level() const { return levelControl.Get(); }

 protected:
  /// Each starts one load; null when there is nothing to load.
  virtual std::shared_ptr<engine::ResourceRequest> GetRequest_Skin();
  virtual std::shared_ptr<engine::ResourceRequest> GetRequest_Gun();
  virtual std::shared_ptr<engine::ResourceRequest> GetRequest_Level();

 private:
  void MakeNubo();
  /// Keeps what the skin and gun requests brought; logs those that brought nothing.
  void TakeTemplates(const engine::ResourceRequest* skin, const engine::ResourceRequest* gun);
  void TakeLevel(const engine::ResourceRequest* level);
  void Discard(engine::Object& level);
  bool IsDiscarded(const engine::Object& level) const;

  std::string nuboTemplate;  // prefab of the hero
  engine::DataRef<SkinScriptable> defaultSkin;
  engine::DataRef<GunScriptable> defaultGun;

  engine::Ref<NuboControl> nuboControl;
  std::shared_ptr<const engine::Resource> nuboSkinTemplate;
  std::shared_ptr<const engine::Resource> gunTemplate;
  GunScriptable* gunData = nullptr;  // a catalogue record, alive as long as the engine
  engine::Ref<LevelControl> levelControl;
  std::vector<engine::Ref<engine::Object>> discarded;  // levels destroyed at the end of this frame
};

}  // namespace nubo
