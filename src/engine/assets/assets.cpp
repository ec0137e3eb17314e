#include "engine/assets/assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
std::optional<std::string> ReadFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}
}  // namespace

Assets::Assets(Engine& engine, const EngineConfig& config)
    : engine_(engine), dataDir_(config.assetDir), bakedDir_(config.bakedDir), prefabs_(engine) {}
Assets::~Assets() = default;

std::string Assets::DataPath(const std::string& relative) const { return dataDir_ + "/" + relative; }
std::string Assets::BakedPath(const std::string& relative) const { return bakedDir_ + "/" + relative; }
bool Assets::DataExists(const std::string& relative) const {
  return std::filesystem::is_regular_file(DataPath(relative));
}

std::optional<std::string> Assets::ReadData(const std::string& relative, std::string& error) {
  const std::string key = "data:" + relative;
  if (auto it = text_.find(key); it != text_.end()) return it->second;
  auto text = ReadFile(DataPath(relative), error);
  if (text) text_[key] = *text;
  return text;
}

std::optional<std::string> Assets::ReadBaked(const std::string& relative, std::string& error) {
  return ReadFile(BakedPath(relative), error);
}

}  // namespace engine
