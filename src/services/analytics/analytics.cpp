#include "services/analytics/analytics.h"

#include "engine/core/engine.h"
#include "engine/platform/device.h"

namespace nubo::analytics {

namespace {

/// The check answers on the next frame, as a real one would answer some time later.
engine::Routine AnswerLater(engine::OwnedCallback<DependencyStatus> done, DependencyStatus status) {
  co_await engine::NextFrame();
  done(status);
}

constexpr const char* kTokenPrefix = "nubo-local-";

}  // namespace

Analytics& Analytics::Get() { return engine::Engine::Current().State<Analytics>(); }

void Analytics::CheckAndFixDependenciesAsync(engine::Component& owner,
                                             engine::OwnedCallback<DependencyStatus> done) {
  owner.Run(AnswerLater(std::move(done), dependencyStatus_));
}

void Analytics::LogEvent(std::string name) {
  if (collecting_) events_.push_back(std::move(name));
}

void Analytics::SetTokenReceived(engine::OwnedCallback<std::string> handler) {
  tokenReceived_ = std::move(handler);
  if (tokenOnInit_) tokenReceived_(kTokenPrefix + engine::Engine::Current().Device().UniqueId());
}

void Analytics::ClearHandlers() {
  tokenReceived_ = {};
  messageReceived_ = {};
}

void Analytics::Deliver(const Message& message) { messageReceived_(message); }

}  // namespace nubo::analytics
