// The analytics and push-message starter: the dependency check, the collection switch, the handlers and
// what a message leaves in the log.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/core/log.h"
#include "services/analytics/analytics.h"
#include "services/analytics_starter.h"
#include "services/quen_interface.h"
#include "support/test_engine.h"

namespace {

using nubo::Tolvik::AnalyticsStarter;
namespace analytics = nubo::analytics;

class AnalyticsTest : public ::testing::Test {
 protected:
  // The status goes in before the services prefab is instantiated, so the starter already finds it
  // when it runs its check. Three frames then pass before a test looks at the result, and every
  // test has to call this first because the engine and `services` are null until then.
  void Start(analytics::DependencyStatus status) {
    e = testing_support::MakeLogicEngine();
    e->Log().SetEcho(false);
    analytics::Analytics::Get().SetDependencyStatus(status);
    services = e->Assets().Prefabs().Instantiate("prefabs/services/services");
    testing_support::RunFrames(*e, 3);
  }
  // The level must match exactly, but the text may sit anywhere in the line, so a prefix added by
  // the logger does not matter.
  bool Logged(engine::LogLevel level, const std::string& text) const {
    for (const auto& line : e->Log().Lines())
      if (line.level == level && line.text.find(text) != std::string::npos) return true;
    return false;
  }

  std::unique_ptr<engine::Engine> e;
  engine::Object* services = nullptr;
};

TEST_F(AnalyticsTest, AStartedServiceCollectsLogsMessagesAndNeverShowsTheToken) {
  Start(analytics::DependencyStatus::Available);
  ASSERT_TRUE(AnalyticsStarter::IsInit());
  analytics::Analytics& service = analytics::Analytics::Get();
  EXPECT_TRUE(service.AnalyticsCollectionEnabled());
  nubo::Tolvik::Quen_Interface::Current()->LogWinLevel(3);
  nubo::Tolvik::Quen_Interface::Current()->LogLoseLevel(12);
  // Each event name carries its level number, and the list keeps the order of the two calls.
  EXPECT_EQ(service.Events(), (std::vector<std::string>{"Win_Level_3", "Lose_Level_12"}));

  service.Deliver({analytics::Notification{"Snow is here", "World 4 is open"},
                   "news",
                   "https://nubo.example/news",
                   {{"world", "4"}, {"gift", "coins"}}});
  for (const char* line : {"Received a new message", "title: Snow is here", "body: World 4 is open",
                           "from: news", "link: https://nubo.example/news", "  world: 4", "  gift: coins"})
    EXPECT_TRUE(Logged(engine::LogLevel::Info, line)) << line;
  // Lines of every level are searched, because a token printed as a warning would be as visible as
  // one printed as information.
  for (const auto& line : e->Log().Lines())
    EXPECT_EQ(line.text.find("nubo-local-"), std::string::npos) << "the token was logged: " << line.text;

  // The frame after Destroy lets the removal take effect before the handlers are checked.
  services->Destroy();
  testing_support::RunFrames(*e, 1);
  EXPECT_FALSE(service.HasHandlers());
}

TEST_F(AnalyticsTest, MissingDependenciesAreLoggedAndNothingIsCollected) {
  Start(analytics::DependencyStatus::UnavailableUpdaterequired);
  EXPECT_FALSE(AnalyticsStarter::IsInit());
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "UnavailableUpdaterequired"));
  // The call is still made with the starter uninitialised: it must return normally and record no
  // event.
  nubo::Tolvik::Quen_Interface::Current()->LogWinLevel(3);
  EXPECT_TRUE(analytics::Analytics::Get().Events().empty());
  EXPECT_FALSE(analytics::Analytics::Get().HasHandlers());
}

}  // namespace
