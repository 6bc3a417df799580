#pragma once

#include "engine/assets/Describe.h"

namespace topsix {

/// A record's fields as compact JSON, in their declared order.
template <Reflectable T>
std::string ToJson(const T& record) {
    return WriteValue(record).ToJson();
}

/// Sets the fields that the text names. On a `DataError` the record is wholly unchanged.
template <Reflectable T>
void FromJson(std::string_view json, T& record) {
    const Node node = Node::ParseJson(json);
    if (!node.IsMap())
        node.Expected("an object");
    Reader reader(Reader::Source::Saved);
    T trial{};
    ReadValue(trial, node, reader);
    ReadValue(record, node, reader);
}

} // namespace topsix
