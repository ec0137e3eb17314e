/*
 * Converts the remote configuration answer between JSON text and records. Both directions of
 * DataRemote pass through Each, and the member's type selects the Read overload, so a member
 * listed there is both read and written. A member of a new type needs its own Read.
 */
#include "services/remote_config_data.h"

#include <limits>

namespace nubo {

namespace {

void Read(const engine::Json& value, std::string& member) { member = value.AsString(member); }

void Read(const engine::Json& value, int& member) {
  constexpr std::int64_t kLowest = std::numeric_limits<int>::min();
  // Held in 64 bits so that kHighest + 1 does not overflow. That value, 2147483648, is the
  // fallback for an unusable number; it fails the range test below, and the member keeps its
  // default.
  constexpr std::int64_t kHighest = std::numeric_limits<int>::max();
  // A number that is not whole, or does not fit, is of the wrong type like a text would be.
  const std::int64_t number = value.AsInt(kHighest + 1);
  if (number >= kLowest && number <= kHighest) member = static_cast<int>(number);
}

}  // namespace

DataRemote DataRemote::FromJson(const engine::Json& json) {
  DataRemote data;
  Each(data, [&json](const char* name, auto& member) {
    if (const engine::Json* value = json.Find(name)) Read(*value, member);
  });
  return data;
}

engine::Json DataRemote::ToJson() const {
  engine::Json json = engine::Json::Object();
  Each(*this, [&json](const char* name, const auto& member) { json.Set(name, member); });
  return json;
}

std::optional<RemoteConfigData> RemoteConfigData::Parse(const std::string& text) {
  const std::optional<engine::Json> json = engine::Json::Parse(text);
  if (!json || !json->IsObject()) return std::nullopt;
  RemoteConfigData record;
  if (const engine::Json* code = json->Find("code")) record.code = code->AsString();
  if (const engine::Json* msg = json->Find("msg")) record.msg = msg->AsString();
  // A "data" that is not an object leaves the values absent, while an empty object gives a
  // DataRemote made of defaults.
  if (const engine::Json* data = json->Find("data"); data && data->IsObject())
    record.data = DataRemote::FromJson(*data);
  return record;
}

std::string RemoteConfigData::ToJson() const {
  engine::Json json = engine::Json::Object();
  json.Set("code", code);
  json.Set("msg", msg);
  if (data) json.Set("data", data->ToJson());
  return json.Dump();
}

}  // namespace nubo
