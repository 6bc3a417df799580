/*
 * Implements an immutable value as a shared pointer to constant `Data` plus the place where it was
 * written. Copies share the data, and a node without data is null. The accessors check the kind
 * before they touch the data, and a mismatch goes through `Expected` to `Fail`, which throws a
 * `DataError` with the place in front. Numbers stay text until someone asks for them, so the same
 * scalar can be read as text, float or integer.
 */
#include "engine/assets/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace topsix {

// The factories fill only the member that belongs to `kind`. They do so by position, so the order
// of these members matters to them.
struct Node::Data {
    Kind kind = Kind::Null;
    std::string text;
    std::vector<Node> items;
    std::vector<Entry> entries;
};

namespace {

template <class T>
bool ParseWhole(std::string_view text, T& value) {
    // `from_chars` takes no leading plus sign. It also stops at the first character that does not
    // fit, hence the comparison with the end: `12px` is no number.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

template <class T>
T ParseReal(const Node& node) {
    T value = 0;
    // `from_chars` accepts `nan` and `inf`; the first is refused here, the second passes.
    if (!node.IsScalar() || !ParseWhole(node.Text(), value) || std::isnan(value))
        node.Expected("a number");
    return value;
}

} // namespace

Node::Node(Data data) : data(std::make_shared<const Data>(std::move(data))) {}

Node Node::Plain(std::string text) {
    return Node(Data{Kind::Plain, std::move(text)});
}

Node Node::Quoted(std::string text) {
    return Node(Data{Kind::Quoted, std::move(text)});
}

Node Node::List(std::vector<Node> items) {
    return Node(Data{Kind::List, {}, std::move(items)});
}

Node Node::Map(std::vector<Entry> entries) {
    return Node(Data{Kind::Map, {}, {}, std::move(entries)});
}

Node::Kind Node::GetKind() const {
    return data ? data->kind : Kind::Null;
}

const std::string& Node::Text() const {
    if (!IsScalar())
        Expected("a text");
    return data->text;
}

bool Node::AsBool() const {
    if (!IsScalar() || (data->text != "true" && data->text != "false"))
        Expected("true or false");
    return data->text == "true";
}

bool Node::IsNumber() const {
    double value = 0;
    return IsScalar() && ParseWhole(data->text, value) && !std::isnan(value);
}

double Node::AsNumber() const {
    return ParseReal<double>(*this);
}

float Node::AsFloat() const {
    return ParseReal<float>(*this);
}

long long Node::AsInteger(long long min, long long max) const {
    long long value = 0;
    if (!IsScalar())
        Expected("a whole number");
    if (!ParseWhole(data->text, value)) {
        // Whole numbers may also be written as reals: `1e3` gives 1000 and `2.0` gives 2, but
        // `2.5` fails. Beyond 2^53 a double can no longer hold every whole number, so larger reals
        // are refused. NaN fails too, as it differs from its own floor.
        double real = 0;
        if (!ParseWhole(data->text, real) || real != std::floor(real) || std::abs(real) > 0x1p53)
            Expected("a whole number");
        value = static_cast<long long>(real);
    }
    if (value < min || value > max)
        Expected(fmt::format("a whole number from {} to {}", min, max));
    return value;
}

const std::vector<Node>& Node::Items() const {
    // Gives null nodes, which have no data, something to return a reference to.
    static const std::vector<Node> none;
    if (!IsList() && !IsNull())
        Expected("a list");
    return data ? data->items : none;
}

const std::vector<Node::Entry>& Node::Entries() const {
    static const std::vector<Entry> none;
    if (!IsMap() && !IsNull())
        Expected("keys with values");
    return data ? data->entries : none;
}

const Node* Node::Find(std::string_view key) const {
    // Of duplicate keys the first one counts. The pointer returned leads into the shared data and
    // lasts as long as some node holds that data.
    for (const Entry& entry : Entries())
        if (entry.Name() == key)
            return &entry.value;
    return nullptr;
}

Node Node::operator[](std::string_view key) const {
    const Node* value = Find(key);
    // The null node gets the place of this map, so that a later complaint about the missing value
    // can still name a line.
    return value ? *value : Node().At(*this);
}

void Node::AllowOnly(const std::vector<std::string_view>& keys) const {
    for (const Entry& entry : Entries())
        if (std::ranges::find(keys, entry.Name()) == keys.end())
            entry.key.Fail(fmt::format("unknown key \"{}\", expected {}{}", entry.Name(),
                                       keys.empty() ? "none" : "one of: ", fmt::join(keys, ", ")));
}

std::string Node::Where() const {
    return file ? fmt::format("{}:{}", *file, line) : "";
}

Node Node::At(const Node& place) const {
    return At(place.file, place.line);
}

Node Node::At(std::shared_ptr<const std::string> file, int line) const {
    // Copies the handle and not the data. Items and entries inside keep their own places.
    Node moved = *this;
    moved.file = std::move(file);
    moved.line = line;
    return moved;
}

void Node::Fail(std::string_view message) const {
    throw DataError(file ? fmt::format("{}: {}", Where(), message) : std::string(message));
}

void Node::Expected(std::string_view what) const {
    constexpr std::size_t longestQuote = 80;
    const std::string found = IsNull()   ? "nothing"
                              : IsList() ? fmt::format("a list of {}", data->items.size())
                              : IsMap()  ? "keys with values"
                                         : fmt::format("\"{}\"", data->text.substr(0, longestQuote));
    Fail(fmt::format("expected {}, found {}", what, found));
}

} // namespace topsix
