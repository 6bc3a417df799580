/*
 * Converts between JSON text and nodes. Reading feeds the parser's events into a `NodeStack`,
 * which nests them into a tree; writing walks the tree and appends to one string. A node that is
 * plain but no valid JSON literal is written as a string.
 */
#include "engine/assets/NodeStack.h"

#include <nlohmann/json.hpp>

namespace topsix {
namespace {

using Json = nlohmann::json;

// Returning true tells the parser to go on. Errors leave by exception.
class JsonBuilder : public nlohmann::json_sax<Json> {
public:
    NodeStack stack;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(Node::Plain(value ? "true" : "false")); }
    bool number_integer(number_integer_t value) override { return Add(Node::Plain(std::to_string(value))); }
    bool number_unsigned(number_unsigned_t value) override { return Add(Node::Plain(std::to_string(value))); }
    // Keeps the number as it was written, so `1.10` does not lose its last digit by a detour
    // through a double.
    bool number_float(number_float_t, const string_t& text) override { return Add(Node::Plain(text)); }
    bool string(string_t& text) override { return Add(Node::Quoted(std::move(text))); }
    // A key is added like a value; `NodeStack::Close` pairs them up by their alternating order.
    bool key(string_t& text) override { return string(text); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Node::Map({})); }
    bool start_array(std::size_t) override { return Open(Node::List({})); }
    bool end_object() override { return end_array(); }
    bool end_array() override {
        stack.Close();
        return true;
    }
    // The exception passes out through `sax_parse`, so `ParseJson` has no result to test.
    bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
        throw DataError("the text is no JSON from byte " + std::to_string(position));
    }

private:
    bool Add(Node node) {
        stack.Add(std::move(node));
        return true;
    }
    bool Open(Node empty) {
        stack.Open(std::move(empty));
        return true;
    }
};

std::string Quote(const std::string& text) {
    // Invalid UTF-8 is replaced; the default handler would throw.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool IsJsonLiteral(const Node& plain) {
    // YAML words are plain as well and need quotation marks in JSON. `IsNumber` alone would let
    // `+5`, `.5` and `inf` through, which JSON does not know; `accept` alone would let `null`
    // through.
    return plain.Text() == "true" || plain.Text() == "false" || (plain.IsNumber() && Json::accept(plain.Text()));
}

void Write(const Node& node, std::string& json) {
    const char* separator = "";
    switch (node.GetKind()) {
    case Node::Kind::Null: json += "null"; break;
    case Node::Kind::Plain: json += IsJsonLiteral(node) ? node.Text() : Quote(node.Text()); break;
    case Node::Kind::Quoted: json += Quote(node.Text()); break;
    case Node::Kind::List:
        json += '[';
        for (const Node& item : node.Items()) {
            // Yields an empty text for the first item and a comma from then on, so none trails at
            // the end.
            json += std::exchange(separator, ",");
            Write(item, json);
        }
        json += ']';
        break;
    case Node::Kind::Map:
        json += '{';
        for (const Node::Entry& entry : node.Entries()) {
            json += std::exchange(separator, ",") + Quote(entry.Name()) + ':';
            Write(entry.value, json);
        }
        json += '}';
        break;
    }
}

} // namespace

Node Node::ParseJson(std::string_view text) {
    JsonBuilder builder;
    Json::sax_parse(text, &builder);
    return builder.stack.Root();
}

std::string Node::ToJson() const {
    std::string json;
    Write(*this, json);
    return json;
}

} // namespace topsix
