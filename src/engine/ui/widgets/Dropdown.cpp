#include "engine/ui/widgets/Dropdown.h"

#include "engine/assets/Checker.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Label.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"

#include <algorithm>

namespace topsix {
namespace {

/// Above every screen, and below what blocks all input.
constexpr int listSortingOrder = 30'000;

void ShrinkToItems(RectTransform& list, const RectTransform& content) {
    const float unused = content.ParentRect()->Size().y - content.Size().y;
    if (unused > 0)
        list.SetHeight(list.Size().y - unused);
}

void MoveInto(const RectTransform& list, const RectTransform& screen) {
    const Rect box = list.WorldRect(), room = screen.WorldRect();
    const Vec2 corner = glm::max(glm::min(box.min, room.Max() - box.size), room.min);
    list.GetObject()->SetPosition(list.GetObject()->Position() + Vec3(corner - box.min, 0));
}

} // namespace

void Dropdown::SetOptions(std::vector<std::string> texts) {
    Close();
    options = std::move(texts);
    SetValueWithoutNotify(0);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    if (value != before)
        onValueChanged.Invoke(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    if (caption)
        caption->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::Open() {
    const Canvas* canvas = Canvas::Of(*GetObject());
    if (IsOpen() || !IsRunning() || !canvas || options.empty())
        return;
    SceneObject& screen = *canvas->Root().GetObject();
    RectTransform& listRect = *list.Instantiate(GetObject());
    openList = listRect.GetObject();
    openList->AddComponent<Canvas>()->sortingOrder = listSortingOrder;
    CreateBackdrop(screen);

    ScrollView* scrollView = openList->GetComponentInChildren<ScrollView>();
    SceneObject& parent = scrollView ? *scrollView->content->GetObject() : *openList;
    std::vector<Toggle*> items;
    for (int i = 0; i < std::ssize(options); ++i)
        items.push_back(&CreateItem(i, parent));

    Layout::Flush();
    if (scrollView) {
        ShrinkToItems(listRect, *scrollView->content);
        scrollView->CenterOn(*items[value]->GetRect());
    }
    MoveInto(listRect, *screen.GetRect());
}

void Dropdown::Close() {
    for (Handle<SceneObject>* part : {&openList, &backdrop})
        if (SceneObject* object = std::exchange(*part, nullptr))
            object->Destroy();
}

void Dropdown::Check(const Checker& check) const {
    check.Required(list);
    check.Required(item);
}

void Dropdown::CreateBackdrop(SceneObject& screen) {
    backdrop = SceneObject::Create("Backdrop", &screen);
    backdrop->AddComponent<RectTransform>()->Set(Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
    backdrop->AddComponent<Canvas>()->sortingOrder = listSortingOrder - 1;
    backdrop->AddComponent<Graphic>();
    backdrop->AddComponent<Button>()->onClick.Add({this, &Dropdown::Close});
}

Toggle& Dropdown::CreateItem(int index, SceneObject& parent) {
    Toggle& toggle = *item.Instantiate(&parent);
    toggle.GetObject()->name = options[index];
    if (Label* label = toggle.GetObject()->GetComponentInChildren<Label>())
        label->SetText(options[index]);
    toggle.SetOnWithoutNotify(index == value);
    toggle.onValueChanged.Add({this, [this, index](bool) {
                                   Close();
                                   SetValue(index);
                               }});
    return toggle;
}

} // namespace topsix
