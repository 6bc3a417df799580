#pragma once

#include "engine/assets/Node.h"

#include <typeinfo>

namespace topsix {

class CallbackList;
class Object;

/// A class that a reference must lead to.
struct WantedType {
    const std::type_info& id;
    bool (*matches)(const Object& object);

    template <class T>
    static WantedType Of() {
        return {typeid(T), [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
    }
};

/// The rules under which nodes become values.
///
/// Authored data is read strictly: an unknown key is an error, enumerations go by name and `Check` runs. Saved data
/// may come from another version: unknown keys are skipped and enumerations are numbers.
class Reader {
public:
    enum class Source { Authored, Saved };

    explicit Reader(Source source = Source::Authored) : source(source) {}
    virtual ~Reader() = default;

    bool IsSaved() const { return source == Source::Saved; }

    /// These two need a scene around them, and fail without one.
    virtual Object& FindReference(const Node& path, const WantedType& wanted);
    /// `argumentType` is that of the callback's first argument, or null.
    virtual void BindMethod(CallbackList& callback, const Node& text, const std::type_info* argumentType);

private:
    Source source;
};

} // namespace topsix
