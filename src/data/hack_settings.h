#pragma once
/// The tuning panel's stored values, read by the rest of the game. Every write flushes.

namespace nubo::HackSettings {

bool Active();
void SetActive(bool on);
bool NoAdsReward();
void SetNoAdsReward(bool on);
bool ShowFps();
void SetShowFps(bool on);
bool ShowLog();
void SetShowLog(bool on);
bool MapHack();
void SetMapHack(bool on);
bool ShowButtonControl();
void SetShowButtonControl(bool on);

/// The hero's twelve physics values: walking, then swimming.
enum class NuboValue {
  MoveMass,
  MoveGravity,
  MoveLinear,
  MoveVelocity,
  MoveJumpForce,
  MoveJumpAttackForce,
  SwimMass,
  SwimGravity,
  SwimLinear,
  SwimVelocityWalk,
  SwimVelocitySwim,
  SwimJumpForce,
};
inline constexpr int kNuboValueCount = 12;
float Get(NuboValue value);
void Set(NuboValue value, float v);
float DefaultOf(NuboValue value);
const char* KeyOf(NuboValue value);

}  // namespace nubo::HackSettings
