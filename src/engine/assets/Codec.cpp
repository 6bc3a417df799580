/*
 * Holds the parts of the codecs that need no template. Values come from two sources, and
 * `Reader::IsSaved` tells them apart: authored assets allow several short forms, while saved data
 * is read strictly in the form that the `Write` functions give. There, quotation marks separate
 * texts from numbers, enums are integers and vectors are maps by letter.
 */
#include "engine/assets/Codec.h"

#include "engine/assets/Palette.h"

#include <fmt/format.h>

#include <cmath>

namespace topsix {
namespace {

// Keeps a point or an exponent in the text, so that a whole number still looks like a real one: 2
// becomes `2.0`. NaN becomes 0, and infinity the largest finite value of its sign.
template <class T>
Node WriteReal(T value) {
    // JSON has neither infinity nor NaN.
    constexpr T largest = std::numeric_limits<T>::max();
    std::string text = fmt::format("{}", std::isnan(value) ? T(0) : Clamp(value, -largest, largest));
    if (text.find_first_of(".e") == text.npos)
        text += ".0";
    return Node::Plain(std::move(text));
}

// Reads keys in order of time, then works out the slopes that were left out.
std::vector<Curve::Key> ReadKeys(const Node& list) {
    std::vector<Curve::Key> keys;
    for (const Node& item : list.Items()) {
        if (!item.IsList() || item.Items().size() < 2 || item.Items().size() > 4)
            item.Expected("[time, value] with up to two slopes");
        const std::vector<Node>& numbers = item.Items();
        Curve::Key key{numbers[0].AsFloat(), numbers[1].AsFloat()};
        // Times must rise strictly, which also keeps the division for the slopes below from being
        // by 0.
        if (!keys.empty() && key.time <= keys.back().time)
            numbers[0].Expected("a time after the previous key's");
        // With three numbers `back()` is `numbers[2]` again, so the one slope serves both sides.
        if (numbers.size() > 2)
            key = {key.time, key.value, numbers[2].AsFloat(), numbers.back().AsFloat()};
        keys.push_back(key);
    }
    // A key with only time and value gets the slope of the straight line to each neighbour. From
    // `[0, 0]` to `[2, 4]` that is 4 / 2 = 2, going out of the first and into the second. Keys
    // with slopes of their own are left alone.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const float slope = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        if (list.Items()[i - 1].Items().size() == 2)
            keys[i - 1].slopeOut = slope;
        if (list.Items()[i].Items().size() == 2)
            keys[i].slopeIn = slope;
    }
    return keys;
}

} // namespace

namespace codecs {

const Node& Unquoted(const Node& node, const Reader& reader) {
    // An asset may need the quotation marks around arithmetic.
    if (reader.IsSaved() && node.GetKind() == Node::Kind::Quoted)
        node.Expected("no text");
    return node;
}

Node WriteNumber(float value) {
    return WriteReal(value);
}

Node WriteNumber(double value) {
    return WriteReal(value);
}

// An authored list is combined with a bitwise or: names worth 1 and 4 give 5, and an empty list
// gives 0. Saved data holds the number itself, so a combination without a name can be read back.
long long ReadEnum(const Node& node, const Reader& reader, std::span<const Enumerator> enumerators) {
    if (reader.IsSaved())
        return Unquoted(node, reader).AsInteger(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (node.IsList()) {
        long long flags = 0;
        for (const Node& item : node.Items())
            flags |= ReadEnum(item, reader, enumerators);
        return flags;
    }
    // Gathered during the search, to be listed in the error when no name matches.
    std::vector<std::string_view> names;
    for (const Enumerator& enumerator : enumerators) {
        if (node.IsScalar() && node.Text() == enumerator.name)
            return enumerator.value;
        names.push_back(enumerator.name);
    }
    node.Expected(fmt::format("one of {}", fmt::join(names, ", ")));
}

// `values` must hold the current value on entry, since a map changes only the components it names:
// `{y: 2}` over 1, 1, 1 gives 1, 2, 1. A single number fills all of them, and a list must have
// exactly as many.
void ReadComponents(std::span<float> values, std::string_view letters, const Node& node, const Reader& reader) {
    if (node.IsMap() || reader.IsSaved()) {
        std::vector<std::string_view> keys;
        for (std::size_t i = 0; i < values.size(); ++i)
            if (const Node* value = node.Find(keys.emplace_back(letters.substr(i, 1))))
                values[i] = Unquoted(*value, reader).AsFloat();
        // Only authored data is refused for unknown letters.
        if (!reader.IsSaved())
            node.AllowOnly(keys);
    } else if (node.IsNumber()) {
        std::ranges::fill(values, node.AsFloat());
    } else if (node.IsList() && node.Items().size() == values.size()) {
        std::ranges::transform(node.Items(), values.begin(), &Node::AsFloat);
    } else {
        node.Expected(fmt::format("a list of {} numbers", values.size()));
    }
}

// Written by letter because that is how `ReadComponents` looks up saved values.
Node WriteComponents(std::span<const float> values, std::string_view letters) {
    std::vector<Node::Entry> entries;
    for (std::size_t i = 0; i < values.size(); ++i)
        entries.emplace_back(std::string(1, letters[i]), WriteNumber(values[i]));
    return Node::Map(std::move(entries));
}

void ReadBindings(CallbackList& callback, const Node& node, Reader& reader, const std::type_info* argumentType) {
    callback.Clear();
    // A single text is wrapped in a list, so that both forms take the same way.
    for (const Node& text : node.IsScalar() ? std::vector{node} : node.Items())
        reader.BindMethod(callback, text, argumentType);
}

// A target that was copied along is replaced by its copy; other targets stay shared with the
// original. The list is cleared first, so bindings that the new object already had do not remain.
void CopyBindings(CallbackList& to, const CallbackList& from, const CopyMap& copies) {
    to.Clear();
    for (CallbackList::Binding binding : from.Bindings()) {
        if (const auto copy = copies.find(binding.target); copy != copies.end())
            binding.target = copy->second;
        to.Bind(std::move(binding));
    }
}

// Looks only for the file and does not load it. Fields written in place pass unchecked.
const Node& ExistingAsset(const Node& node) {
    if (node.IsScalar() && !Assets::Exists(node.Text()))
        node.Expected("the path of a file in assets/, without extension");
    return node;
}

} // namespace codecs

void Codec<std::string>::Read(std::string& value, const Node& node, Reader& reader) {
    // `Codec<std::string>::Write` puts texts in quotation marks, so a plain value here belongs to
    // some other type.
    if (reader.IsSaved() && node.GetKind() == Node::Kind::Plain)
        node.Expected("a text");
    value = node.IsNull() ? "" : node.Text();
}

// Goes through `Vec2` to accept the same forms. Comparing the rounded value with the one read
// refuses fractions: 2.5 differs from any whole number.
void Codec<Int2>::Read(Int2& value, const Node& node, Reader& reader) {
    Vec2 real = value;
    ReadValue(real, node, reader);
    value = {RoundToInt(real.x), RoundToInt(real.y)};
    if (Vec2(value) != real)
        node.Expected("whole numbers");
}

Node Codec<Int2>::Write(Int2 value) {
    return Node::Map({{"x", WriteValue(value.x)}, {"y", WriteValue(value.y)}});
}

// A single number is a turn around z, unlike for vectors, where it fills every component. Angles
// start from 0 and not from the current rotation, so `{y: 90}` means 0, 90, 0.
void Codec<Quat>::Read(Quat& value, const Node& node, Reader& reader) {
    Vec3 angles{0};
    if (node.IsNumber())
        angles.z = node.AsFloat();
    else
        ReadValue(angles, node, reader);
    value = Euler(angles);
}

// Starts from the current numbers, so a map such as `{w: 5}` changes the width alone.
void Codec<Rect>::Read(Rect& value, const Node& node, Reader& reader) {
    float numbers[] = {value.min.x, value.min.y, value.size.x, value.size.y};
    codecs::ReadComponents(numbers, "xywh", node, reader);
    value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

void Codec<Color>::Read(Color& value, const Node& node, Reader& reader) {
    if (!reader.IsSaved() && !node.IsList() && !node.IsMap()) {
        const std::optional<Color> color = node.IsNull() ? std::nullopt : ParseColor(node.Text());
        if (!color)
            node.Expected("\"#RRGGBB\" in quotation marks or a name from settings/palette");
        value = *color;
        return;
    }
    float channels[] = {value.r, value.g, value.b, value.a};
    // A list of three leaves out alpha, which then becomes 1. The span is cut to three channels
    // because `ReadComponents` wants the sizes to match. A map without `a` keeps the current
    // alpha.
    const bool opaque = node.IsList() && node.Items().size() == 3;
    codecs::ReadComponents({channels, opaque ? 3u : 4u}, "rgba", node, reader);
    value = {channels[0], channels[1], channels[2], opaque ? 1 : channels[3]};
}

Node Codec<Color>::Write(Color value) {
    return codecs::WriteComponents(std::array{value.r, value.g, value.b, value.a}, "rgba");
}

// Takes a number for a constant curve, a list of keys, or `{smooth: [...]}` with the same kind of
// list.
void Codec<Curve>::Read(Curve& value, const Node& node, Reader&) {
    if (node.IsScalar()) {
        value = Curve::Constant(node.AsFloat());
    } else if (node.IsMap()) {
        node.AllowOnly({"smooth"});
        value = Curve::Smooth(ReadKeys(node["smooth"]));
    } else {
        value = Curve(ReadKeys(node));
    }
}

} // namespace topsix
