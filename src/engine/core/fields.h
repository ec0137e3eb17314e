#pragma once
/// Fields: how a component or record names its designer-set values, once, with their defaults.
///
///   void Describe(Fields& fields) override {
///     fields("velocity", velocity);
///     fields("target", target);          // Ref<T>: a path to an object, resolved after loading
///     fields("clipDie", clipDie);        // an asset reference
///     fields.Handler("OnClick_Play", [this] { OnClick_Play(); });
///   }
///
/// The same description loads prefabs, checks them, and dumps state for tools.

#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Object;
class Component;
class Assets;
class Fields;

/// A typed reference to a loaded asset, named by its path under assets/.
class AssetRefBase {
 public:
  virtual ~AssetRefBase() = default;
  const std::string& Path() const { return path_; }
  bool Empty() const { return path_.empty(); }
  /// Loads the asset; false with `error` set when it does not exist or is not of this kind.
  virtual bool Resolve(Assets& assets, const std::string& path, std::string& error) = 0;

 protected:
  std::string path_;
};

/// A value type with its own Describe, used as a nested record in a field.
template <class T>
concept Describable = requires(T& t, Fields& f) {
  t.Describe(f);
}
&&!std::is_base_of_v<Component, T>;

/// Enum names come from an `EnumNames(E)` function found by argument lookup.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { EnumNames(e) } -> std::convertible_to<std::span<const char* const>>;
};

/// A designer-bound event: a list of (object, handler name) pairs.
struct Event {
  struct Binding {
    Ref<Object> target;
    std::string handler;
  };
  std::vector<Binding> bindings;
  /// Calls each bound handler whose object still exists.
  void Invoke() const;
};

/// Visits named values. Subclasses load them from data, dump them, or list handlers.
class Fields {
 public:
  virtual ~Fields() = default;

  void operator()(const char* name, bool& v) { Bool(name, v); }
  void operator()(const char* name, int& v) { Int(name, v); }
  void operator()(const char* name, float& v) { Float(name, v); }
  void operator()(const char* name, std::string& v) { String(name, v); }
  void operator()(const char* name, Vec2& v) { Vector(name, v); }
  void operator()(const char* name, Color& v) { Colour(name, v); }
  void operator()(const char* name, Event& v) { EventField(name, v); }
  void operator()(const char* name, AssetRefBase& v) { Asset(name, v); }

  template <NamedEnum E>
  void operator()(const char* name, E& v) {
    int raw = static_cast<int>(v);
    Enum(name, raw, EnumNames(v));
    v = static_cast<E>(raw);
  }

  template <class T>
  void operator()(const char* name, Ref<T>& ref) {
    RefField(name, TypeLabel<T>(), [&ref](Object* target) -> bool {
      if constexpr (std::is_base_of_v<Object, T>) {
        ref = target;
        return true;
      } else {
        T* found = target ? FindOn<T>(*target) : nullptr;
        ref = found;
        return target == nullptr || found != nullptr;
      }
    });
  }

  template <Describable T>
  void operator()(const char* name, T& v) {
    Struct(name, [&v](Fields& f) { v.Describe(f); });
  }

  template <class T>
  void operator()(const char* name, std::vector<T>& list) {
    List(
        name, list.size(), [&list](std::size_t n) { list.resize(n); },
        [&list](Fields& f, std::size_t i) { f("", list[i]); });
  }

  /// A handler that designer-bound events and buttons may call by name.
  virtual void Handler(const char* /*name*/, const std::function<void()>& /*call*/) {}

 protected:
  virtual void Bool(const char* name, bool& v) = 0;
  virtual void Int(const char* name, int& v) = 0;
  virtual void Float(const char* name, float& v) = 0;
  virtual void String(const char* name, std::string& v) = 0;
  virtual void Vector(const char* name, Vec2& v) = 0;
  virtual void Colour(const char* name, Color& v) = 0;
  virtual void Enum(const char* name, int& v, std::span<const char* const> names) = 0;
  virtual void EventField(const char* name, Event& v) = 0;
  virtual void Asset(const char* name, AssetRefBase& v) = 0;
  /// `assign` is called with the resolved object (or null for an empty path); false if it lacks the type.
  virtual void RefField(const char* name, const char* type, std::function<bool(Object*)> assign) = 0;
  virtual void Struct(const char* name, std::function<void(Fields&)> describe) = 0;
  virtual void List(const char* name, std::size_t size, std::function<void(std::size_t)> resize,
                    std::function<void(Fields&, std::size_t)> element) = 0;

 private:
  template <class T>
  static T* FindOn(Object& object);
  template <class T>
  static const char* TypeLabel();
};

}  // namespace engine
