#include "toolkit/sound/sound_manager.h"

#include "data/data_manager.h"
#include "engine/core/engine.h"
#include "toolkit/sound/sound_item_pooling.h"

namespace nubo {

void SoundManager::Describe(engine::Fields& fields) { fields("soundItemPooling", soundItemPooling); }

namespace {
const engine::AudioClip kNoClip;
}

SoundManager* SoundManager::Instance() { return engine::Singleton<SoundManager>::Get(); }

void SoundManager::OnCreate() {
  if (!engine::Singleton<SoundManager>::ClaimFirst(*this)) return;
  // A new scene's manager starts with the player's stored switches.
  SetMusicMute(!GameSetting::IsMusic());
  SetSoundMute(!GameSetting::IsSound());
}

void SoundManager::OnDestroy() { engine::Singleton<SoundManager>::ReleaseIfSelf(*this); }

engine::AudioSource* SoundManager::BackgroundAudio() {
  if (!musicSourceLooked) {
    musicSource = Find<engine::AudioSource>();
    musicSourceLooked = true;
    if (musicSource) musicSource->SetGroup(engine::AudioGroup::Music);
  }
  return musicSource.Get();
}

SoundItem* SoundManager::PlaySound(const engine::AudioClip& clip, float volume,
                                   SoundItem::Callback onComplete) {
  SoundItem* item = clip.Loaded() && soundItemPooling ? soundItemPooling->CreateItem() : nullptr;
  if (!item) {
    if (onComplete) onComplete();
    return nullptr;
  }
  item->Init(clip, volume, std::move(onComplete));
  return item;
}

void SoundManager::Background_Play(const engine::AudioClip& clip) {
  currentMusic = clip;
  if (engine::AudioSource* music = BackgroundAudio()) {
    music->SetClip(clip);
    music->Play();
  }
}

void SoundManager::Background_StarSub(const engine::AudioClip& clip, float volume) {
  if (engine::AudioSource* music = BackgroundAudio()) {
    music->SetClip(clip);
    music->SetVolume(engine::Clamp01(volume));
    music->Play();
  }
}

void SoundManager::Background_EndSub() {
  if (engine::AudioSource* music = BackgroundAudio()) {
    music->SetClip(currentMusic);
    SetMusicVolume(currentVolume);
    music->Play();
  }
}

void SoundManager::Background_Stop() {
  if (IsMusicPlay()) BackgroundAudio()->Stop();
}

void SoundManager::Background_Pause() {
  if (IsMusicPlay()) BackgroundAudio()->Pause();
}

void SoundManager::Background_Unpause() {
  engine::AudioSource* music = BackgroundAudio();
  if (music && !music->IsPlaying()) music->Unpause();
}

const engine::AudioClip& SoundManager::ClipMusic() {
  engine::AudioSource* music = BackgroundAudio();
  return music ? music->Clip() : kNoClip;
}

void SoundManager::SetClipMusic(const engine::AudioClip& clip) {
  if (engine::AudioSource* music = BackgroundAudio()) music->SetClip(clip);
}

bool SoundManager::IsMusicPlay() {
  engine::AudioSource* music = BackgroundAudio();
  return music && music->IsPlaying();
}

bool SoundManager::isMusicLoop() {
  engine::AudioSource* music = BackgroundAudio();
  return music && music->Loop();
}

void SoundManager::SetisMusicLoop(bool loop) {
  if (engine::AudioSource* music = BackgroundAudio()) music->SetLoop(loop);
}

float SoundManager::MusicVolume() {
  engine::AudioSource* music = BackgroundAudio();
  return music ? music->Volume() : 0.f;
}

void SoundManager::SetMusicVolume(float volume) {
  engine::AudioSource* music = BackgroundAudio();
  if (!music) return;
  music->SetVolume(engine::Clamp01(volume));
  currentVolume = music->Volume();
}

bool SoundManager::MusicMute() {
  engine::AudioSource* music = BackgroundAudio();
  return music && music->Mute();
}

void SoundManager::SetMusicMute(bool mute) {
  if (engine::AudioSource* music = BackgroundAudio()) music->SetMute(mute);
}

bool SoundManager::SoundMute() const { return soundItemPooling && soundItemPooling->Mute(); }

void SoundManager::SetSoundMute(bool mute) {
  if (soundItemPooling) soundItemPooling->SetMute(mute);
}

}  // namespace nubo
