#pragma once

#include "engine/assets/Node.h"
#include "engine/assets/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace topsix {

/// The part of `Template` that does not depend on the component.
class TemplateSource {
public:
    TemplateSource() = default;
    explicit TemplateSource(std::string path) : source(Node::Plain(std::move(path))) {}

    explicit operator bool() const { return !source.IsNull(); }

    bool ReadShorthand(const Node& node, Reader& reader);

protected:
    SceneObject& OriginalObject() const;
    [[noreturn]] void FailLacking(const std::type_info& component) const;

private:
    Node source;
    /// For an object written in place; shared with the copies of this field.
    std::shared_ptr<Handle<SceneObject>> original;

    REFLECT(TemplateSource, void)
};

/// A field that names an object to make copies of, whose root has a `T`. In an asset: the path of a file that holds
/// one object, or the object in place. It is built on first use, outside every scene, and its hooks never run.
template <class T = SceneObject>
class Template : public TemplateSource {
public:
    using TemplateSource::TemplateSource;

    /// To read its fields. A change would show in every later copy.
    T& Original() const { return PartOf(OriginalObject()); }
    /// A new copy: the parent's last child, or a root of the main scene.
    T* Instantiate(SceneObject* parent = nullptr) const {
        Original();
        return &PartOf(*OriginalObject().Copy(parent));
    }

private:
    T& PartOf(SceneObject& object) const {
        if constexpr (std::same_as<T, SceneObject>)
            return object;
        else if (T* component = object.GetComponent<T>())
            return *component;
        else
            FailLacking(typeid(T));
    }
};

} // namespace topsix
