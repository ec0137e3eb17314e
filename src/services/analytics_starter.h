#pragma once
/// Starts the analytics and push-message service and listens for its token and messages.

#include <string>

#include "engine/core/object.h"
#include "services/analytics/analytics.h"

namespace nubo::Tolvik {

/// The first instance is `current`; a later one destroys its own object. `isInit` is set once the
/// service's dependencies are there and collection is on; nothing else depends on it.
class AnalyticsStarter : public engine::Component {
 public:
  static AnalyticsStarter* Current();
  /// The current starter has started the service.
  static bool IsInit();

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

  virtual void OnTokenReceived(const std::string& token);
  virtual void OnMessageReceived(const analytics::Message& message);

  void Subscribe() {}
  void Unsubscribe() {}

 private:
  void OnDependencies(analytics::DependencyStatus status);

  bool isInit = false;
  analytics::DependencyStatus dependencyStatus = analytics::DependencyStatus::UnavailableOther;
};

}  // namespace nubo::Tolvik
