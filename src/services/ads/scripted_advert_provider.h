#pragma once
/// An advert provider that does what it is told, for tests of everything that asks for adverts.

#include <string>
#include <vector>

#include "services/ads/advertising.h"

namespace nubo::ads {

/// Loads wait until the test answers them; a show waits until the test rewards, closes or fails it.
class ScriptedAdvertProvider final : public AdvertProvider {
 public:
  void Load(const std::string& unit) override { loads.push_back(unit); }
  bool Ready(const std::string& /*unit*/) const override { return ready; }
  void Show(const std::string& unit) override {
    ready = false;
    shows.push_back(unit);
  }

  /// Answers the latest load.
  void FinishLoad(bool ok) {
    const std::string unit = loads.empty() ? std::string() : loads.back();
    ready = ok;
    if (ok)
      Advertising::Get().Rewarded().loaded(unit);
    else
      Advertising::Get().Rewarded().loadFailed(unit, {kLoadErrorCode, "no fill"});
  }
  void Reward() { Advertising::Get().Rewarded().rewardReceived(Unit()); }
  void Close() { Advertising::Get().Rewarded().hidden(Unit()); }
  void FailDisplay() {
    Advertising::Get().Rewarded().displayFailed(Unit(), {kDisplayErrorCode, "display failed"});
  }

  static constexpr int kLoadErrorCode = 204;
  static constexpr int kDisplayErrorCode = 500;

  std::vector<std::string> loads;  // units asked for, oldest first
  std::vector<std::string> shows;
  bool ready = false;

 private:
  std::string Unit() const { return shows.empty() ? std::string() : shows.back(); }
};

}  // namespace nubo::ads
