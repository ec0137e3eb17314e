#pragma once
/// Our analytics and push-message service: the dependency check, the collection switch, events, the
/// registration token and incoming messages. It keeps what the game tells it and sends nothing anywhere.

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

namespace nubo::analytics {

/// What the dependency check found.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};
inline std::span<const char* const> EnumNames(DependencyStatus) {
  static constexpr const char* kNames[] = {
      "Available",           "UnavailableDisabled",   "UnavailableInvalid",
      "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdaterequired",
      "UnavailableUpdating", "UnavailableOther"};
  return kNames;
}
inline const char* NameOf(DependencyStatus status) { return EnumNames(status)[static_cast<int>(status)]; }

/// The visible part of a push message.
struct Notification {
  std::string title;
  std::string body;
};

/// A push message as it arrives.
struct Message {
  std::optional<Notification> notification;
  std::string from;  // the sender
  std::optional<std::string> link;
  std::vector<std::pair<std::string, std::string>> data;
};

/// The service, one for each running engine.
class Analytics {
 public:
  static Analytics& Get();

  /// Checks what the service needs; `done` hears the status on a later frame, while `owner` lives.
  void CheckAndFixDependenciesAsync(engine::Component& owner, engine::OwnedCallback<DependencyStatus> done);
  /// What the check finds (tests try the failures).
  void SetDependencyStatus(DependencyStatus status) { dependencyStatus_ = status; }

  void SetAnalyticsCollectionEnabled(bool on) { collecting_ = on; }
  bool AnalyticsCollectionEnabled() const { return collecting_; }
  /// Kept only while collection is on.
  void LogEvent(std::string name);
  const std::vector<std::string>& Events() const { return events_; }

  /// With registration at start-up on, a token handler hears this device's token when it is set.
  void SetTokenRegistrationOnInitEnabled(bool on) { tokenOnInit_ = on; }
  void SetTokenReceived(engine::OwnedCallback<std::string> handler);
  void SetMessageReceived(engine::OwnedCallback<Message> handler) { messageReceived_ = std::move(handler); }
  void ClearHandlers();
  bool HasHandlers() const {
    return static_cast<bool>(tokenReceived_) || static_cast<bool>(messageReceived_);
  }
  /// A push message arrives.
  void Deliver(const Message& message);

 private:
  DependencyStatus dependencyStatus_ = DependencyStatus::Available;
  bool collecting_ = false;
  bool tokenOnInit_ = false;
  std::vector<std::string> events_;
  engine::OwnedCallback<std::string> tokenReceived_;
  engine::OwnedCallback<Message> messageReceived_;
};

}  // namespace nubo::analytics
