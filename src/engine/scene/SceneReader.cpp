/*
 * Resolves what component fields say about other objects. `Locate` turns a path into an object,
 * trying the surroundings of `here` before the other roots, and `PartOf` picks the object itself
 * or one of its components. `FindReference` uses them for plain references and `FindTarget` for
 * the targets of callbacks, which `BindMethod` splits from their text. A name that leads nowhere
 * ends in an error on the node that holds it.
 */
#include "engine/scene/SceneReader.h"

#include "engine/assets/Type.h"
#include "engine/core/Callback.h"

#include <fmt/core.h>

namespace topsix {
namespace {

/// The object itself or the first of its components that matches.
template <class Matches>
Object* PartOf(SceneObject& object, const Matches& matches) {
    // The object counts before its components, and these count in the order they were attached.
    if (matches(object))
        return &object;
    for (const auto& component : object.Components())
        if (matches(*component))
            return component.get();
    return nullptr;
}

// The objects passed in are tested too, before anything below them. The queue is taken by value
// because it grows during the search.
SceneObject* Shallowest(std::vector<SceneObject*> queue, const std::function<bool(SceneObject&)>& fits) {
    for (std::size_t i = 0; i < queue.size(); ++i) {
        SceneObject* next = queue[i];
        if (fits(*next))
            return next;
        queue.insert(queue.end(), next->Children().begin(), next->Children().end());
    }
    return nullptr;
}

} // namespace

// Searches the tree below `here`, then the tree below each ancestor in turn, so a close match
// beats a shallower one farther away. The roots come last and cover trees that `here` is not part
// of.
SceneObject* SceneReader::Nearest(const std::function<bool(SceneObject&)>& fits) const {
    for (SceneObject* from = &here; from; from = from->Parent())
        if (SceneObject* found = Shallowest({from}, fits))
            return found;
    return Shallowest(roots, fits);
}

SceneObject* SceneReader::Locate(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // Looks for the rest of the path at any depth below `start`. A path of one name ends at
    // `start` itself.
    const auto follow = [&](SceneObject* start) {
        return !start || slash == path.npos ? start : start->Search(path.substr(slash + 1));
    };
    if (first == ".")
        return follow(&here);
    if (first == "..") {
        SceneObject* parent = here.Parent();
        // For "../../Door", a reader placed at the parent handles "../Door", and its own parent is
        // then searched for "Door". Going above a root gives null.
        const bool goesOnUp = parent && slash != path.npos && path.substr(slash + 1).starts_with("..");
        return goesOnUp ? SceneReader(*parent, roots).Locate(path.substr(slash + 1)) : follow(parent);
    }
    // An object of the right name counts only if the rest of the path can be followed from it;
    // otherwise the search goes on to the next one.
    return follow(Nearest([&](SceneObject& object) { return object.name == first && follow(&object); }));
}

Object& SceneReader::FindReference(const Node& path, const WantedType& wanted) {
    if (path.Text() == "^") {
        // The mark "^" asks for the nearest match on this object or upward, whatever the objects
        // are called.
        for (SceneObject* object = &here; object; object = object->Parent())
            if (Object* found = PartOf(*object, wanted.matches))
                return *found;
        path.Fail(fmt::format("expected a {} on {} or above it", Types::NameOf(wanted.id), here.Path()));
    }
    SceneObject* object = Locate(path.Text());
    if (!object)
        path.Expected(fmt::format("the name of an object that {} can reach", here.Path()));
    Object* found = PartOf(*object, wanted.matches);
    if (!found)
        path.Fail(fmt::format("expected a {} on {}", Types::NameOf(wanted.id), object->Path()));
    return *found;
}

Object& SceneReader::FindTarget(const Node& text, std::string_view path, std::string_view className) const {
    const Type& type = Types::Named(Node::Plain(std::string(className)).At(text));
    const auto partOf = [&](SceneObject& object) {
        // Compares the exact class, so a component of a derived class does not match.
        return PartOf(object, [&](const Object& part) { return typeid(part) == *type.id; });
    };
    SceneObject* object = path.empty() ? &here : Locate(path);
    // A button's handler is most often an ancestor, which counts before a nearer cousin.
    while (path.empty() && object && !partOf(*object))
        object = object->Parent();
    // Reached when neither this object nor an ancestor has the class.
    if (path.empty() && !object)
        object = Nearest(partOf);
    if (!object || !partOf(*object))
        text.Fail(fmt::format("expected a {} {}", className,
                              path.empty() ? "in this scene or template" : fmt::format("on \"{}\"", path)));
    return *partOf(*object);
}

void SceneReader::BindMethod(CallbackList& callback, const Node& text, const std::type_info* argumentType) {
    const std::string_view whole = text.Text();
    // Cut at the first parenthesis, so that dots and colons within the value are not taken for
    // separators. "Menu:Panel.Show(3)" gives "Menu:Panel.Show", then path "Menu", class "Panel",
    // method "Show" and value "3".
    const std::string_view call = whole.substr(0, whole.find('('));
    const bool hasConstant = call.size() < whole.size();
    // Without a colon, `rfind` gives `npos`, and adding 1 wraps to 0: the class starts the text
    // and the path is empty.
    const std::size_t classAt = call.rfind(':') + 1;
    const std::size_t point = call.rfind('.');
    if (point == call.npos || point <= classAt || (hasConstant && !whole.ends_with(')')))
        text.Expected("Class.Method");

    Object& target = FindTarget(text, call.substr(0, classAt ? classAt - 1 : 0), call.substr(classAt, point - classAt));
    const Method* method = target.GetType().FindMethod(call.substr(point + 1));
    if (!method)
        text.Expected(fmt::format("a method that {} lists in METHODS", target.GetType().name));

    CallbackList::Binding binding{&target, method};
    // A written value is read once, here, and kept in the binding. Without one, the callback must
    // supply exactly the type the method takes; a method without an argument fits any callback.
    if (hasConstant && method->readArgument)
        binding.constant = method->readArgument(
            Node::Plain(std::string(whole.substr(call.size() + 1, whole.size() - call.size() - 2))).At(text), *this);
    else if (hasConstant)
        text.Fail("this method takes no value that can be written here");
    else if (method->argumentType && (!argumentType || *argumentType != *method->argumentType))
        text.Fail(fmt::format("this method needs a {}: write it in parentheses", Types::NameOf(*method->argumentType)));
    callback.Bind(std::move(binding));
}

} // namespace topsix
