/*
 * Keeps debug switches and tuning numbers in the store, each under its own key and with a fallback
 * for when nothing is stored. The switches have a getter and a setter apiece, while the float
 * values share one table indexed by NuboValue. No copy is held here: each getter asks the store
 * again. Active() does not gate the others, which look at their own keys alone.
 */
#include "data/hack_settings.h"

#include "data/store.h"

namespace nubo::HackSettings {

namespace {
constexpr const char* kActive = "Tolvik.Hack.Active";
constexpr const char* kNoAdsReward = "Tolvik.Hack.Ads.NoAdsReward";
constexpr const char* kFps = "Tolvik.Hack.Debug.Fps";
constexpr const char* kLog = "Tolvik.Hack.Debug.Log";
constexpr const char* kMapHack = "Tolvik.Hack.HackGame.MapHack";
constexpr const char* kShowButtonControl = "Tolvik.Hack.HackUser.ShowButtonControl";

struct NuboEntry {
  const char* key;
  float fallback;
};
// Rows are found by position, so their order must match the NuboValue enumerators. A row too many
// fails to compile, but a row too few leaves an entry with a null key.
constexpr NuboEntry kNubo[kNuboValueCount] = {
    {"Tolvik.Hack.HackNubo.Move.Mass", 50},         {"Tolvik.Hack.HackNubo.Move.Gravity", 5},
    {"Tolvik.Hack.HackNubo.Move.Linear", 0},        {"Tolvik.Hack.HackNubo.Move.Velocity", 4},
    {"Tolvik.Hack.HackNubo.Move.JumpForce", 900},   {"Tolvik.Hack.HackNubo.Move.JumpAttackForce", 450},
    {"Tolvik.Hack.HackNubo.Swim.Mass", 40},         {"Tolvik.Hack.HackNubo.Swim.Gravity", 0.5f},
    {"Tolvik.Hack.HackNubo.Swim.Linear", 0},        {"Tolvik.Hack.HackNubo.Swim.Velocity.Walk", 1.5f},
    {"Tolvik.Hack.HackNubo.Swim.Velocity.Swim", 3}, {"Tolvik.Hack.HackNubo.Swim.JumpForce", 150},
};
}  // namespace

bool Active() { return store::GetFlag(kActive, false); }
void SetActive(bool on) { store::SetFlag(kActive, on); }
bool NoAdsReward() { return store::GetFlag(kNoAdsReward, false); }
void SetNoAdsReward(bool on) { store::SetFlag(kNoAdsReward, on); }
bool ShowFps() { return store::GetFlag(kFps, false); }
void SetShowFps(bool on) { store::SetFlag(kFps, on); }
bool ShowLog() { return store::GetFlag(kLog, false); }
void SetShowLog(bool on) { store::SetFlag(kLog, on); }
bool MapHack() { return store::GetFlag(kMapHack, false); }
void SetMapHack(bool on) { store::SetFlag(kMapHack, on); }
// Unlike the other switches, this one is on until it is stored as off.
bool ShowButtonControl() { return store::GetFlag(kShowButtonControl, true); }
void SetShowButtonControl(bool on) { store::SetFlag(kShowButtonControl, on); }

// The enumerator with value 4, for example, gives 900 until Set stores another number.
float Get(NuboValue value) {
  const NuboEntry& e = kNubo[static_cast<int>(value)];
  return store::GetFloat(e.key, e.fallback);
}
void Set(NuboValue value, float v) { store::SetFloat(kNubo[static_cast<int>(value)].key, v); }
// Reads the table alone, so it still gives the fallback after Set has stored something else.
float DefaultOf(NuboValue value) { return kNubo[static_cast<int>(value)].fallback; }
const char* KeyOf(NuboValue value) { return kNubo[static_cast<int>(value)].key; }

}  // namespace nubo::HackSettings
