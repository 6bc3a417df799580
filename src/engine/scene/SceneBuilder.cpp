/*
 * Turns descriptions into dormant objects in two passes. The first creates the hierarchy and
 * attaches the components, putting each component's fields aside in `unread`; the second reads
 * those fields, when all objects exist. `BuildDormant` runs both passes, finishes the roots, and
 * discards them all if anything throws.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/assets/Codec.h"
#include "engine/core/Application.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/World.h"

namespace topsix {
namespace {

class SceneBuilder {
public:
    std::vector<SceneObject*> roots;

    void AddObject(const Node& description, SceneObject* parent) {
        description.AllowOnly({"name", "active", "layer", "tag", "position", "rotation", "scale", "rect", "components",
                               "children", "slot"});
        SceneObject& object = world.NewObject(Read<std::string>(description, "name", "Object"), parent);
        // Noted as soon as it exists, so that `BuildDormant` can also discard a root whose
        // building stopped halfway.
        if (!parent)
            roots.push_back(&object);
        object.tag = Read<std::string>(description, "tag", "");
        // The parent's layer is already final, because children are built last. With 3 on the
        // parent, a child without "layer" gets 3 as well.
        Layer layer = parent ? parent->layer : 0;
        if (const Node* written = description.Find("layer"))
            layer.ReadShorthand(*written, plainReader);
        object.layer = layer;
        object.SetActive(Read(description, "active", true));
        object.SetLocalPosition(Read(description, "position", Vec3(0)));
        object.SetLocalRotation(Read(description, "rotation", noRotation));
        object.SetLocalScale(Read(description, "scale", Vec3(1)));
        // After the position, which the rectangle takes over, and before the children, which check
        // whether their parent has a rectangle.
        AddRect(description, object);

        const Node components = description["components"];
        for (const Node& component : components.Items())
            AddComponent(component, object);
        const Node children = description["children"];
        for (const Node& child : children.Items())
            AddObject(child, &object);
    }

    /// Comes last, so that a field can refer to any object.
    void ReadFields() {
        // Each component gets its own reader, because names are looked up from the object that
        // carries it.
        for (const auto& [component, fields] : unread) {
            SceneReader reader(*component->GetObject(), roots);
            component->GetType().Read(InstanceOf(*component), fields, reader);
        }
    }

private:
    template <class T>
    T Read(const Node& description, std::string_view key, T value) {
        if (const Node* written = description.Find(key))
            ReadValue(value, *written, plainReader);
        return value;
    }

    // Without "rect", an object gets a rectangle only if its parent has one and no "position" is
    // written; it then fills the parent.
    void AddRect(const Node& description, SceneObject& object) {
        const Node* written = description.Find("rect");
        const bool fillsParent = object.Parent() && object.Parent()->GetRect() && !description.Find("position");
        if (!written && !fillsParent)
            return;
        auto rect = std::make_unique<RectTransform>();
        rect->ReadShorthand(written ? *written : Node::Map({{"anchor", Node::Plain("fill")}}), plainReader);
        // Under no rectangle, as for a canvas in the world, `position` says where it stands.
        auto& attached = static_cast<RectTransform&>(world.Attach(object, std::move(rect)));
        if (description.Find("position"))
            attached.SetAnchoredPosition(attached.AnchoredPosition() + Vec2(object.LocalPosition()));
    }

    void AddComponent(const Node& entry, SceneObject& object) {
        if (!entry.IsScalar() && (!entry.IsMap() || entry.Entries().size() != 1))
            entry.Expected("a class, or one class with its fields indented under it");
        const Node& name = entry.IsScalar() ? entry : entry.Entries().front().key;
        const Type& type = Types::Named(name);
        // A type that cannot be created gives null here, which the cast below turns down together
        // with classes that are not components.
        std::unique_ptr<Object> created(type.create ? type.create() : nullptr);
        if (!dynamic_cast<Component*>(created.get()) || *type.id == typeid(RectTransform))
            name.Expected("a component that can be added (a rectangle comes from `rect`)");
        // The check above makes this cast valid. Ownership passes to the world's `Attach`, so
        // `created` must let go.
        Component& component =
            world.Attach(object, std::unique_ptr<Component>(static_cast<Component*>(created.release())));
        // A bare class name gets an empty node, so that its component still goes through
        // `ReadFields`.
        unread.emplace_back(&component, entry.IsScalar() ? Node().At(entry) : entry.Entries().front().value);
    }

    World& world = PerRun<World>();
    Reader plainReader;
    std::vector<std::pair<Component*, Node>> unread;
};

} // namespace

// The roots come back in the order of the descriptions, one for each, so a caller that passes one
// can take `front()`.
std::vector<SceneObject*> BuildDormant(const std::vector<Node>& descriptions) {
    World& world = PerRun<World>();
    SceneBuilder builder;
    try {
        for (const Node& description : descriptions)
            builder.AddObject(description, nullptr);
        builder.ReadFields();
        // Starts only when the fields of all roots are read, as a root may refer to another.
        for (SceneObject* root : builder.roots)
            world.FinishBuilding(*root);
    } catch (...) {
        for (SceneObject* root : builder.roots)
            world.Discard(*root);
        throw;
    }
    return builder.roots;
}

} // namespace topsix
