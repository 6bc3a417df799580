/*
 * Expands authored data into plain nodes by walking it recursively. `File` settles a file's
 * parameters and hands its content to `Value`, which substitutes scalars, sends list items through
 * `AddRepeated` and maps through `Map`. `Map` opens a nested scope, decides whether the map stays,
 * and expands its entries; with `use` it goes on to `Use`, which runs another file through `File`
 * and lays the map's own entries over the result. An empty optional travels back up to mean that a
 * value is left out, and `depth` is shared by all nested uses.
 */
#include "engine/assets/Expand.h"

#include "engine/assets/Assets.h"
#include "engine/assets/NodeEdits.h"
#include "engine/assets/Parameters.h"

#include <algorithm>
#include <optional>

namespace topsix {
namespace {

constexpr std::string_view directives[] = {"use", "with", "params", "let", "if", "unless", "repeat", "each"};
constexpr int deepestUse = 32;
constexpr int mostRepeats = 10'000;

// Quoting makes no difference: 0, "0" and 0.0 all count as no, as do `false`, an empty text, an
// empty list or map, and null. Any other word is yes, even `no`.
bool IsYes(const Node& node) {
    if (node.IsNumber())
        return node.AsNumber() != 0;
    if (node.IsScalar())
        return !node.Text().empty() && node.Text() != "false";
    return node.IsMap() ? !node.Entries().empty() : !node.Items().empty();
}

class Expander {
public:
    Node File(const Node& source, const Node& arguments) {
        // Looking up a key in a list or scalar would fail, and a file may consist of just that.
        // `declared` also has to outlive `names`, whose views point into its texts.
        const Node declared = source.IsMap() ? source["params"] : Node();
        std::vector<std::string_view> names;
        Parameters parameters;
        for (const auto& [name, fallback] : declared.Entries()) {
            const Node* given = arguments.Find(names.emplace_back(name.Text()));
            // Parameters are set in their declared order, so a fallback can use those above it. An
            // argument comes from the caller already expanded and is taken as it is.
            parameters.Set(name.Text(), given ? *given : Value(fallback, parameters).value_or(Node()));
        }
        arguments.AllowOnly(names);
        return Value(source, parameters).value_or(Node());
    }

private:
    /// Empty for what is left out.
    std::optional<Node> Value(const Node& node, const Parameters& parameters) {
        if (node.IsScalar()) {
            const Node value = parameters.Substitute(node);
            // A parameter that is null makes the entry or item that uses it disappear, whereas a
            // null written out in the data is kept further down.
            return value.IsNull() ? std::nullopt : std::optional(value);
        }
        if (node.IsList()) {
            std::vector<Node> items;
            for (const Node& item : node.Items())
                AddRepeated(item, parameters, items);
            return Node::List(std::move(items)).At(node);
        }
        if (node.IsNull())
            return node;
        // Items of a list with these keys go from `AddRepeated` straight to `Map`, so a map that
        // gets here with one of them stands somewhere else.
        for (const char* key : {"repeat", "each"})
            if (const Node* misplaced = node.Find(key))
                misplaced->Fail("`repeat` and `each` belong in an entry of a list");
        return Map(node, parameters);
    }

    Node ValueOf(const Node& map, std::string_view key, const Parameters& parameters) {
        return Value(map[key], parameters).value_or(Node().At(map));
    }

    void AddRepeated(const Node& item, const Parameters& outer, std::vector<Node>& items) {
        const bool each = item.IsMap() && item.Find("each");
        if (!each && !(item.IsMap() && item.Find("repeat")))
            return Add(Value(item, outer), items);
        // Worked out in the outer scope, since `i` and `item` do not exist yet. `repeat: 3` gives
        // rounds with `i` 0, 1 and 2; a null `each` gives none.
        const Node over = ValueOf(item, each ? "each" : "repeat", outer);
        const long long count = each ? std::ssize(over.Items()) : over.AsInteger(0, mostRepeats);
        for (long long i = 0; i < count; ++i) {
            Parameters parameters(&outer);
            parameters.Set("i", Node::Plain(std::to_string(i)).At(item));
            if (each)
                parameters.Set("item", over.Items()[i]);
            // `Map` runs anew for each round, so `let` and `if` can depend on `i` and leave out
            // single items.
            Add(Map(item, parameters), items);
        }
    }

    static void Add(const std::optional<Node>& item, std::vector<Node>& items) {
        // The list's items take the place of the map: `[a, {splice: [b, c]}, d]` becomes `[a, b,
        // c, d]`. A null `splice` adds nothing.
        if (const Node* spliced = item && item->IsMap() ? item->Find("splice") : nullptr) {
            item->AllowOnly({"splice"});
            items.insert(items.end(), spliced->Items().begin(), spliced->Items().end());
        } else if (item) {
            items.push_back(*item);
        }
    }

    std::optional<Node> Map(const Node& map, const Parameters& outer) {
        Parameters parameters(&outer);
        const Node named = map["let"];
        // Names are set before the conditions are tested, so `if` and `unless` can use them, and
        // each value can use the names above it.
        for (const auto& [name, value] : named.Entries())
            parameters.Set(name.Text(), Value(value, parameters).value_or(Node()));
        // `if` needs the test for presence because a missing key is null and would count as no;
        // for `unless` that is just the wanted answer. Leaving here also keeps the templates of a
        // dropped map from being read.
        if ((map.Find("if") && !IsYes(ValueOf(map, "if", parameters))) || IsYes(ValueOf(map, "unless", parameters)))
            return std::nullopt;

        std::vector<Node::Entry> entries;
        for (const auto& [key, written] : map.Entries()) {
            if (std::ranges::count(directives, key.Text()) > 0)
                continue;
            if (const std::optional<Node> value = Value(written, parameters))
                entries.emplace_back(parameters.Substitute(key), *value);
            else if (key.Text() == "splice")
                return std::nullopt;
        }
        const Node own = Node::Map(std::move(entries)).At(map);
        // Both the arguments and `own` are expanded in the caller's scope; the template gets them
        // as finished nodes.
        if (map.Find("use"))
            return Use(ValueOf(map, "use", parameters), ValueOf(map, "with", parameters), own);
        if (const Node* stray = map.Find("with"))
            stray->Fail("`with` needs `use` beside it");
        return own;
    }

    Node Use(const Node& path, const Node& arguments, const Node& own) {
        if (!Assets::Exists(path.Text()))
            path.Expected("the path of a file in assets/, without extension");
        // Counts nesting, not the total: a list of 100 maps that use the same template stays at
        // depth 1, while a template that uses itself fails at the 33rd level.
        if (++depth > deepestUse)
            path.Fail("these templates use each other without end");
        const Node base = File(Assets::ReadSource(path.Text()), arguments);
        --depth;
        return own.Entries().empty() ? base.At(own) : Overlay(base, own);
    }

    int depth = 0;
};

} // namespace

Node Expand(const Node& source) {
    return Expander().File(source, {});
}

} // namespace topsix
