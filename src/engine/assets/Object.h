#pragma once

#include "engine/assets/Reflect.h"
#include "engine/core/Handle.h"

namespace topsix {

struct Type;

/// The base of the things that assets refer to: scene objects, components and data assets.
class Object : public Tracked {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The fields and methods of this object's own class. Throws when that is not in the list of types.
    const Type& GetType() const;

    REFLECT(Object, void)
};

} // namespace topsix
