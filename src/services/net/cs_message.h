#pragma once
/// The records sent to the logging server: a base with the client's time, and one type for each kind.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/platform/http.h"
#include "services/net/json_writer.h"

namespace nubo::WexNetWork {

/// What a finished request calls back with: status, error and the answer's text.
using NetCallback = std::function<void(const engine::HttpResponse&)>;

/// Anything that names the event it reports.
class IMessage {
 public:
  virtual ~IMessage() = default;
  virtual std::string GetEvent() const = 0;
};

/// A record: the device's local time when it was made, then the fields of its kind, sent once as JSON.
class CSMessage : public IMessage {
 public:
  CSMessage();
  /// The record's class name, as the send log shows it.
  virtual const char* TypeName() const = 0;
  /// The wire form: `clientTime` first, then the kind's fields in their order.
  std::string ToJson() const;

  /// To the logging endpoint. The flag is kept for callers; every record goes at once.
  void Send(bool isImportant) const;
  void Send(const std::string& url, bool isRequiredHeader) const;
  void Send(const std::string& url, bool isRequiredHeader, NetCallback callback) const;

  /// Milliseconds from 1970-01-01 to the local date and time (the local clock, not UTC).
  std::int64_t clientTime = 0;

 protected:
  virtual void WriteFields(JsonWriter& json) const = 0;
};

/// Fills `country`, `version` and `platform` from the network client as it stands.
struct DeviceFields {
  DeviceFields();
  void Write(JsonWriter& json) const;
  std::string country, version, platform;
};

/// A rewarded-advert request.
class CSAdLog final : public CSMessage {
 public:
  std::string GetEvent() const override;
  const char* TypeName() const override { return "CSAdLog"; }
  std::string sessionId, type, adId, adSource, adName, adWhere;
  int level = 0;
  DeviceFields device;

 protected:
  void WriteFields(JsonWriter& json) const override;
};

/// The end of a play of a level.
class CSLevelLog final : public CSMessage {
 public:
  std::string GetEvent() const override;
  const char* TypeName() const override { return "CSLevelLog"; }
  int level = 0;
  std::string difficulty;
  int duration = 0;  // whole seconds played
  std::string status, where;
  DeviceFields device;

 protected:
  void WriteFields(JsonWriter& json) const override;
};

/// Coins gained or spent, and where.
class CSResourceLog final : public CSMessage {
 public:
  std::string GetEvent() const override;
  const char* TypeName() const override { return "CSResourceLog"; }
  std::string flowType, itemType, itemId, currency;
  int amount = 0;
  int level = 0;
  DeviceFields device;

 protected:
  void WriteFields(JsonWriter& json) const override;
};

/// The user record of a launch, for the remote configuration service. It reports no event.
class CSNotifyUser final : public CSMessage {
 public:
  /// An error: this record is not an event.
  std::string GetEvent() const override;
  const char* TypeName() const override { return "CSNotifyUser"; }
  std::string request_id, player_id, player_name, version, platform, country, timezone;

 protected:
  void WriteFields(JsonWriter& json) const override;
};

/// How long the game took to load; the protocol has it, the game does not send it.
class CSLoadGameLog final : public CSMessage {
 public:
  std::string GetEvent() const override;
  const char* TypeName() const override { return "CSLoadGameLog"; }
  std::int64_t timeLoadGame = 0;
  int level = 0;

 protected:
  void WriteFields(JsonWriter& json) const override;
};

/// A change of an advert session's state; the protocol has it, the game does not send it.
class CSUpdateAdLog final : public CSMessage {
 public:
  std::string GetEvent() const override;
  const char* TypeName() const override { return "CSUpdateAdLog"; }
  std::string sessionId, status;

 protected:
  void WriteFields(JsonWriter& json) const override;
};

}  // namespace nubo::WexNetWork
