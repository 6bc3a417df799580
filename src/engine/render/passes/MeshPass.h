#pragma once

#include "engine/render/passes/DrawList.h"
#include "engine/render/passes/MeshShader.h"

#include <map>

namespace topsix {

class Renderer;

/// Draws the mesh batches of a `DrawList`. The renderer keeps one.
class MeshPass {
public:
    MeshPass();

    /// Comes before the list's batches are drawn.
    void Upload(const std::vector<Vec4>& records);
    /// Sets the program and the culling; depth and blending are the caller's.
    void Draw(Renderer& renderer, const MeshBatch& batch, const CameraView& view, const SceneContent& content);

private:
    const gl::Program& ProgramFor(MeshFeatures features);
    void BindRecords() const;

    gl::Name recordTexture;
    std::vector<Vec4> rows;
    std::map<MeshFeatures, gl::Program> programs;
};

} // namespace topsix
