#include "engine/assets/Node.h"
#include "match/legacy/NrbfStream.h"
#include "match/legacy/PlayerDataToSave.h"

#include <fmt/core.h>

namespace topsix {
namespace {

/// Turns the objects of a stream into nodes, as though they had been JSON. A reference that leads nowhere, or
/// deeper than any profile goes, is a null. References may share and loop, so the memory that the nodes take is
/// counted, roughly: at most `nodeSize` for each value of the stream.
class NodeBuilder {
public:
    /// About what a node and its entry take, beside its text.
    static constexpr std::size_t nodeSize = 64;

    explicit NodeBuilder(const nrbf::Stream& stream, std::size_t streamSize)
        : stream(stream), budget(nodeSize * nrbf::MaxValues(streamSize)) {}

    Node Members(const nrbf::ClassObject& object, int depth) {
        std::vector<Node::Entry> entries;
        for (std::size_t i = 0; i < object.values.size(); ++i) {
            const std::string& name = object.layout->memberNames[i];
            Spend(nodeSize + name.size());
            entries.emplace_back(name, Of(object.values[i], depth + 1));
        }
        return Node::Map(std::move(entries));
    }

private:
    static constexpr int maxDepth = 6;

    void Spend(std::size_t bytes) {
        if (bytes > budget)
            throw nrbf::FormatError("more values than the profile can hold");
        budget -= bytes;
    }

    Node Of(const nrbf::Value& value, int depth) {
        Spend(nodeSize);
        if (depth > maxDepth)
            return {};
        return std::visit([&](const auto& each) { return Scalar(each, depth); }, value);
    }

    Node Scalar(std::monostate, int) { return {}; }
    Node Scalar(bool value, int) { return Node::Plain(value ? "true" : "false"); }
    Node Scalar(std::int64_t value, int) { return Node::Plain(fmt::format("{}", value)); }
    Node Scalar(double value, int) { return Node::Plain(fmt::format("{}", value)); }
    Node Scalar(const std::string& value, int) { return Text(value); }

    Node Scalar(nrbf::Reference reference, int depth) {
        if (const std::string* text = stream.StringAt(reference))
            return Text(*text);
        if (const nrbf::Array* array = stream.ArrayAt(reference))
            return Items(array->items, array->items.size(), depth);
        const nrbf::ClassObject* object = stream.ClassAt(reference);
        if (!object)
            return {};
        Spend(object->values.size());
        // A generic list keeps its elements at the front of a longer array.
        const nrbf::Value* items = object->Find("_items");
        const nrbf::Value* size = object->Find("_size");
        if (items && size) {
            const nrbf::Array* array = stream.ArrayAt(*items);
            const std::int64_t* count = std::get_if<std::int64_t>(size);
            if (!array || !count || *count < 0)
                return {};
            return Items(array->items, std::min<std::size_t>(*count, array->items.size()), depth);
        }
        return Members(*object, depth);
    }

    Node Text(const std::string& text) {
        Spend(text.size());
        return Node::Quoted(text);
    }

    Node Items(const std::vector<nrbf::Value>& values, std::size_t count, int depth) {
        std::vector<Node> items;
        for (std::size_t i = 0; i < count; ++i)
            items.push_back(Of(values[i], depth + 1));
        return Node::List(std::move(items));
    }

    const nrbf::Stream& stream;
    std::size_t budget;
};

bool IsProfileClass(std::string_view name) {
    constexpr std::string_view profile = "PlayerDataToSave";
    return name == profile || (name.ends_with(profile) && name[name.size() - profile.size() - 1] == '.');
}

} // namespace

std::optional<PlayerDataToSave> ReadBinaryProfile(std::string_view bytes) {
    const nrbf::Stream stream = nrbf::Stream::Parse(bytes);
    const nrbf::ClassObject* root = stream.Root();
    if (!root || !IsProfileClass(root->Name()))
        return std::nullopt;
    return PlayerDataToSave::FromNode(NodeBuilder(stream, bytes.size()).Members(*root, 0));
}

} // namespace topsix
