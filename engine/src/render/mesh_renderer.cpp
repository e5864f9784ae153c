/*
 * Hands a mesh to the draw list in pixel space, with its texture loaded on first need.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_backend.h"

namespace engine {

void MeshRenderer::Emit(RenderContext& context) {
    if (mesh.vertices.empty()) return;
    // A texture id is used only for the generation it was loaded in; when the context's number
    // differs, it is loaded again.
    if (!texturePath_.empty() && textureGeneration_ != context.generation) {
        textureGeneration_ = context.generation;
        auto found = Engine::Get().assets().Find(texturePath_.string());
        texture_ = context.backend.LoadTexture(found ? *found : texturePath_);
    }
    // AddTriangles reads one colour and one UV per vertex, so an array of another length is passed
    // as null. Without UVs the texture is 0.
    const bool perVertexColors = mesh.colors.size() == mesh.vertices.size();
    const bool hasUvs = mesh.uvs.size() == mesh.vertices.size();
    context.list.AddTriangles(hasUvs ? texture_ : 0, context.worldToPixels * WorldMatrix(gameObject()),
                              mesh.vertices.data(), hasUvs ? mesh.uvs.data() : nullptr,
                              perVertexColors ? mesh.colors.data() : nullptr, mesh.vertices.size(),
                              mesh.indices.data(), mesh.indices.size(), tint_);
}

}  // namespace engine
