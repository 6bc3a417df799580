/*
 * Works out the `$` expressions in a scalar. Substitute goes from one dollar sign to the next and
 * hands the rest of the text to TakeAfterDollar, which tells apart `$(...)`, `$$`, `${name}` and
 * `$name`. What each step consumes is cut off the front of the shared view, so the caller carries
 * on right behind it.
 */
#include "engine/assets/Parameters.h"

#include "engine/assets/Arithmetic.h"

#include <fmt/core.h>

#include <algorithm>

namespace topsix {
namespace {

std::string_view TakeName(std::string_view& text) {
    const auto end = std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    const std::string_view name(text.begin(), end);
    text.remove_prefix(name.size());
    return name;
}

} // namespace

const Node* Parameters::Find(std::string_view name) const {
    // Searched from the back, so a name that is set again hides its earlier value, and a name set
    // here hides the same one further out.
    for (auto value = values.rbegin(); value != values.rend(); ++value)
        if (value->first == name)
            return &value->second;
    return outer ? outer->Find(name) : nullptr;
}

Node Parameters::Take(std::string_view& text, const Node& place) const {
    const std::string_view name = TakeName(text);
    const Node* found = Find(name);
    if (!found)
        place.Fail(fmt::format(
            "\"{}\" is no parameter here; declare it under `params` or `let`, or write $$ for a dollar sign", name));
    Node value = *found;
    // A point counts as a step only while the value is a map or list. With a scalar "hat",
    // `$name.png` therefore becomes "hat.png".
    while (text.starts_with('.') && (value.IsMap() || value.IsList())) {
        text.remove_prefix(1);
        const Node step = Node::Plain(std::string(TakeName(text))).At(place);
        value =
            value.IsMap() ? value[step.Text()] : Node(value.Items()[step.AsInteger(0, std::ssize(value.Items()) - 1)]);
    }
    return value;
}

Node Parameters::TakeAfterDollar(std::string_view& text, const Node& place) const {
    // Adding 0.0 turns a negative zero into plain 0, which would otherwise be written as "-0".
    if (text.starts_with('('))
        return Node::Plain(fmt::format("{:.9g}", TakeArithmetic(text, *this, place) + 0.0)).At(place);
    if (text.starts_with('$')) {
        text.remove_prefix(1);
        return Node::Quoted("$").At(place);
    }
    if (!text.starts_with('{'))
        return Take(text, place);
    text.remove_prefix(1);
    const Node value = Take(text, place);
    if (!text.starts_with('}'))
        place.Expected("} after the parameter's name");
    text.remove_prefix(1);
    return value;
}

Node Parameters::Substitute(const Node& scalar) const {
    std::string_view rest = scalar.Text();
    // With no names in reach only `$(` starts any work, so a text such as "$5" is returned
    // unchanged.
    if (rest.find('$') == rest.npos || (IsEmpty() && rest.find("$(") == rest.npos))
        return scalar;
    std::string text;
    for (std::size_t dollar; (dollar = rest.find('$')) != rest.npos;) {
        text += rest.substr(0, dollar);
        rest.remove_prefix(dollar + 1);
        const Node value = TakeAfterDollar(rest, scalar);
        // With no text before or behind it, the value keeps its kind: `$size` can yield a list,
        // while "a$size" makes text.
        if (text.empty() && rest.empty())
            return value;
        text += value.IsNull() ? "" : value.At(scalar).Text();
    }
    return Node::Quoted(text.append(rest)).At(scalar);
}

} // namespace topsix
