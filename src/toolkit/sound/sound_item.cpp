#include "toolkit/sound/sound_item.h"

#include "toolkit/sound/sound_item_pooling.h"

namespace nubo {

void SoundItem::Describe(engine::Fields& fields) { fields("soundItemPooling", soundItemPooling); }

void SoundItem::SetPool(SoundItemPooling* pool) { soundItemPooling = pool; }

engine::AudioSource* SoundItem::AudioSource() const {
  if (!audioSourceLooked) {
    audioSource = Find<engine::AudioSource>();
    audioSourceLooked = true;
  }
  return audioSource.Get();
}

void SoundItem::Init(const engine::AudioClip& clip, float volume, Callback callback) {
  if (isInit) return;
  onComplete = std::move(callback);
  isInit = true;
  isPlay = true;
  engine::AudioSource* source = AudioSource();
  if (!clip.Loaded() || !source) {
    isComplete = true;
    return;
  }
  source->SetVolume(volume);
  source->SetClip(clip);
  source->Play();
}

void SoundItem::Update() {
  if (!isPlay) return;
  engine::AudioSource* source = AudioSource();
  if (!isComplete && source && source->IsPlaying()) return;
  isPlay = false;
  isComplete = true;
  // The pool resets the player, and the callback may take this very player again.
  Callback callback = std::move(onComplete);
  onComplete = nullptr;
  ReturnToPool();
  if (callback) callback();
}

void SoundItem::Pause(bool isPause) {
  if (isComplete) return;
  engine::AudioSource* source = AudioSource();
  isPlay = !isPause;
  if (!source) return;
  if (isPause)
    source->Pause();
  else
    source->Unpause();
}

void SoundItem::Stop() {
  if (isComplete) return;
  if (engine::AudioSource* source = AudioSource()) source->Stop();
  isPlay = false;
  isComplete = true;
  onComplete = nullptr;
  ReturnToPool();
}

void SoundItem::ToDefault() {
  isInit = isPlay = isComplete = false;
  onComplete = nullptr;
  if (engine::AudioSource* source = AudioSource()) {
    source->SetLoop(false);
    source->Stop();
    source->SetClip(engine::AudioClip());
  }
}

bool SoundItem::IsLoop() const { return AudioSource() && AudioSource()->Loop(); }
void SoundItem::SetIsLoop(bool loop) {
  if (engine::AudioSource* source = AudioSource()) source->SetLoop(loop);
}
bool SoundItem::Mute() const { return AudioSource() && AudioSource()->Mute(); }
void SoundItem::SetMute(bool mute) {
  if (engine::AudioSource* source = AudioSource()) source->SetMute(mute);
}

void SoundItem::ReturnToPool() {
  if (SoundItemPooling* pool = soundItemPooling.Get())
    pool->DestroyItem(*this);
  else
    GetObject().Destroy();
}

}  // namespace nubo
