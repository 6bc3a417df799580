/*
 * Runs a state machine whose handlers are looked up once by name, such as `Intro_Start`, and
 * cached under the enumerator's value. `SwitchTo` ends the old state and enters the new one, while
 * the ticks run whichever handlers `stateMethods` holds.
 */
#include "framework/core/states/StateMachineLite.h"

#include "engine/assets/Type.h"
#include "engine/core/Time.h"

#include <fmt/core.h>

namespace topsix {

void StateMachineLiteBase::ConfigureAndCacheState(int value, std::string_view name) {
    const auto handler = [&](std::string_view suffix) { return GetDelegateForMethod(name, suffix); };
    stateCache[value] = {handler("_Start"), handler("_Update"), handler("_FixedUpdate"), handler("_LateUpdate"),
                         handler("_End")};
}

const Method* StateMachineLiteBase::GetDelegateForMethod(std::string_view stateName, std::string_view suffix) const {
    const Type& type = objectTarget->GetType();
    const Method* method = type.FindMethod(std::string(stateName).append(suffix));
    if (method && method->argumentType)
        throw std::logic_error(fmt::format("the state handler {}.{} must take no argument", type.name, method->name));
    return method;
}

void StateMachineLiteBase::Begin(int initialState) {
    // Started before `Enter`, so that a `Destroy` called from the first `_Start` does stop the
    // ticks.
    ticks.Start([this] { Update(); }, [this] { Run(stateMethods.fixedUpdateState); },
                [this] { Run(stateMethods.lateUpdateState); });
    state = initialState;
    Enter();
}

void StateMachineLiteBase::SwitchTo(int next) {
    if (next == state)
        return;
    previousState = std::exchange(state, next);
    const unsigned thisSwitch = ++switchCount;
    // The handlers are cleared before `_End` runs, so a switch made inside it cannot run `_End`
    // again. Such a switch raises the count, say from 1 to 2, and the outer call then enters
    // nothing. `Run` is tested first because the count is gone if the machine was destroyed.
    if (Run(std::exchange(stateMethods, {}).endState) && switchCount == thisSwitch)
        Enter();
}

void StateMachineLiteBase::Enter() {
    elapsedTimeInState = 0;
    // A value without an enumerator gets an entry of null handlers here, which `Run` skips.
    stateMethods = stateCache[state];
    Run(stateMethods.startState);
}

bool StateMachineLiteBase::Run(const Method* handler) {
    const Lifetime lifetime(this);
    if (handler && objectTarget)
        handler->call(*objectTarget, nullptr);
    return lifetime.IsAlive();
}

void StateMachineLiteBase::Update() {
    elapsedTimeInState += Time::Delta();
    Run(stateMethods.updateState);
}

} // namespace topsix
