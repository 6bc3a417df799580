#pragma once

#include "engine/assets/Reader.h"
#include "engine/scene/SceneObject.h"

#include <functional>

namespace topsix {

/// Reads the fields of a component, and finds what they refer to among the objects that are built with it.
class SceneReader : public Reader {
public:
    SceneReader(SceneObject& here, const std::vector<SceneObject*>& roots) : here(here), roots(roots) {}

    Object& FindReference(const Node& path, const WantedType& wanted) override;
    void BindMethod(CallbackList& callback, const Node& text, const std::type_info* argumentType) override;

private:
    SceneObject* Nearest(const std::function<bool(SceneObject&)>& fits) const;
    SceneObject* Locate(std::string_view path) const;
    Object& FindTarget(const Node& text, std::string_view path, std::string_view className) const;

    SceneObject& here;
    const std::vector<SceneObject*>& roots;
};

} // namespace topsix
