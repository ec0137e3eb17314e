#include "engine/assets/data_node.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace engine {

namespace {

/// Far more values than any data file holds. Aliases let a few lines stand for more values than
/// memory could hold, since each is copied out wherever it is used; past this the file is refused.
constexpr std::size_t kMaxValues = 100000;
/// Far deeper than any data file nests. The copy recurses, and an alias used within its own value
/// nests without end.
constexpr int kMaxDepth = 100;

/// Thrown out of the copy when a file stands for more than a reader takes.
struct Refused {
  int line;
  std::string why;
};

void Convert(const YAML::Node& node, DataNode& out, std::size_t& values, int depth) {
  out.line = node.Mark().line >= 0 ? node.Mark().line + 1 : 0;
  if (++values > kMaxValues)
    throw Refused{out.line, fmt::format("more than {} values (an alias repeated too often)", kMaxValues)};
  if (depth > kMaxDepth)
    throw Refused{out.line, fmt::format("values nested deeper than {} (an alias within itself?)", kMaxDepth)};
  YAML::Emitter emitter;
  emitter.SetMapFormat(YAML::Flow);
  emitter.SetSeqFormat(YAML::Flow);
  emitter << node;
  out.flow = emitter.c_str();
  switch (node.Type()) {
    case YAML::NodeType::Scalar:
      out.kind = DataNode::Kind::Scalar;
      out.scalar = node.Scalar();
      break;
    case YAML::NodeType::Sequence:
      out.kind = DataNode::Kind::List;
      for (const auto& item : node) Convert(item, out.items.emplace_back(), values, depth + 1);
      break;
    case YAML::NodeType::Map:
      out.kind = DataNode::Kind::Map;
      for (const auto& kv : node) {
        auto& [key, value] = out.fields.emplace_back(kv.first.as<std::string>(), DataNode{});
        Convert(kv.second, value, values, depth + 1);
        if (value.line == 0) value.line = kv.first.Mark().line + 1;
      }
      break;
    default:
      out.kind = DataNode::Kind::Null;
  }
}

}  // namespace

DataNode::DataNode() = default;
DataNode::~DataNode() = default;
DataNode::DataNode(const DataNode&) = default;
DataNode::DataNode(DataNode&&) noexcept = default;
DataNode& DataNode::operator=(const DataNode&) = default;
DataNode& DataNode::operator=(DataNode&&) noexcept = default;

const DataNode* DataNode::Get(const std::string& key) const {
  for (const auto& [k, v] : fields)
    if (k == key) return &v;
  return nullptr;
}

bool ParseDataNode(const std::string& text, const std::string& file, DataNode& out, std::string& error) {
  try {
    out = DataNode{};
    std::size_t values = 0;
    Convert(YAML::Load(text), out, values, 0);
    return true;
  } catch (const YAML::Exception& e) {
    error = fmt::format("{}:{}: malformed YAML: {}", file, e.mark.line + 1, e.msg);
  } catch (const Refused& e) {
    error = fmt::format("{}:{}: {}", file, e.line, e.why);
  }
  out = DataNode{};
  return false;
}

}  // namespace engine
