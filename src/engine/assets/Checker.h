#pragma once

#include "engine/assets/Node.h"

namespace topsix {

struct Type;

/// Handed to a type's `Check`, to refuse authored values by file and line:
///
///     void Check(const Checker& check) const { check.Between(alpha, 0, 1); }
///
/// `field` is the member itself; its address tells which line is at fault.
class Checker {
public:
    Checker(const Type& type, const void* instance, const Node& node) : type(type), instance(instance), node(node) {}

    template <class T>
    void That(bool holds, const T& field, std::string_view expected) const {
        if (!holds)
            Fail(&field, expected);
    }
    template <class T>
    void Between(const T& field, double min, double max) const {
        if (!(field >= min && field <= max))
            FailRange(&field, min, max);
    }
    template <class T>
    void Positive(const T& field) const {
        That(field > 0, field, "a number above 0");
    }
    template <class T>
    void NotNegative(const T& field) const {
        That(field >= 0, field, "0 or more");
    }
    template <class T>
    void NotEmpty(const T& field) const {
        That(!field.empty(), field, "at least one entry");
    }
    template <class T>
    void Required(const T& field) const {
        That(static_cast<bool>(field), field, "a value");
    }

    /// What was written for the field, or the whole record's node when nothing was.
    Node NodeOf(const void* field) const;

private:
    std::string_view NameOf(const void* field) const;
    [[noreturn]] void Fail(const void* field, std::string_view expected) const;
    [[noreturn]] void FailRange(const void* field, double min, double max) const;

    const Type& type;
    const void* instance;
    const Node& node;
};

} // namespace topsix
