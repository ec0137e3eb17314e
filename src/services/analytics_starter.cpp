#include "services/analytics_starter.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace nubo::Tolvik {

AnalyticsStarter* AnalyticsStarter::Current() { return engine::Singleton<AnalyticsStarter>::Get(); }

bool AnalyticsStarter::IsInit() {
  const AnalyticsStarter* current = Current();
  return current && current->isInit;
}

void AnalyticsStarter::OnCreate() { engine::Singleton<AnalyticsStarter>::ClaimFirst(*this); }

void AnalyticsStarter::Start() {
  analytics::Analytics::Get().CheckAndFixDependenciesAsync(
      *this, {*this, [this](analytics::DependencyStatus status) { OnDependencies(status); }});
}

void AnalyticsStarter::OnDependencies(analytics::DependencyStatus status) {
  dependencyStatus = status;
  engine::Log& log = GetEngine().Log();
  if (status != analytics::DependencyStatus::Available) {
    log.Errorf("Could not resolve all analytics dependencies: {}", analytics::NameOf(status));
    return;
  }
  analytics::Analytics& service = analytics::Analytics::Get();
  service.SetAnalyticsCollectionEnabled(true);
  service.SetTokenRegistrationOnInitEnabled(true);
  service.SetMessageReceived({*this, [this](const analytics::Message& m) { OnMessageReceived(m); }});
  service.SetTokenReceived({*this, [this](const std::string& token) { OnTokenReceived(token); }});
  log.Info("Messaging initialized");
  isInit = true;
}

void AnalyticsStarter::OnTokenReceived(const std::string& /*token*/) {
  // The token identifies this device to the message service: it is neither logged nor kept.
}

void AnalyticsStarter::OnMessageReceived(const analytics::Message& message) {
  engine::Log& log = GetEngine().Log();
  log.Info("Received a new message");
  if (message.notification) {
    log.Info("title: " + message.notification->title);
    log.Info("body: " + message.notification->body);
  }
  if (!message.from.empty()) log.Info("from: " + message.from);
  if (message.link) log.Info("link: " + *message.link);
  for (const auto& [key, value] : message.data) log.Infof("  {}: {}", key, value);
}

void AnalyticsStarter::OnDestroy() {
  engine::Singleton<AnalyticsStarter>::ReleaseIfSelf(*this);
  if (isInit) analytics::Analytics::Get().ClearHandlers();
}

}  // namespace nubo::Tolvik
