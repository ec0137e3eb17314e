#pragma once
/// A parsed data file as a plain tree, for formats of the game's own (levels) that are not records.

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// One value of a data file: a scalar, a list or a map, with the line it starts on.
struct DataNode {
  enum class Kind { Null, Scalar, List, Map };
  // Made where a node is complete: the members hold nodes, which some compilers want whole first.
  DataNode();
  ~DataNode();
  DataNode(const DataNode&);
  DataNode(DataNode&&) noexcept;
  DataNode& operator=(const DataNode&);
  DataNode& operator=(DataNode&&) noexcept;

  Kind kind = Kind::Null;
  int line = 0;                                          // from 1; 0 when unknown
  std::string scalar;                                    // the text of a scalar
  std::vector<DataNode> items;                           // a list's values
  std::vector<std::pair<std::string, DataNode>> fields;  // a map's keys and values, in file order
  /// The value written again as one line of flow YAML, to hand on to the prefab loader.
  std::string flow;

  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }
  /// The value under a map key, or null.
  const DataNode* Get(const std::string& key) const;
};

/// Parses YAML text; false with `error` as "file:line: why" when it is malformed.
bool ParseDataNode(const std::string& text, const std::string& file, DataNode& out, std::string& error);

}  // namespace engine
