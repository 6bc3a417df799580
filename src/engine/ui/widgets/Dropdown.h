#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/widgets/Toggle.h"

#include <string>
#include <vector>

namespace topsix {

class Label;

/// Shows one of several options, and on a click a list of them all above the rest of the UI. Choosing one or
/// tapping elsewhere closes the list.
class Dropdown final : public Selectable {
public:
    /// Raised with the new index, for a change only.
    Callback<int> onValueChanged;
    /// Gets the chosen option's text. May be empty.
    Handle<Label> caption;

    const std::vector<std::string>& Options() const { return options; }
    /// Closes the list and goes to the first option, without notice.
    void SetOptions(std::vector<std::string> texts);

    int Value() const { return value; }
    /// An index beyond the options counts as the nearest one.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return openList; }
    void Open();
    void Close();

    void Check(const Checker& check) const;

private:
    void OnCreate() override { SetValueWithoutNotify(value); }
    void OnDisable() override { Close(); }
    void OnClicked() override { Open(); }

    void CreateBackdrop(SceneObject& screen);
    Toggle& CreateItem(int index, SceneObject& parent);

    std::vector<std::string> options;
    int value = 0;
    /// Copied under this object on opening. The items go into the content of its scroll view, or else right under it.
    Template<RectTransform> list;
    /// Copied for each option on opening. Its first label gets the text.
    Template<Toggle> item;

    Handle<SceneObject> openList;
    Handle<SceneObject> backdrop;

    REFLECT(Dropdown, Selectable, FIELDS(options, value, caption, list, item, onValueChanged))
};

} // namespace topsix
