/*
 * Loads an XML list of games, keeps it in three parallel vectors and shows a random icon from it
 * every few seconds. Start runs the load: a wait, the request, ReadList, then LoadDataPush, which
 * searches the vectors that ReadList filled. RandomIconMoregame starts a separate loop through
 * Rotate, GeneralIcon, RandomApp and ShowIcon; it may run before the list arrives, and such a turn
 * changes nothing. The rotation and the single promotion share the downloaded icons in icons_,
 * keyed by address.
 */
#include "services/quen_push_more_games.h"

#include <memory>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/json.h"
#include "engine/platform/links.h"
#include "engine/platform/settings_store.h"
#include "services/picture_download.h"

namespace nubo::Tolvik {

namespace {

/// The first instance, kept for the engine's life.
struct FirstPushMoreGames {
  engine::Ref<Quen_PushMoreGames> current;
};

/// The rotating icon hangs from its bottom left corner.
constexpr engine::Vec2 kIconPivot{0, 0};

}  // namespace

Quen_PushMoreGames* Quen_PushMoreGames::Current() {
  return engine::Engine::Current().State<FirstPushMoreGames>().current.Get();
}

void Quen_PushMoreGames::OnCreate() {
  auto& first = GetEngine().State<FirstPushMoreGames>();
  // A later instance does not displace the first, yet its own Start still loads a list into its
  // own vectors.
  if (!first.current) first.current = this;
}

void Quen_PushMoreGames::Start() { Run(LoadDataMoreGames()); }

engine::Routine Quen_PushMoreGames::LoadDataMoreGames() {
  co_await engine::Seconds(kLoadDelay);
  engine::Engine& engine = GetEngine();
  IdGame = engine.Device().ApplicationId();
  engine::HttpRequest request;
  request.url = engine.Device().Setting(kListBaseSetting) + kListPath;
  request.timeout = kListTimeout;
  request.maxBytes = kMaxListBytes;
  // The routine and the callback each hold this slot, so it outlives whichever of them ends first.
  auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
  engine.Http().Send(std::move(request), this, [answer](const engine::HttpResponse& r) { *answer = r; });
  auto answered = [answer] { return answer->has_value(); };
  co_await engine::Until(answered);
  // Without a network or a list, there is nothing to read.
  const engine::HttpResponse& response = **answer;
  // A failed answer becomes an empty text, so failure and an empty list leave by the same exit.
  // kNotFound is compared with the whole body, not searched for in it.
  const std::string text = response.Ok() ? response.body : std::string();
  if (text.empty() || text == kNotFound) {
    engine.Log().Info("don't load!");
    co_return;
  }
  ReadList(text);
  LoadDataPush();
}

void Quen_PushMoreGames::ReadList(const std::string& text) {
  engine::Log& log = GetEngine().Log();
  engine::XmlDocument document;
  std::string error;
  if (!document.Parse(text, error)) {
    log.Info("the list of more games is not XML: " + error);
    return;
  }
  const std::vector<engine::XmlElement> apps = document.Select("/moregames/app");
  if (apps.empty()) log.Info(" something else!");
  for (const engine::XmlElement& app : apps) {
    auto inner = [&app](const char* name) {
      const engine::XmlElement* child = app.Child(name);
      return child ? child->text : std::string();
    };
    const std::string link = inner("link");
    // Searching for an empty text succeeds at position 0, so without the first test an empty
    // IdGame would drop every app.
    if (!IdGame.empty() && link.find(IdGame) != std::string::npos) continue;  // this game itself
    // The three vectors grow together, and a missing child adds an empty text, so one index keeps
    // naming the same game in each.
    linkApp.push_back(link);
    linkIcon.push_back(inner("icon"));
    lstNamegames.push_back(inner("name"));
  }
}

void Quen_PushMoreGames::RandomIconMoregame(engine::Image& image) {
  // The old loop has to end first, or two would run at once, each with its own image; the kept id
  // lets the next call stop this one.
  Stop(rotation_);
  rotation_ = Run(Rotate(&image));
}

engine::Routine Quen_PushMoreGames::Rotate(engine::Ref<engine::Image> image) {
  // The reference is tested again after each wait, so the loop ends once the image is gone.
  while (image) {
    GeneralIcon(image);
    co_await engine::Seconds(kRotationTime);
  }
}

void Quen_PushMoreGames::GeneralIcon(const engine::Ref<engine::Image>& image) {
  // An exception that got past here would surface in Rotate and end its loop for good.
  try {
    RandomApp(image);
  } catch (const std::exception&) {
    // A broken entry shows nothing this turn; the next turn picks again.
  }
}

void Quen_PushMoreGames::RandomApp(const engine::Ref<engine::Image>& image) {
  numb = 0;
  if (!linkApp.empty()) {
    numb = GetEngine().CosmeticRandom().Range(0, static_cast<int>(linkApp.size()));
    if (!linkApp[numb].empty()) urlMoregames = linkApp[numb];
  }
  // linkIcon is empty whenever linkApp is, so this test also covers the index 0 left by an
  // unloaded list.
  if (!linkIcon.empty() && !linkIcon[numb].empty()) {
    urlIconMoreGames = linkIcon[numb];
    ShowIcon(urlIconMoreGames, image);
  }
}

void Quen_PushMoreGames::ShowIcon(const std::string& url, const engine::Ref<engine::Image>& image) {
  if (url.empty()) return;
  if (const auto it = icons_.find(url); it != icons_.end()) {
    if (image) image->SetSprite(it->second);
    return;
  }
  DownloadPicture(*this, url, url, kIconPivot,
                  [this, url, image](const engine::Sprite* sprite, const std::string&) {
                    // A failed icon is left out; the rotation tries again when it comes round to it.
                    if (!sprite) return;
                    // The sprite is kept even if the image has gone meanwhile, so the next turn
                    // with this address needs no download.
                    icons_[url] = sprite;
                    if (image) image->SetSprite(sprite);
                  });
}

// Takes the icon and name of the first listed game whose link contains packagePush. Without a
// match, linkIconPush and nameGame keep the values they had.
void Quen_PushMoreGames::LoadDataPush() {
  if (linkPush.empty() || linkPush.find("http") == std::string::npos) return;
  for (std::size_t i = 0; i < linkApp.size(); ++i) {
    if (linkApp[i].find(packagePush) == std::string::npos) continue;
    linkIconPush = linkIcon[i];
    nameGame = lstNamegames[i];
    return;
  }
}

void Quen_PushMoreGames::CreateIconPush(engine::Image& image) { ShowIcon(linkIconPush, &image); }

// An empty package counts as downloaded, so there is nothing to promote. Otherwise the key is the
// prefix plus the package: with the default prefix, "com.a.b" is looked up as
// "pushDownloaded_com.a.b", and a missing key reads as 0, not downloaded.
bool Quen_PushMoreGames::CheckDownloadedGame() {
  return packagePush.empty() || GetEngine().Settings().GetInt(keySaveGame + packagePush, 0) == 1;
}

void Quen_PushMoreGames::OnDownloadedGame() {
  engine::SettingsStore& store = GetEngine().Settings();
  // The mark records the press, not an install. It is flushed before the link opens, because the
  // system may end the game while another app is in front.
  store.SetInt(keySaveGame + packagePush, 1);
  store.Flush();
  GetEngine().Links().Open(linkPush);
}

}  // namespace nubo::Tolvik
