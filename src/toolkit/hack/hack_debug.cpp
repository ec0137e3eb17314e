/*
 * Measures the frame rate from the wall clock and applies two stored switches to their widgets.
 * Update times the gap between its calls and hands it to Tick, which smooths it and writes the
 * text. A click stores the opposite of the loaded flag, then reloads and redraws, so the page
 * follows the stored setting.
 */
#include "toolkit/hack/hack_debug.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/hack_settings.h"

namespace nubo {

void HackDebug::Update() {
  if (!showFps) {
    // Without this, the first gap after switching back on would span the whole time the counter
    // was off.
    measuring_ = false;
    return;
  }
  // Only this counter looks at the wall clock: the game itself runs on frames of fixed length.
  const auto now = std::chrono::steady_clock::now();
  if (measuring_) Tick(std::chrono::duration<float>(now - lastFrame_).count());
  lastFrame_ = now;
  measuring_ = true;
}

void HackDebug::Tick(float frameSeconds) {
  // Smoothing starts from 0, so readings begin high and settle: a first frame of 0.02 s gives
  // 0.002 s, about 500 a second, and later ones approach 50.
  deltaTime += (frameSeconds - deltaTime) * kSmoothing;
  const int fps = IntFPS();
  // The minimum is of smoothed rates, so one slow frame counts only in part: 0.12 s after a steady
  // 0.02 s gives 0.03 s, or 33, not 8.
  minFps = std::min(minFps, fps);
  if (txtFps) txtFps->SetText(fmt::format("Fps: {} - MinFps: {}", GetFPS(fps), minFps));
}

std::string HackDebug::GetFPS(int fps) {
  if (fps <= 9) return fmt::format("000{}", fps);
  if (fps < 100) return fmt::format("00{}", fps);
  if (fps < 1000) return fmt::format("0{}", fps);
  return fmt::format("{}", fps);
}

void HackDebug::LoadSetting_HackFps() {
  showFps = HackSettings::ShowFps();
  if (txtFps) txtFps->GetObject().SetActive(showFps);
}

void HackDebug::LoadSetting_HackLog() {
  showLog = HackSettings::ShowLog();
  LogConsole* console = logConsole.Get();
  if (!console) return;
  if (!showLog) console->HideWindow();
  console->SetPopupEnabled(showLog);
}

void HackDebug::OnClick_ShowFps() {
  PlayClick();
  HackSettings::SetShowFps(!showFps);
  LoadSetting_HackFps();
  OnShow();
}

void HackDebug::OnClick_ShowLog() {
  PlayClick();
  HackSettings::SetShowLog(!showLog);
  LoadSetting_HackLog();
  OnShow();
}

}  // namespace nubo
