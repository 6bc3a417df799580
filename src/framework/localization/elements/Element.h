#pragma once

#include "engine/assets/Codec.h"

namespace topsix::Elements {

/// Something that has a value in each locale. A field that holds one takes its name: "ui.continue" is the key
/// `continue` in the file `ui.yaml` of each locale's folder.
class Element : public Asset {
public:
    const std::string& Name() const { return AssetName(); }

protected:
    static int LocaleCount();
    /// That of the default locale before one is set.
    static int CurrentIndex();
    /// Throws unless the default locale has it.
    static void RequireAuthored(const std::string& name);
    /// Where the locale lacks it, that is logged and the default locale's value stands in.
    Node Authored(int localeIndex) const;
};

/// The base of the kind `Self`, whose values are `T`. A locale's value is read when it is first wanted.
template <class Self, class T>
class ElementOf : public Element {
public:
    /// A negative index stands for the current locale.
    const T& Get(int localeIndex) const {
        const int index = localeIndex < 0 ? CurrentIndex() : localeIndex;
        if (const auto known = values.find(index); known != values.end())
            return known->second;
        return values[index] = read(Authored(index));
    }
    const T& GetCurrent() const { return Get(-1); }

    static Ref<Self> LoadFile(const std::string& name) {
        RequireAuthored(name);
        const auto element = std::make_shared<Self>();
        element->read = [](const Node& node) {
            T value{};
            Reader reader;
            ReadValue(value, node, reader);
            return value;
        };
        return element;
    }

private:
    /// Set at load, so that `Get` needs nothing of `T` but its size.
    T (*read)(const Node& node) = nullptr;
    mutable std::map<int, T> values;
};

} // namespace topsix::Elements
