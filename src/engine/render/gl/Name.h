#pragma once

#include <utility>

/// Thin owners of OpenGL objects. They must be made and ended while their context is current, so they are kept in
/// the `Renderer`, never in a component or an asset.
namespace topsix::gl {

/// The number of an OpenGL object, and the duty to delete it.
class Name {
public:
    using Create = void (*)(int count, unsigned* names);
    using Delete = void (*)(int count, const unsigned* names);

    Name() = default;
    Name(unsigned id, Delete remove) : id(id), remove(remove) {}
    Name(Create create, Delete remove) : remove(remove) { create(1, &id); }
    Name(Name&& other) noexcept : id(std::exchange(other.id, 0)), remove(other.remove) {}
    Name& operator=(Name other) noexcept {
        std::swap(id, other.id);
        std::swap(remove, other.remove);
        return *this;
    }
    ~Name() {
        if (id)
            remove(1, &id);
    }

    operator unsigned() const { return id; }

private:
    unsigned id = 0;
    Delete remove = nullptr;
};

} // namespace topsix::gl
