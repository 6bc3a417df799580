/*
 * Turns YAML text into a Node tree. The parser sends its events to a builder, which opens a
 * container on the stack where a list or map starts, adds scalars, and closes the container at its
 * end event; the root of the stack is the result. Each node is stamped with file and line on the
 * way in.
 */
#include "engine/assets/NodeStack.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <sstream>

namespace topsix {

class YamlBuilder : public YAML::EventHandler {
public:
    explicit YamlBuilder(const std::string& file) : file(std::make_shared<const std::string>(file)) {}

    NodeStack stack;

private:
    using Mark = YAML::Mark;
    using Anchor = YAML::anchor_t;

    Node Placed(const Node& node, const Mark& mark) const { return node.At(file, mark.line + 1); }

    void OnDocumentStart(const Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const Mark& mark, Anchor) override { stack.Add(Placed({}, mark)); }
    void OnAlias(const Mark& mark, Anchor) override {
        Placed({}, mark).Fail("write `let` and `$name` in place of an alias");
    }
    void OnScalar(const Mark& mark, const std::string& tag, Anchor, const std::string& text) override {
        // The parser gives the tag "?" to a scalar without quotes or a tag of its own. The rest
        // become quoted nodes, so "12" in quotes stays apart from a plain 12.
        stack.Add(Placed(tag == "?" ? Node::Plain(text) : Node::Quoted(text), mark));
    }
    void OnSequenceStart(const Mark& mark, const std::string&, Anchor, YAML::EmitterStyle::value) override {
        stack.Open(Placed(Node::List({}), mark));
    }
    void OnSequenceEnd() override { stack.Close(); }
    void OnMapStart(const Mark& mark, const std::string&, Anchor, YAML::EmitterStyle::value) override {
        stack.Open(Placed(Node::Map({}), mark));
    }
    void OnMapEnd() override {
        const Node map = stack.Close();
        // Find leads to a single entry for a name, so an entry that is not the one found has a
        // twin in the same map.
        for (const Node::Entry& entry : map.Entries())
            if (map.Find(entry.Name()) != &entry.value)
                entry.key.Fail(fmt::format("the key \"{}\" is written twice", entry.Name()));
    }

    std::shared_ptr<const std::string> file;
};

Node Node::ParseYaml(const std::string& text, const std::string& file) {
    YamlBuilder builder(file);
    try {
        std::istringstream stream(text);
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
    return builder.stack.Root();
}

} // namespace topsix
