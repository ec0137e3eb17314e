#pragma once
/// Anything that hurts on contact.

namespace nubo {

/// What hurts on contact, with its damage. The hero ignores the amount (any hurt costs him his
/// grown state or his life); a boss loses that much health.
class ITrap {
 public:
  virtual ~ITrap() = default;
  virtual int AttackDame() const = 0;
};

}  // namespace nubo
