#include "services/net/cs_message.h"

#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "services/net/core_events.h"
#include "services/net/net_manager.h"

namespace nubo::WexNetWork {

CSMessage::CSMessage() : clientTime(engine::Engine::Current().Clock().Now().Milliseconds()) {}

std::string CSMessage::ToJson() const {
  JsonWriter json;
  json.Add("clientTime", clientTime);
  WriteFields(json);
  return json.Text();
}

void CSMessage::Send(bool /*isImportant*/) const { NetManager::Instance().Send(*this); }

void CSMessage::Send(const std::string& url, bool isRequiredHeader) const {
  NetManager::Instance().Send(url, isRequiredHeader, *this);
}

void CSMessage::Send(const std::string& url, bool isRequiredHeader, NetCallback callback) const {
  NetManager::Instance().Send(url, isRequiredHeader, *this, std::move(callback));
}

DeviceFields::DeviceFields() {
  const NetManager& net = NetManager::Instance();
  country = net.country;
  version = net.version;
  platform = net.platform;
}

void DeviceFields::Write(JsonWriter& json) const {
  json.Add("country", country).Add("version", version).Add("platform", platform);
}

std::string CSAdLog::GetEvent() const { return CoreEvents::CS_AD_LOG; }

void CSAdLog::WriteFields(JsonWriter& json) const {
  json.Add("sessionId", sessionId)
      .Add("type", type)
      .Add("adId", adId)
      .Add("adSource", adSource)
      .Add("adName", adName)
      .Add("adWhere", adWhere)
      .Add("level", level);
  device.Write(json);
}

std::string CSLevelLog::GetEvent() const { return CoreEvents::CS_LEVEL_LOG; }

void CSLevelLog::WriteFields(JsonWriter& json) const {
  json.Add("level", level)
      .Add("difficulty", difficulty)
      .Add("duration", duration)
      .Add("status", status)
      .Add("where", where);
  device.Write(json);
}

std::string CSResourceLog::GetEvent() const { return CoreEvents::CS_RESOURCE_LOG; }

void CSResourceLog::WriteFields(JsonWriter& json) const {
  json.Add("flowType", flowType)
      .Add("itemType", itemType)
      .Add("itemId", itemId)
      .Add("currency", currency)
      .Add("amount", amount)
      .Add("level", level);
  device.Write(json);
}

std::string CSNotifyUser::GetEvent() const {
  engine::Engine::Current().Log().Error("CSNotifyUser has no event name");
  return {};
}

void CSNotifyUser::WriteFields(JsonWriter& json) const {
  json.Add("request_id", request_id)
      .Add("player_id", player_id)
      .Add("player_name", player_name)
      .Add("version", version)
      .Add("platform", platform)
      .Add("country", country)
      .Add("timezone", timezone);
}

std::string CSLoadGameLog::GetEvent() const { return CoreEvents::CS_LOAD_GAME_LOG; }

void CSLoadGameLog::WriteFields(JsonWriter& json) const {
  json.Add("timeLoadGame", timeLoadGame).Add("level", level);
}

std::string CSUpdateAdLog::GetEvent() const { return CoreEvents::CS_UPDATE_AD_LOG; }

void CSUpdateAdLog::WriteFields(JsonWriter& json) const {
  json.Add("sessionId", sessionId).Add("status", status);
}

}  // namespace nubo::WexNetWork
