#pragma once
/// Anything that hurts on contact.

namespace nubo {

/// A trap as the hero and the creeps see it.
class ITrap {
 public:
  virtual ~ITrap() = default;
  virtual int Dame() const = 0;
};

}  // namespace nubo
