/*
 * Plays clips through the sound manager prefab and checks how players are taken from a pool, call
 * back when their clip ends and go back to be used again. Further tests cover muting, background
 * music with a temporary second track, and which instance serves when there are several.
 * SoundScene supplies the engine, manager, pool and clips; since a clip gives its length in
 * frames, tests run that many frames plus a few to reach its end. InUseCount and IdleCount then
 * tell where the players are.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/data_manager.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "support/test_engine.h"
#include "toolkit/owned_call.h"
#include "toolkit/sound/sound_item.h"
#include "toolkit/sound/sound_item_pooling.h"
#include "toolkit/sound/sound_manager.h"
#include "toolkit/sound/sound_ui.h"

namespace nubo {
namespace {

using testing_support::RunFrames;

/// The shipped sound manager in a fresh launch, with two baked clips.
struct SoundScene {
  // Members are initialized in the order they are declared, and each lookup below uses an earlier
  // one: root needs the engine, and manager and pool need root. Reordering them would read members
  // not yet set.
  std::unique_ptr<engine::Engine> engine = testing_support::MakeLogicEngine();
  engine::Object* root = engine->Assets().Prefabs().Instantiate("prefabs/sound/sound_manager");
  SoundManager& manager = *root->Find<SoundManager>();
  SoundItemPooling& pool = *root->FindInChildren<SoundItemPooling>();
  engine::AudioClip click = engine::AudioClip::Load("audio/click");
  engine::AudioClip coin = engine::AudioClip::Load("audio/coin");
  engine::AudioClip theme = engine::AudioClip::Load("audio/forest_theme");
  engine::AudioClip boss = engine::AudioClip::Load("audio/hurt");
};

TEST(SoundPool, MissingClipCallsBackAtOnceWithoutAPlayer) {
  SoundScene s;
  int calls = 0;
  // An empty clip has no end to wait for, so the callback runs inside the call and no frame is
  // needed.
  EXPECT_EQ(s.manager.PlaySound(engine::AudioClip(), 1, [&] { ++calls; }), nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(s.pool.InUseCount(), 0);
}

TEST(SoundPool, FinishedClipCallsBackOnceInTheNextFrameFromAnIdlePlayer) {
  SoundScene s;
  // Without a loaded clip the callback could run at once, and the frame count below would test
  // nothing.
  ASSERT_TRUE(s.click.Loaded());
  int calls = 0;
  SoundItem* again = nullptr;
  SoundItem* first = s.manager.PlaySound(s.click, 1, [&] {
    ++calls;
    // The player is back in the pool already, so this very call gets it again.
    EXPECT_EQ(s.pool.InUseCount(), 0);
    EXPECT_EQ(s.pool.IdleCount(), 1);
    // Plays from inside the callback, which works with one player because it was handed back
    // before the callback ran.
    again = s.manager.PlaySound(s.coin, 1);
  });
  ASSERT_NE(first, nullptr);
  const int frames = s.click.Frames();
  int ran = 0;
  // The extra 10 frames bound the loop if the callback never comes.
  while (calls == 0 && ran < frames + 10) {
    s.engine->RunFrame(false);
    ++ran;
  }
  EXPECT_EQ(calls, 1);
  EXPECT_GT(ran, frames - 1);  // not before the clip has had its length
  EXPECT_LE(ran, frames + 2);
  // The same pointer shows that the player was reused and no second one was made.
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->IsPlay());
  // Lets the second sound end on the same player: it was started without a callback, so the first
  // one's must not run again.
  RunFrames(*s.engine, s.coin.Frames() + 5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(s.pool.IdleCount(), 1);
}

TEST(SoundPool, StoppedPlayerGoesBackSilently) {
  SoundScene s;
  int calls = 0;
  SoundItem* item = s.manager.PlaySound(s.theme, 1, [&] { ++calls; });
  ASSERT_NE(item, nullptr);
  RunFrames(*s.engine, 3);
  // The player is idle as soon as this returns; the frames run afterwards are there to catch a
  // late callback.
  item->Stop();
  EXPECT_FALSE(item->IsPlay());
  EXPECT_FALSE(item->GetObject().ActiveSelf());
  EXPECT_EQ(s.pool.IdleCount(), 1);
  RunFrames(*s.engine, 5);
  EXPECT_EQ(calls, 0);
}

TEST(SoundPool, ACallbackWhoseOwnerIsGoneDoesNothing) {
  SoundScene s;
  int calls = 0;
  engine::Object& listener = s.engine->CreateObject("Listener");
  // OwnedCall ties the callback to the listener. Destroying the listener silences the callback
  // alone: the sound plays on and its player still returns to the pool.
  s.manager.PlaySound(s.click, 1, OwnedCall(listener, [&] { ++calls; }));
  listener.Destroy();
  RunFrames(*s.engine, s.click.Frames() + 5);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(s.pool.IdleCount(), 1);
}

TEST(SoundPool, PausedPlayerIsNotCollected) {
  SoundScene s;
  int calls = 0;
  SoundItem* item = s.manager.PlaySound(s.click, 1, [&] { ++calls; });
  item->Pause(true);
  // Longer than the whole clip, so a pool that took a silent player for a finished one would have
  // collected it by now.
  RunFrames(*s.engine, s.click.Frames() + 10);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(s.pool.InUseCount(), 1);
  item->Pause(false);
  // The pause came before any frame had run, so the full length is still to be played.
  RunFrames(*s.engine, s.click.Frames() + 10);
  EXPECT_EQ(calls, 1);
}

TEST(SoundPool, KeepsAtMostTwentyIdlePlayers) {
  SoundScene s;
  std::vector<SoundItem*> items;
  // No frame runs between the calls, so no player becomes idle in time to be reused and 25 have to
  // exist at once.
  for (int i = 0; i < 25; ++i) items.push_back(s.manager.PlaySound(s.click, 1));
  EXPECT_EQ(s.pool.InUseCount(), 25);
  RunFrames(*s.engine, s.click.Frames() + 5);
  EXPECT_EQ(s.pool.InUseCount(), 0);
  EXPECT_EQ(s.pool.IdleCount(), SoundItemPooling::kTrashMax);
  // The surplus players must also leave the pool's children, not just its idle list. The braces
  // turn the constant into the unsigned type of size().
  EXPECT_EQ(s.pool.GetObject().Children().size(), std::size_t{SoundItemPooling::kTrashMax});
}

TEST(SoundMute, ReachesIdlePlayersAndOnesMadeLater) {
  SoundScene s;
  SoundItem* used = s.manager.PlaySound(s.click, 1);
  RunFrames(*s.engine, s.click.Frames() + 3);  // now idle
  s.manager.SetSoundMute(true);
  EXPECT_TRUE(used->Mute());
  std::vector<SoundItem*> fresh;
  // One idle player exists, so at least two of these three are made after the mute was set and
  // have to take it over from the manager.
  for (int i = 0; i < 3; ++i) fresh.push_back(s.manager.PlaySound(s.coin, 1));
  for (SoundItem* item : fresh) EXPECT_TRUE(item->Mute());
  EXPECT_TRUE(s.manager.SoundMute());
  s.manager.SetSoundMute(false);
  for (SoundItem* item : fresh) EXPECT_FALSE(item->Mute());
}

TEST(SoundMute, NewManagerStartsFromTheStoredSwitches) {
  auto engine = testing_support::MakeLogicEngine();
  // SoundScene is not used here because it creates the manager right away, and the switches must
  // be stored before that. They are the reverse of mute: sound off means muted.
  GameSetting::SetIsSound(false);
  GameSetting::SetIsMusic(false);
  auto* root = engine->Assets().Prefabs().Instantiate("prefabs/sound/sound_manager");
  auto& manager = *root->Find<SoundManager>();
  EXPECT_TRUE(manager.MusicMute());
  EXPECT_TRUE(manager.SoundMute());
  EXPECT_TRUE(manager.PlaySound(engine::AudioClip::Load("audio/jump"), 1)->Mute());
}

TEST(SoundMusic, BossTrackEndsBackOnTheRoomMusicAtTheRoomVolume) {
  SoundScene s;
  s.manager.SetisMusicLoop(true);
  s.manager.SetMusicVolume(0.4f);
  s.manager.Background_Play(s.theme);
  RunFrames(*s.engine, 30);
  // The second track has its own volume, 2.5 cut to 1; the room's 0.4 has to be kept aside until
  // the track ends.
  s.manager.Background_StarSub(s.boss, 2.5f);  // a boss asks too loudly: clamped
  EXPECT_EQ(s.manager.ClipMusic().Path(), s.boss.Path());
  EXPECT_FLOAT_EQ(s.manager.MusicVolume(), 1.f);
  RunFrames(*s.engine, 10);
  s.manager.Background_EndSub();
  EXPECT_EQ(s.manager.ClipMusic().Path(), s.theme.Path());
  EXPECT_FLOAT_EQ(s.manager.MusicVolume(), 0.4f);
  EXPECT_TRUE(s.manager.IsMusicPlay());
  // Read before another frame runs: a full length left means the theme restarted instead of going
  // on from frame 30.
  EXPECT_EQ(s.manager.BackgroundAudio()->FramesLeft(), s.theme.Frames());  // from the start
}

TEST(SoundMusic, PauseAndUnpauseActOnlyWhenTheyChangeSomething) {
  SoundScene s;
  s.manager.Background_Play(s.theme);
  s.manager.Background_Unpause();  // already playing: nothing
  EXPECT_TRUE(s.manager.IsMusicPlay());
  s.manager.Background_Pause();
  EXPECT_FALSE(s.manager.IsMusicPlay());
  EXPECT_TRUE(s.manager.BackgroundAudio()->IsPaused());
  s.manager.Background_Stop();  // not playing: the pause is kept
  EXPECT_TRUE(s.manager.BackgroundAudio()->IsPaused());
  s.manager.Background_Unpause();
  EXPECT_TRUE(s.manager.IsMusicPlay());
  // This time the music is playing, so the stop takes effect and leaves no pause behind.
  s.manager.Background_Stop();
  EXPECT_FALSE(s.manager.IsMusicPlay());
  EXPECT_FALSE(s.manager.BackgroundAudio()->IsPaused());
}

TEST(SoundInstances, FirstManagerStaysAndTheNewestClickHolderServes) {
  SoundScene s;
  // A Ref turns false when its object is gone, so it can be tested after the duplicate has been
  // destroyed, where a plain pointer would dangle.
  const engine::Ref<engine::Object> second =
      s.engine->Assets().Prefabs().Instantiate("prefabs/sound/sound_manager");
  // Gives the duplicate a frame to be removed.
  RunFrames(*s.engine, 1);
  EXPECT_EQ(SoundManager::Instance(), &s.manager);
  EXPECT_FALSE(second) << "the duplicate destroys itself";

  std::string error;
  auto prefab = s.engine->Assets().Prefabs().Parse("components:\n  SoundUI: {clipButtonClick: audio/click}\n",
                                                   "sound_ui.yaml", error);
  ASSERT_NE(prefab, nullptr) << error;
  auto* older = s.engine->Assets().Prefabs().Instantiate(*prefab, nullptr, error);
  auto* newer = s.engine->Assets().Prefabs().Instantiate(*prefab, nullptr, error);
  EXPECT_EQ(SoundUI::Instance(), newer->Find<SoundUI>());
  // The older holder is no longer the instance, so its end must not clear the newer one's place.
  older->Destroy();
  RunFrames(*s.engine, 1);
  EXPECT_EQ(SoundUI::Instance(), newer->Find<SoundUI>());
  SoundUI::Instance()->PlaySound_ButtonClick();
  // The click went through the manager's pool, although SoundUI was built without any reference to
  // it.
  EXPECT_EQ(s.pool.InUseCount(), 1);
  newer->Destroy();
  RunFrames(*s.engine, 1);
  // Once the serving holder is destroyed the instance is null, not a pointer to a dead object.
  EXPECT_EQ(SoundUI::Instance(), nullptr);
}

}  // namespace
}  // namespace nubo
