/*
 * Draws mesh batches as instanced calls whose data for each instance comes from a float texture
 * instead of vertex attributes. Upload fills that texture for a whole draw list; Draw then picks a
 * program by the features needed, sets its uniforms and finds the index run for the batch's slots.
 * Programs are made on first use and kept here, while the buffers are kept by the renderer for
 * each mesh and level.
 */
#include "engine/render/passes/MeshPass.h"

#include "engine/render/Renderer.h"
#include "engine/render/lighting/Lighting.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/render/passes/MeshBuffers.h"

#include <GLES3/gl3.h>

namespace topsix {

namespace {

constexpr int recordUnit = 0;

void SetLighting(const gl::Program& program, const SceneContent& content, int layer) {
    const Lighting lighting(content.settings, content.lights, layer);
    program.Set("ambient", lighting.ambient);
    program.Set("towardLight", lighting.towardLight);
    program.Set("lightColor", lighting.lightColor);
    program.Set("rimColor", Vec3(ToVector(content.settings.reflectionColor)) * content.settings.reflectionIntensity);
}

void SetFog(const gl::Program& program, const RenderSettings& settings, bool additive) {
    // The lower bound keeps the slope finite when start and end coincide. With 20 and 70 the slope
    // is 0.02, so at depth 45 half of the surface's colour is left.
    const float span = std::max(settings.fogEndDistance - settings.fogStartDistance, 1e-3f);
    // An additive surface has to fade to nothing in fog; the fog's colour would be added on top of
    // what lies behind.
    program.Set("fogColor", additive ? Vec3(0) : Vec3(ToVector(settings.fogColor)));
    // The laws not in use get 0, which turns their factor in the shader into 1.
    program.Set("fogLaw", Vec4(settings.fogStartDistance, settings.fogMode == FogMode::Linear ? 1 / span : 0,
                               settings.fogMode == FogMode::Exponential ? settings.fogDensity : 0,
                               settings.fogMode == FogMode::ExponentialSquared ? settings.fogDensity : 0));
}

} // namespace

MeshPass::MeshPass() : recordTexture(glGenTextures, glDeleteTextures) {
    BindRecords();
    // The default minifying filter would want mipmaps, which this texture lacks, and its texels
    // are separate records that must not be mixed.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void MeshPass::BindRecords() const {
    glActiveTexture(GL_TEXTURE0 + recordUnit);
    glBindTexture(GL_TEXTURE_2D, recordTexture);
}

void MeshPass::Upload(const std::vector<Vec4>& records) {
    // With 1024 records to a row, 2500 records give 3 rows, and an empty list still gives one. The
    // array is padded to full rows because glTexImage2D reads all of width times height.
    const int height = int(records.size()) / recordsPerRow + 1;
    rows = records;
    rows.resize(height * recordsPerRow, Vec4(0));
    BindRecords();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, recordsPerRow, height, 0, GL_RGBA, GL_FLOAT, rows.data());
}

const gl::Program& MeshPass::ProgramFor(MeshFeatures features) {
    const auto found = programs.find(features);
    return found != programs.end() ? found->second
                                   : programs.emplace(features, MakeMeshProgram(features)).first->second;
}

void MeshPass::Draw(Renderer& renderer, const MeshBatch& batch, const CameraView& view, const SceneContent& content) {
    const MeshBatch::Key& key = batch.key;
    const MeshSection& section = batch.Section();
    const bool additive = key.blend == Blend::Additive;
    const gl::Program& program =
        ProgramFor({section.kind.shiny && !key.unlit, key.blend != Blend::Opaque, content.settings.fog});
    program.Use();
    program.Set("records", recordUnit);
    program.Set("firstRecord", batch.firstRecord);
    program.Set("recordSize", batch.RecordSize());
    program.Set("viewProjection", view.viewProjection);
    program.Set("eye", view.position);
    program.Set("unlit", float(key.unlit));
    program.Set("covering", float(!additive));
    SetLighting(program, content, key.layer);
    if (content.settings.fog)
        SetFog(program, content.settings, additive);

    BindRecords();
    glEnable(GL_CULL_FACE);
    // Mirroring turns the winding of the triangles around, so the front face must swap too, or
    // culling would leave the inside of the mesh.
    glFrontFace(key.mirrored ? GL_CCW : GL_CW);
    auto& levels = renderer.KeptFor<std::map<int, MeshBuffers>>(key.mesh);
    MeshBuffers& buffers = levels.try_emplace(key.level, key.mesh->Geometry(key.level)).first->second;
    const MeshBuffers::Run& run = buffers.RunOf(section, key.shownSlots);
    renderer.Draw(buffers.geometry, run.first, run.count, std::ssize(batch.instances));
}

} // namespace topsix
