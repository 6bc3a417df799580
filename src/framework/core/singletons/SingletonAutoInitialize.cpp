/*
 * Makes an object and moves it to the kept scene before `CreateInstance` adds the component.
 */
#include "framework/core/singletons/SingletonAutoInitialize.h"

#include "engine/assets/Type.h"
#include "engine/scene/Scene.h"

namespace topsix {

SceneObject& CreateKeptObject(const std::type_info& type) {
    SceneObject& object = *SceneObject::Create(Types::NameOf(type));
    Scenes::Kept().Adopt(object);
    return object;
}

} // namespace topsix
