#pragma once
/// The invitation to the day's challenge, shown over home on the first visit of a new day.

#include "engine/core/object.h"
#include "toolkit/ui/menu_control.h"

namespace nubo {

class HomeUI;

/// Accepting opens the daily scene through home; closing only hides the invitation.
class DailyChallengeUI final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("homeUI", homeUI);
    fields.Handler("OnClick_Close", [this] { OnClick_Close(); });
    fields.Handler("OnClick_AcceptChallenge", [this] { OnClick_AcceptChallenge(); });
  }

  /// True on a new calendar day.
  bool CheckShow();
  void Show(float delay);
  void Hide();
  bool IsShow();
  void OnClick_Close();
  void OnClick_AcceptChallenge();

 private:
  engine::Ref<HomeUI> homeUI;
  engine::Ref<MenuControl> menuAnim;
};

}  // namespace nubo
