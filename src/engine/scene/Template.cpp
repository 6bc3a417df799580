/*
 * Builds a template's original on first use and hands out the same object afterwards. Originals
 * read from files are shared by path for the run; one written in place has its own handle.
 */
#include "engine/scene/Template.h"

#include "engine/assets/Codec.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneBuilder.h"

#include <map>

namespace topsix {
namespace {

/// A file is built once, however many fields name it.
struct Originals {
    std::map<std::string, Handle<SceneObject>> byPath;
};

} // namespace

bool TemplateSource::ReadShorthand(const Node& node, Reader&) {
    source = codecs::ExistingAsset(node);
    original = std::make_shared<Handle<SceneObject>>();
    return true;
}

SceneObject& TemplateSource::OriginalObject() const {
    if (!*this)
        source.Fail("a template that is not set was used");
    // A reference, so that the assignment below fills the stored handle. Entries of a `std::map`
    // stay put even if building adds others.
    Handle<SceneObject>& built = source.IsScalar() ? PerRun<Originals>().byPath[source.Text()] : *original;
    if (!built)
        built = BuildDormant({source.IsScalar() ? Assets::ReadExpanded(source.Text()) : source}).front();
    return *built;
}

void TemplateSource::FailLacking(const std::type_info& component) const {
    source.Fail("expected a template whose root has a " + Types::NameOf(component));
}

} // namespace topsix
