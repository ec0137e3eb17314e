#pragma once
/// The list of the developer's other games, and the icon that rotates through them on the home screen.

#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/draw_list.h"
#include "engine/ui/image.h"

namespace nubo::Tolvik {

/// Loads the list once per launch, a second after it starts. The first instance is `current`.
class Quen_PushMoreGames final : public engine::Component {
 public:
  static constexpr const char* kListBaseSetting = "moreGamesUrl";
  static constexpr const char* kListPath = "/more_game/files/android.xml";
  static constexpr const char* kNotFound = "Page not found";
  static constexpr float kLoadDelay = 1;     // seconds after start
  static constexpr float kRotationTime = 5;  // seconds each icon shows
  static constexpr float kListTimeout = 10;  // seconds
  static constexpr std::size_t kMaxListBytes = std::size_t{256} * 1024;
  static constexpr const char* kKeySaveGameDefault = "pushDownloaded_";

  static Quen_PushMoreGames* Current();

  void Describe(engine::Fields& fields) override {
    fields("linkPush", linkPush);
    fields("packagePush", packagePush);
    fields("nameGame", nameGame);
    fields("linkIconPush", linkIconPush);
    fields("keySaveGame", keySaveGame);
    fields.Handler("OnDownloadedGame", [this] { OnDownloadedGame(); });
  }
  void OnCreate() override;
  void Start() override;

  /// Stops the rotation that runs and starts one for `image`.
  void RandomIconMoregame(engine::Image& image);
  void GeneralIcon(const engine::Ref<engine::Image>& image);
  /// Picks a listed game at random; its store link becomes the one `MoreGame` opens, its icon shows.
  void RandomApp(const engine::Ref<engine::Image>& image);
  /// The store link of the game chosen last.
  const std::string& UrlMoregames() const { return urlMoregames; }

  // The single promotion of one listed game, set up by the designer; it does nothing while `linkPush`
  // is empty.
  void LoadDataPush();
  void CreateIconPush(engine::Image& image);
  bool CheckDownloadedGame();
  void OnDownloadedGame();

 private:
  engine::Routine LoadDataMoreGames();
  void ReadList(const std::string& text);
  engine::Routine Rotate(engine::Ref<engine::Image> image);
  /// Shows the icon at `url` in `image`; each address is fetched once per launch.
  void ShowIcon(const std::string& url, const engine::Ref<engine::Image>& image);

  std::vector<std::string> linkApp, linkIcon, lstNamegames;  // parallel: store link, icon, name
  std::string IdGame;
  std::string urlMoregames, urlIconMoreGames;
  int numb = 0;
  engine::RoutineId rotation_ = 0;
  std::map<std::string, const engine::Sprite*> icons_;  // by address

  std::string linkPush, packagePush, nameGame, linkIconPush;
  std::string keySaveGame = kKeySaveGameDefault;
};

}  // namespace nubo::Tolvik
