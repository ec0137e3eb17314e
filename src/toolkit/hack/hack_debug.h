#pragma once
/// The tuning page for the frame-rate counter and the log console.

#include <chrono>
#include <climits>
#include <string>

#include "engine/ui/ui_text.h"
#include "toolkit/hack/hack_function.h"
#include "toolkit/hack/log_console.h"

namespace nubo {

/// Two switches: the frame-rate counter, and the log console's pop-up. The counter smooths the
/// measured time between frames, so it shows how fast the game really runs.
class HackDebug final : public HackFunction {
 public:
  void Describe(engine::Fields& fields) override {
    fields("imgCheckFps", imgCheckFps);
    fields("imgCheckLog", imgCheckLog);
    fields("txtFps", txtFps);
    fields("logConsole", logConsole);
    fields.Handler("OnClick_ShowFps", [this] { OnClick_ShowFps(); });
    fields.Handler("OnClick_ShowLog", [this] { OnClick_ShowLog(); });
  }
  void Start() override { Init(); }
  void Update() override;
  void Init() override {
    LoadSetting_HackFps();
    LoadSetting_HackLog();
  }
  void OnShow() override {
    ShowCheck(imgCheckFps.Get(), showFps);
    ShowCheck(imgCheckLog.Get(), showLog);
  }

  /// The counter is on screen exactly while its switch is on.
  void LoadSetting_HackFps();
  /// With the switch on, the console's pop-up may be opened; with it off, the console is closed.
  void LoadSetting_HackLog();
  void OnClick_ShowFps();
  void OnClick_ShowLog();

  /// One frame of the counter, `frameSeconds` after the one before.
  void Tick(float frameSeconds);
  /// Frames a second from the smoothed frame time; 0 before any time has passed.
  float FPS() const { return deltaTime > 0 ? 1 / deltaTime : 0; }
  int IntFPS() const { return static_cast<int>(FPS()); }
  /// At least four digits, padded with zeros: 60 is "0060".
  static std::string GetFPS(int fps);

  /// How much of each new frame time goes into the smoothed one.
  static constexpr float kSmoothing = 0.1f;

 private:
  engine::Ref<engine::Object> imgCheckFps, imgCheckLog;
  engine::Ref<engine::UiText> txtFps;
  engine::Ref<LogConsole> logConsole;
  bool showFps = false;
  bool showLog = false;
  float deltaTime = 0;  // seconds
  int minFps = INT_MAX;

  std::chrono::steady_clock::time_point lastFrame_;
  bool measuring_ = false;  // lastFrame_ holds the previous frame's time
};

}  // namespace nubo
