/*
 * Turns records into JSON and back through their `Type`, parsing the text once for all instances.
 */
#include "framework/core/saves/RecordJson.h"

#include "engine/assets/Reader.h"

namespace topsix {

std::string WriteRecord(const Type& type, const void* instance) {
    return type.Write(instance).ToJson();
}

void ReadRecord(std::string_view json, const Type& type, std::initializer_list<void*> instances) {
    const Node node = Node::ParseJson(json);
    // Comes before the loop, so that text holding no object changes no instance.
    if (!node.IsMap())
        node.Expected("an object");
    Reader reader(Reader::Source::Saved);
    for (void* instance : instances)
        type.Read(instance, node, reader);
}

} // namespace topsix
