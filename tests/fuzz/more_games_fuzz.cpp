// The list of the developer's other games as the home screen reads it: the XML document, its apps and
// the inner texts of each.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/json.h"
#include "fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::XmlDocument document;
  std::string error;
  if (!document.Parse(fuzzing::Text(data, size), error)) return 0;
  const std::vector<engine::XmlElement> apps = document.Select("/moregames/app");
  std::vector<std::string> texts;
  for (const engine::XmlElement& app : apps)
    for (const char* name : {"link", "icon", "name"})
      if (const engine::XmlElement* child = app.Child(name)) texts.push_back(child->text);
  return 0;
}
