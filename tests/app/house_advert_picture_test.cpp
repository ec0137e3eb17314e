// The house advert over a level, drawn at three screen shapes: it covers the whole screen, its close
// button and countdown stay on it, and the picture is kept for looking at.
#include <gtest/gtest.h>

#include <string>

#include "drive/driver.h"
#include "engine/core/engine.h"
#include "engine/ui/ui.h"
#include "services/ads/house_advert.h"
#include "services/quen_manager.h"
#include "support/picture.h"

namespace {

TEST(HouseAdvertPicture, CoversTheLevelAtEveryScreenShape) {
  for (const auto& [width, height] : {std::pair{1920, 1080}, {1440, 1080}, {2520, 1080}}) {
    const std::string shape = std::to_string(width) + "x" + std::to_string(height);
    SCOPED_TRACE(shape);
    nubo::DriverOptions options;
    options.width = width;
    options.height = height;
    nubo::Driver driver(options);
    std::string error;
    ASSERT_TRUE(driver.Run("level 1", error)) << error;
    engine::Engine& game = driver.Game();
    engine::Object& asker = game.CreateObject("Asker");
    bool answered = false;
    nubo::Tolvik::Quen_Manager::ShowRewarded("GameOverUI", 1,
                                             {asker, [&answered](bool) { answered = true; }});
    ASSERT_TRUE(driver.Run("frames 40", error)) << error;
    auto adverts = game.FindAll<nubo::ads::HouseAdvert>(true);
    ASSERT_EQ(adverts.size(), 1u);
    engine::Object& advert = adverts[0]->GetObject();
    for (const char* part : {"Close", "Timer/Seconds"}) {
      engine::Object* found = advert.FindPath(part);
      ASSERT_NE(found, nullptr) << part;
      engine::Rect r;
      ASSERT_TRUE(game.Ui().WindowRect(*found, r)) << part;
      EXPECT_GE(r.x, 0) << part;
      EXPECT_GE(r.y, 0) << part;
      EXPECT_LE(r.x + r.w, width) << part;
      EXPECT_LE(r.y + r.h, height) << part;
    }
    const std::string file = ::testing::TempDir() + "house_advert_" + shape + ".png";
    ASSERT_TRUE(driver.Run("shot " + file, error)) << error;
    testing_support::Picture picture(file);
    ASSERT_TRUE(picture.Ok());
    // The level's HUD and sky are hidden: the corners show the advert's own deep water.
    for (int x : {2, width - 3})
      for (int y : {2, height - 3}) {
        const auto pixel = picture.At(x, y);
        EXPECT_LT(pixel[0], pixel[2]) << "corner " << x << "," << y << " is the advert's blue";
      }
    EXPECT_FALSE(answered) << "the advert is still running";
  }
}

}  // namespace
