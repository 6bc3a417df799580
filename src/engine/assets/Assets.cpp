/*
 * Finds, expands, builds and caches the run's assets. A file passes through three stages, each
 * with its own map in `Library`: the parsed source, the expanded node with overrides applied, and
 * the finished asset. `Load` drives them for a path, while fields written in place go straight to
 * `Create` and `Fill` and are not cached. `Provide` and `Override` feed the early stages and drop
 * later results that would hide the change.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Expand.h"
#include "engine/assets/NodeEdits.h"
#include "engine/assets/Type.h"
#include "engine/core/Application.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace topsix::Assets {
namespace {

constexpr std::string_view extension = ".yaml";

struct Library {
    // `std::less<>` lets the maps be searched with a `std::string_view`, without making a string.
    template <class T>
    using ByPath = std::map<std::string, T, std::less<>>;

    ByPath<Node> sources;
    ByPath<Node> expanded;
    ByPath<std::vector<std::pair<std::string, Node>>> overrides;
    ByPath<Ref<Asset>> assets;
};

std::string FileName(std::string_view path) {
    return fmt::format("{}{}", path, extension);
}

// Rebuilds the nodes along the path and returns the new root; the given node stays as it is. For
// `colors.1.r` the key is `colors` and the rest `1.r`; in the list, `1` is the index and `r` the
// rest. An empty rest ends the descent.
Node WithValueAt(const Node& node, std::string_view field, const Node& value) {
    if (field.empty())
        return value;
    // A key may itself hold points.
    const bool whole = !node.IsList() && node.Find(field);
    const std::string key(whole ? field : field.substr(0, field.find('.')));
    const std::string_view rest = field.substr(std::min(key.size() + 1, field.size()));
    if (!node.IsList())
        return WithEntry(node, {Node::Plain(key).At(value), WithValueAt(node[key], rest, value)});
    std::vector<Node> items = node.Items();
    Node& item = items[Node::Plain(key).At(value).AsInteger(0, std::ssize(items) - 1)];
    item = WithValueAt(item, rest, value);
    return Node::List(std::move(items)).At(node);
}

// Only makes the object, with no fields read, so that callers can register it or check its class
// before `Fill`.
Ref<Asset> Create(const Node& fields, const WantedType& wanted) {
    const Node* name = fields.IsMap() ? fields.Find("type") : nullptr;
    const Type* type = Types::Find(wanted.id);
    // A class may have a field of that name.
    if (name && type && std::ranges::count(type->fields, "type", &Field::name) > 0)
        name = nullptr;
    if (name)
        type = &Types::Named(*name);
    if (!type || !type->create)
        fields.Fail(fmt::format("expected `type` with a listed, concrete kind of {}", Types::NameOf(wanted.id)));
    // Held by a `unique_ptr` until the class is known to be an asset, so that a failure frees it.
    std::unique_ptr<Object> object(type->create());
    if (!dynamic_cast<Asset*>(object.get()))
        fields.Fail(fmt::format("expected a data asset, found a {}", type->name));
    return Ref<Asset>(static_cast<Asset*>(object.release()));
}

// Goes by the asset's own class, which may be derived from the wanted one. The `type` key is
// removed unless the class has such a field, as it only chose the class.
void Fill(Asset& asset, const Node& fields) {
    const Type& type = asset.GetType();
    const bool keepsType = !fields.IsMap() || std::ranges::count(type.fields, "type", &Field::name) > 0;
    Reader reader;
    type.Read(InstanceOf(asset), keepsType ? fields : WithoutKey(fields, "type"), reader);
    asset.OnFieldsSet();
}

Ref<Asset> LoadPath(const Node& place, const Loader& loader) {
    const std::string& path = place.Text();
    auto& assets = PerRun<Library>().assets;
    // The map is keyed by path alone, so this may be of another class than the loader wants.
    // `Load` checks that afterwards.
    if (const auto known = assets.find(path); known != assets.end())
        return known->second;
    if (!loader.loadFile && !Exists(path))
        place.Expected("the path of a file in assets/, without extension");

    // Outside the `try`, so errors in the file itself pass on unchanged instead of being reported
    // at the place that refers to it.
    const Node fields = loader.loadFile ? Node() : ReadExpanded(path);
    Ref<Asset> asset;
    try {
        asset = loader.loadFile ? loader.loadFile(path) : Create(fields, loader.wanted);
    } catch (const std::exception& error) {
        place.Fail(error.what());
    }
    if (!asset)
        place.Expected("the path of a file in assets/, without extension");
    // `settings/palette` gives `palette`. Without a slash `rfind` gives `npos`, and adding 1 wraps
    // to 0, which keeps the whole path.
    asset->SetAssetName(path.substr(path.rfind('/') + 1));
    // Known before it is filled, so that what it holds can refer back to it.
    assets[path] = asset;
    try {
        if (!loader.loadFile)
            Fill(*asset, fields);
    } catch (...) {
        // Otherwise the next load of this path would return the half-filled asset.
        assets.erase(path);
        throw;
    }
    return asset;
}

} // namespace

bool Exists(std::string_view path) {
    try {
        return PerRun<Library>().sources.contains(path) || App().Host().AssetFiles().Exists(FileName(path));
    } catch (const platform::FileError&) {
        return false;
    }
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> paths;
    for (const std::string& name : App().Host().AssetFiles().List(folder, true))
        if (name.ends_with(extension))
            paths.push_back(name.substr(0, name.size() - extension.size()));
    std::ranges::sort(paths);
    return paths;
}

Node ReadSource(std::string_view path) {
    auto& sources = PerRun<Library>().sources;
    if (const auto known = sources.find(path); known != sources.end())
        return known->second;
    const std::string name = "assets/" + FileName(path);
    const std::optional<std::string> text = App().Host().AssetFiles().Read(FileName(path));
    if (!text)
        throw DataError(name + " is missing");
    // The right side is worked out first, so a text that fails to parse leaves no empty entry
    // behind.
    return sources[std::string(path)] = Node::ParseYaml(*text, name);
}

Node ReadExpanded(std::string_view path) {
    Library& library = PerRun<Library>();
    if (const auto known = library.expanded.find(path); known != library.expanded.end())
        return known->second;
    Node node = Expand(ReadSource(path));
    // Applied after expansion and in the order they were added, so a later override of the same
    // field wins.
    if (const auto overrides = library.overrides.find(path); overrides != library.overrides.end())
        for (const auto& [field, value] : overrides->second)
            node = WithValueAt(node, field, value);
    return library.expanded[std::string(path)] = node;
}

// Overrides for the path are kept and apply to the new text as well.
void Provide(std::string path, const std::string& yaml) {
    Library& library = PerRun<Library>();
    library.expanded.erase(path);
    library.assets.erase(path);
    library.sources[path] = Node::ParseYaml(yaml, FileName(path));
}

// Has to come before the asset is loaded: the expanded node is dropped here, but an asset that is
// already built stays as it is.
void Override(std::string path, std::string field, const std::string& yaml) {
    Library& library = PerRun<Library>();
    library.expanded.erase(path);
    library.overrides[path].emplace_back(field, Node::ParseYaml(yaml, fmt::format("the value for {}.{}", path, field)));
}

Ref<Asset> Load(const Node& pathOrFields, const Loader& loader) {
    Ref<Asset> asset = pathOrFields.IsScalar() ? LoadPath(pathOrFields, loader) : Create(pathOrFields, loader.wanted);
    if (!loader.wanted.matches(*asset))
        pathOrFields.Fail(
            fmt::format("expected a {}, found a {}", Types::NameOf(loader.wanted.id), Types::NameOf(typeid(*asset))));
    // An asset from a path was filled in `LoadPath`; one written in place is filled here, once its
    // class is known to fit.
    if (!pathOrFields.IsScalar())
        Fill(*asset, pathOrFields);
    return asset;
}

Ref<Asset> Copy(const Asset& original) {
    const Type& type = original.GetType();
    const Ref<Asset> copy(static_cast<Asset*>(type.create()));
    copy->SetAssetName(original.AssetName());
    // The map pairs the original with its copy, so a handle by which the asset refers to itself
    // leads to the copy.
    type.Copy(InstanceOf(*copy), InstanceOf(original), {{&original, copy.get()}});
    copy->OnFieldsSet();
    return copy;
}

} // namespace topsix::Assets
