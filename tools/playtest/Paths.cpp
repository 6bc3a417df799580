/*
 * Translates between scene objects and text paths in both directions. PathOf climbs from an object
 * to the nearest shown screen, while FindObject takes the screen's name off the front and searches
 * downwards. Both number siblings through NumberedName, so they agree on names, but only for the
 * moment: a path can mean another object once siblings appear or vanish.
 */
#include "Paths.h"

#include "Failure.h"
#include "GameView.h"
#include "engine/assets/Type.h"

#include <algorithm>

namespace topsix::playtest {
namespace {

// The object needs a parent. Only active siblings before it count: the last of three active Rows
// is Row#3, but Row#2 once the first is hidden. A hidden Row and an active one after it are both
// called Row.
std::string NumberedName(const SceneObject& object) {
    int number = 1;
    for (const SceneObject* sibling : object.Parent()->Children()) {
        if (sibling == &object)
            break;
        number += sibling->name == object.name && sibling->IsActive();
    }
    return number == 1 ? object.name : fmt::format("{}#{}", object.name, number);
}

bool IsCalled(const SceneObject& screen, std::string_view name) {
    return screen.name == name || std::ranges::any_of(screen.Components(), [&](const auto& component) {
               // The dots make only whole trailing parts of the type's name fit: Shop matches
               // Menu.Shop but not Menu.BigShop.
               const std::string type = "." + Types::NameOf(typeid(*component));
               return type.ends_with(fmt::format(".{}", name));
           });
}

/// Takes the first name off the path.
std::string_view NextName(std::string_view& path) {
    const std::string_view name = path.substr(0, path.find('/'));
    // The last name has no slash after it, hence the limit: Menu/Play leaves Play, and Play leaves
    // nothing.
    path.remove_prefix(std::min(path.size(), name.size() + 1));
    return name;
}

struct Match {
    SceneObject* object;
    int depth;
};

void Search(SceneObject& object, std::string_view path, int depth, std::vector<Match>& matches) {
    if (path.empty())
        return matches.push_back({&object, depth});
    std::string_view rest = path;
    const std::string_view name = NextName(rest);
    // A child that fits uses up the name; any other passes the whole path on. So Play is found in
    // Box/Play below the screen, at depth 2.
    for (SceneObject* child : object.Children())
        Search(*child, NumberedName(*child) == name ? rest : path, depth + 1, matches);
}

} // namespace

std::vector<std::string> ScreenNames() {
    std::vector<std::string> names;
    for (const SceneObject* screen : ShownScreens())
        names.push_back(screen->name);
    return names;
}

SceneObject* FindScreen(std::string_view name) {
    SceneObject* found = nullptr;
    // Screens come bottom first, so the last match is the topmost.
    for (SceneObject* screen : ShownScreens())
        if (IsCalled(*screen, name))
            found = screen;
    return found;
}

std::string PathOf(const SceneObject& object) {
    const std::vector<SceneObject*> screens = ShownScreens();
    std::string path;
    const SceneObject* step = &object;
    // An object outside every shown screen gets a path from its root.
    for (; step->Parent() && std::ranges::find(screens, step) == screens.end(); step = step->Parent())
        path.insert(0, "/" + NumberedName(*step));
    return step->name + path;
}

SceneObject& FindObject(std::string_view path) {
    const std::string_view screenName = NextName(path);
    SceneObject* screen = FindScreen(screenName);
    if (!screen)
        Fail("the screen {} is not shown", screenName);
    std::vector<Match> matches;
    Search(*screen, path, 0, matches);
    if (matches.empty())
        Fail("{} has no object {}", screenName, path);
    // False sorts before true, so an active match beats a hidden one at any depth, and depth
    // decides only between equals.
    const auto rank = [](const Match& match) { return std::pair(!match.object->IsActive(), match.depth); };
    return *std::ranges::min(matches, {}, rank).object;
}

} // namespace topsix::playtest
