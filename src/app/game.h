#pragma once
/// The one place that assembles the game: every layer's components, and the engine set up for play.

#include <memory>

#include "engine/core/engine.h"

namespace nubo {

void RegisterAllComponents(engine::ComponentRegistry& registry);
/// What the game adds to a new engine beside its components: the resource loaders of levels.
void PrepareEngine(engine::Engine& engine);
/// A new engine with every component class registered.
std::unique_ptr<engine::Engine> MakeEngine(engine::EngineConfig config);
/// Opens the first scene. The engine is made and the save prepared before this.
void StartGame(engine::Engine& engine);

/// The first scene the game opens.
inline constexpr const char* kFirstScene = "scenes/intro";
/// The scene that every level is played in.
inline constexpr const char* kPlayScene = "scenes/gameplay";

}  // namespace nubo
