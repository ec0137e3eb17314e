#include "engine/render/renderer.h"

namespace engine {

struct Renderer::Impl {};

Renderer::Renderer(Engine& engine, const EngineConfig& /*config*/)
    : impl_(std::make_unique<Impl>()), engine_(engine) {}
Renderer::~Renderer() = default;
void Renderer::Draw() {}
bool Renderer::Screenshot(const std::string&) { return false; }
const Sprite* Renderer::GetSprite(const std::string&, std::string*) { return nullptr; }
std::vector<const Sprite*> Renderer::AtlasSprites(const std::string&) { return {}; }
TextureId Renderer::CreateTexture(int, int) { return 0; }
void Renderer::UpdateTexture(TextureId, int, int, int, int, const unsigned char*) {}
void Renderer::Add(Drawable&) {}
void Renderer::Remove(Drawable&) {}
int Renderer::AddScreenPass(int, ScreenPass) { return 0; }
void Renderer::RemoveScreenPass(int) {}
Camera* Renderer::MainCamera() const { return nullptr; }
void Renderer::AddCamera(Camera&) {}
void Renderer::RemoveCamera(Camera&) {}
int Renderer::Width() const { return engine_.Config().width; }
int Renderer::Height() const { return engine_.Config().height; }
int Renderer::LastDrawCalls() const { return 0; }
void Renderer::Animate() {}
void Renderer::SceneChanging() {}

}  // namespace engine
