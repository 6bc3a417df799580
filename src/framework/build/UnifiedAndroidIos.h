#pragma once

#include "engine/assets/Node.h"
#include "engine/assets/Reflect.h"

namespace topsix {

/// A value that both phone platforms share, or that each has for itself. In an asset: the shared value alone, or
/// `{unified: false, androidValue: ..., iosValue: ...}`.
template <class T>
class UnifiedAndroidIos {
public:
    UnifiedAndroidIos() = default;
    explicit UnifiedAndroidIos(const T& value) : UnifiedAndroidIos(true, value, value) {}
    UnifiedAndroidIos(const T& androidValue, const T& iosValue) : UnifiedAndroidIos(false, androidValue, iosValue) {}
    UnifiedAndroidIos(bool unified, const T& androidValue, const T& iosValue)
        : unified(unified), unifiedValue(androidValue), androidValue(androidValue), iosValue(iosValue) {}

    bool Unified() const { return unified; }
    const T& ValueAndroid() const { return unified ? unifiedValue : androidValue; }
    const T& ValueIos() const { return unified ? unifiedValue : iosValue; }
    /// That of the running game. The desktop counts as Android.
    const T& Value() const { return ValueAndroid(); }

    bool ReadShorthand(const Node& node, Reader& reader) {
        if (node.IsMap())
            return false;
        T value{};
        ReadValue(value, node, reader);
        *this = UnifiedAndroidIos(value);
        return true;
    }

private:
    bool unified = true;
    T unifiedValue{};
    T androidValue{};
    T iosValue{};

    REFLECT(UnifiedAndroidIos, void, FIELDS(unified, unifiedValue, androidValue, iosValue))
};

} // namespace topsix
