#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace topsix {

/// Data that is not what it should be. The text starts with file and line where those are known.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A piece of YAML or JSON that knows where it was written. It never changes, and is cheap to copy.
class Node {
public:
    /// `Plain` is a scalar without quotation marks: a number, true, false, or in YAML any word.
    enum class Kind { Null, Plain, Quoted, List, Map };
    struct Entry;

    Node() = default;
    static Node Plain(std::string text);
    static Node Quoted(std::string text);
    static Node List(std::vector<Node> items);
    static Node Map(std::vector<Entry> entries);

    /// These throw `DataError`.
    static Node ParseYaml(const std::string& text, const std::string& file);
    static Node ParseJson(std::string_view text);
    /// Compact, with the keys in their order.
    std::string ToJson() const;

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsScalar() const { return GetKind() == Kind::Plain || GetKind() == Kind::Quoted; }
    bool IsNumber() const;
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }

    /// Each of these fails on a node of another kind. A null node is an empty list and an empty map.
    const std::string& Text() const;
    bool AsBool() const;
    double AsNumber() const;
    float AsFloat() const;
    long long AsInteger(long long min, long long max) const;
    const std::vector<Node>& Items() const;
    const std::vector<Entry>& Entries() const;
    /// Null when the key is missing.
    const Node* Find(std::string_view key) const;
    /// A null node when the key is missing.
    Node operator[](std::string_view key) const;
    /// Fails on the first key that is not one of these.
    void AllowOnly(const std::vector<std::string_view>& keys) const;

    /// "file:line", or empty.
    std::string Where() const;
    /// This node as though it were written where the other is.
    Node At(const Node& place) const;
    [[noreturn]] void Fail(std::string_view message) const;
    /// Fails with "expected <what>, found <this>".
    [[noreturn]] void Expected(std::string_view what) const;

private:
    friend class YamlBuilder;
    struct Data;
    explicit Node(Data data);
    Node At(std::shared_ptr<const std::string> file, int line) const;

    std::shared_ptr<const Data> data;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

struct Node::Entry {
    Entry(Node key, Node value) : key(std::move(key)), value(std::move(value)) {}
    Entry(std::string key, Node value) : key(Plain(std::move(key))), value(std::move(value)) {}

    const std::string& Name() const { return key.Text(); }

    Node key;
    Node value;
};

} // namespace topsix
