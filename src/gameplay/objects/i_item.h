#pragma once
/// What the item pool and springs ask of a power-up item.

#include "engine/core/object.h"
#include "gameplay/objects/item_type.h"

namespace nubo {

/// How a push is given to an item's body.
enum class ItemForceMode { Force = 0, Impulse = 1 };

/// A pooled power-up item.
class IItem {
 public:
  virtual ~IItem() = default;
  /// Can be collected, and moves.
  virtual bool IsEnable() const = 0;
  /// The key of the item in the pool's list of items handed out.
  virtual int InstanceID() const = 0;
  virtual ItemType Type() const = 0;
  virtual engine::Object& ItemObject() const = 0;
  /// The collider's centre in the world.
  virtual engine::Vec2 Position() const = 0;
  virtual void Rigi2D_AddForce(engine::Vec2 force, ItemForceMode mode) = 0;
  /// Disables the item and returns it to the pool.
  virtual void Set_Destroy() = 0;
};

}  // namespace nubo
