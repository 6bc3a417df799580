#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "framework/ui/screens/Body.h"
#include "framework/ui/transitions/Transition.h"
#include "platform/Log.h"

#include <map>

namespace topsix {

/// The part of `Ui` that does not depend on the class.
///
/// `Show` acts on a `Hidden` screen only, and `Hide` on a `Shown` one. In any other state they change nothing, but
/// still run their hooks and callback at once, so whoever waits for the callback always goes on: also when the screen
/// is destroyed during its transition.
class UiBase : public Component {
public:
    /// `Show` and `Hide` last while the transition runs.
    enum class States { NotInit, Hidden, Hide, Shown, Show };

    /// Each is raised right after the hook of the same name.
    Callback<> onShowStartEvent, onShowEndEvent, onHideStartEvent, onHideEndEvent;

    States State() const { return state; }
    bool IsDisplayed() const { return state > States::Hidden; }
    bool IsShownOrAlmost() const { return state == States::Shown || state == States::Show; }
    bool IsHiddenOrAlmost() const { return state == States::Hidden || state == States::Hide; }
    Handle<Body> GetBody() const { return body; }

    /// Called by the root, when the screen's creation hook has usually not run yet. An override calls it first.
    virtual void Initialize();
    /// Without a transition it takes its own, else the root's, else none. `autoBlock` holds input back meanwhile.
    virtual void Show(Callback<> callback = {}, bool closeShownUI = false, Ref<TransitionBase> transition = {},
                      bool autoBlock = true);
    virtual void Hide(Callback<> callback = {}, Ref<TransitionBase> transition = {}, bool autoBlock = true);

protected:
    /// The callback of `Show` or `Hide` runs just before the end hook.
    virtual void OnShowStart() {}
    virtual void OnShowEnd() {}
    virtual void OnHideStart() {}
    virtual void OnHideEnd() {}

    /// An override calls it first.
    void OnDestroy() override;

    /// Whether it may become the `Instance` of its class.
    bool mainInstance = true;

private:
    void HoldInput();
    void FreeInput();
    Ref<TransitionBase> Choose(Ref<TransitionBase> wanted) const;
    void AnnounceShowStart();
    void AnnounceShowEnd(const Callback<>& callback);
    void AnnounceHideStart();
    void AnnounceHideEnd(const Callback<>& callback);

    States state = States::NotInit;
    /// While its transition runs with `autoBlock`.
    bool holdsInput = false;
    /// The callback of the transition that runs, called at once if the screen is destroyed before it ends.
    Callback<> pending;
    Ref<TransitionBase> transition;
    bool showAtInit = false;
    /// The first one below, unless given.
    Handle<Body> body;

    REFLECT(UiBase, Component,
            FIELDS(transition, showAtInit, body, onShowStartEvent, onShowEndEvent, onHideStartEvent, onHideEndEvent,
                   mainInstance))
};

/// A screen, popup or overlay: `class MenuHome : public Ui<MenuHome>`, reached as `MenuHome::Instance()`. It stands
/// below the `VorlaUi`, which initializes it.
template <class T>
class Ui : public UiBase {
public:
    using Table = std::map<std::string, Handle<T>, std::less<>>;

    /// Empty until a screen of the class has been initialized.
    static Handle<T> Instance() { return PerRun<Registry>().instance; }
    /// By the names of their objects.
    static const Table& Instances() { return PerRun<Registry>().instances; }
    static Handle<T> InstanceByName(std::string_view name) {
        const auto found = Instances().find(name);
        return found == Instances().end() ? Handle<T>() : found->second;
    }

    void Initialize() override {
        UiBase::Initialize();
        Registry& registry = PerRun<Registry>();
        if (!registry.instance && mainInstance)
            registry.instance = static_cast<T*>(this);
        if (Handle<T>& entry = registry.instances[GetObject()->name])
            Log::Error("Two UI have the same name!");
        else
            entry = static_cast<T*>(this);
    }

private:
    struct Registry {
        Handle<T> instance;
        Table instances;
    };
};

} // namespace topsix
