/*
 * Darkens the rooms that are not being played, in the way that fadeType selects. SetUpFading
 * prepares the extra cameras or lights, PlayFadingIntro takes layers from the main camera where
 * needed and starts the fade, and TakeDownFading destroys the extras and gives the layers back.
 * All three switch on the same fadeType, so it has to keep its value from set-up to take-down. The
 * room layers are the common ground: a room changes its look by moving to a layer that another
 * camera or light serves.
 */
#include "modes/daily_challenge/DailyChallenge.h"

#include "engine/render/scene/Camera.h"
#include "engine/ui/UiTweens.h"
#include "framework/cameras/VorlaCamera.h"
#include "framework/core/extensions/Objects.h"
#include "framework/rendering/ManagedLight.h"
#include "framework/ui/widgets/RawImageCamera.h"
#include "match/cameras/CameraClone.h"
#include "modes/daily_challenge/FadingTweens.h"
#include "modes/daily_challenge/Room.h"
#include "modes/daily_challenge/screens/MenuDailyChallengeRoomDisplay.h"

namespace topsix {

namespace {

/// How long the waiting rooms take to darken at the end of the intro.
constexpr float introFadeDuration = 1;
/// How much of the waiting rooms the camera fading still shows.
constexpr float disabledAlpha = 0.25f;

/// The layers that the intro took from the main camera, given back exactly at the take-down, so that a run that is
/// left at any moment leaves the camera's counts as it found them.
struct FadingCulling {
    // One entry for each layer taken, repeats included, so that giving the list back undoes
    // exactly as many removals.
    std::vector<int> removed;
};

// Makes a second camera from the main one that draws just the given layers into a picture on the
// display. Returns null when there is no main camera, and the picture is then left as it was.
Utils::CameraClone* CloneMainCamera(LayerMask layers, const Handle<RawImageCamera>& image) {
    const Handle<VorlaCamera> vorla = VorlaCamera::Instance();
    if (!vorla || !vorla->camera)
        return nullptr;
    Utils::CameraClone* clone = Utils::CameraClone::Create(*vorla->camera);
    Camera& camera = *clone->Camera();
    camera.cullingMask = layers;
    // The clear background keeps the picture transparent wherever its layers draw nothing, so what
    // lies under it still shows.
    camera.background = Camera::Background::SolidColor;
    camera.backgroundColor = Color::Clear();
    if (image)
        image->SetCamera(&camera);
    return clone;
}

// The mask is read once, when the clone is made. The fallback reaches no clone, since
// CloneMainCamera makes none without a main camera.
LayerMask MainCameraLayers() {
    const Handle<VorlaCamera> vorla = VorlaCamera::Instance();
    return vorla && vorla->camera ? vorla->camera->cullingMask : LayerMask::All();
}

// The picture lets go of the camera before the camera's object is destroyed, so it is not left
// pointing at a dead one. The handle is emptied at the end, which makes a second call harmless.
void DestroyClone(Handle<Utils::CameraClone>& clone, const Handle<RawImageCamera>& image) {
    if (image)
        image->SetCamera(nullptr);
    if (clone)
        clone->GetObject()->Destroy();
    clone = {};
}

// Layers are recorded only when a main camera was there to lose them, so the record matches what
// was really taken.
void RemoveFromMainCamera(const std::vector<int>& layers) {
    if (const Handle<VorlaCamera> vorla = VorlaCamera::Instance()) {
        vorla->RemoveManagedCullingMask(layers);
        std::vector<int>& removed = PerRun<FadingCulling>().removed;
        removed.insert(removed.end(), layers.begin(), layers.end());
    }
}

// The record is emptied even if the camera has gone, so a second take-down gives nothing back
// twice.
void GiveBackToMainCamera() {
    std::vector<int>& removed = PerRun<FadingCulling>().removed;
    if (const Handle<VorlaCamera> vorla = VorlaCamera::Instance(); vorla && !removed.empty())
        vorla->AddManagedCullingMask(removed);
    removed.clear();
}

} // namespace

void DailyChallenge::SetUpFading() {
    const Handle<MenuDailyChallengeRoomDisplay> display = MenuDailyChallengeRoomDisplay::Instance();
    switch (fadeType) {
    case FadeTypes::Projector:
        if (display) {
            cameraRoomUnselect =
                CloneMainCamera(LayerMask::Only(renderLayerRoomUnselect), display->RawImageCameraRoomUnselect());
            display->Show();
        }
        break;
    case FadeTypes::Light: {
        // The light case needs the managed light to exist already: it is the model for the three
        // room lights and the parent of their objects.
        Light& main = *ManagedLight::Instance()->light;
        SceneObject* object = SceneObject::Create("Light", main.GetObject());
        object->SetLocalPosition(Vec3(0));
        object->SetLocalRotation(noRotation);
        object->SetLocalScale(1);
        lightRoomDisabled = CopyComponent(*object, main);
        // The two other lights are copied from the new object while it still has the main light's
        // settings; the three masks are set apart afterwards.
        lightRoomSelect = object->Copy(main.GetObject())->GetComponent<Light>();
        lightRoomUnselect = object->Copy(main.GetObject())->GetComponent<Light>();
        lightRoomDisabled->cullingMask = LayerMask::Only(renderLayerRoomDisabled);
        lightRoomSelect->cullingMask = LayerMask::Only(renderLayerRoomSelect);
        lightRoomUnselect->cullingMask = LayerMask::Only(renderLayerRoomUnselect);
        // The main light must drop these layers, or the rooms would be lit twice and would stay
        // lit when their own light fades out.
        main.cullingMask = main.cullingMask.Without(renderLayerRoomDisabled)
                               .Without(renderLayerRoomSelect)
                               .Without(renderLayerRoomUnselect);
        break;
    }
    case FadeTypes::Camera:
        if (display) {
            // The room played also takes what stays on the main camera's other layers, such as the player's marker
            // and name: the pictures lie over the main camera's, which would hide them.
            cameraRoomEnabled = CloneMainCamera(MainCameraLayers()
                                                    .With(renderLayerRoomEnabled)
                                                    .Without(renderLayerRoomDisabled)
                                                    .Without(renderLayerRoomSelect)
                                                    .Without(renderLayerRoomUnselect),
                                                display->RawImageCameraRoomEnabled());
            // This camera takes two layers, so a room on the select layer appears both in this
            // picture, which the intro dims, and in the select picture at its own alpha.
            cameraRoomDisabled = CloneMainCamera(LayerMask::Only(renderLayerRoomDisabled).With(renderLayerRoomSelect),
                                                 display->RawImageCameraRoomDisabled());
            cameraRoomSelect =
                CloneMainCamera(LayerMask::Only(renderLayerRoomSelect), display->RawImageCameraRoomSelect());
            cameraRoomUnselect =
                CloneMainCamera(LayerMask::Only(renderLayerRoomUnselect), display->RawImageCameraRoomUnselect());
            display->Show();
        }
        break;
    case FadeTypes::None: break;
    }
}

// Expects SetUpFading to have run: in the camera case the main camera gives up the room layers
// here, and from then on the clones' pictures are what shows the rooms.
void DailyChallenge::PlayFadingIntro() {
    switch (fadeType) {
    case FadeTypes::Projector:
        RemoveFromMainCamera({renderLayerRoomUnselect});
        // Starts at 1 because the first room is the one the intro has just selected for play.
        for (std::size_t i = 1; i < rooms.size(); ++i)
            if (rooms[i])
                rooms[i]->UnSelectProjector(introFadeDuration);
        break;
    // Only the light of the disabled layer goes out; the select and unselect lights keep their
    // intensity.
    case FadeTypes::Light: Fading::TweenIntensity(lightRoomDisabled, 1, 0, introFadeDuration); break;
    case FadeTypes::Camera:
        RemoveFromMainCamera(
            {renderLayerRoomDisabled, renderLayerRoomEnabled, renderLayerRoomSelect, renderLayerRoomUnselect});
        if (const Handle<MenuDailyChallengeRoomDisplay> display = MenuDailyChallengeRoomDisplay::Instance()) {
            // The played room's picture must be at full alpha as soon as the main camera stops
            // drawing that room. The waiting rooms go from 1 to 0.25 over one second, so they stay
            // faintly visible.
            display->CanvasGroupCameraRoomEnabled()->alpha = 1;
            TweenAlpha(display->CanvasGroupCameraRoomDisabled(), disabledAlpha, introFadeDuration).From(1);
        }
        break;
    case FadeTypes::None: break;
    }
}

// May run at any point after the set-up, also before the intro's fade has started, because what
// was not made or taken is skipped.
void DailyChallenge::TakeDownFading() {
    const Handle<MenuDailyChallengeRoomDisplay> display = MenuDailyChallengeRoomDisplay::Instance();
    switch (fadeType) {
    case FadeTypes::Projector:
        if (display) {
            display->Hide();
            DestroyClone(cameraRoomUnselect, display->RawImageCameraRoomUnselect());
        }
        break;
    case FadeTypes::Light:
        // Goes through pointers to the members, so that the level's own handles are emptied and
        // not copies of them. Each light has an object to itself, which goes with it.
        for (Handle<Light>* light : {&lightRoomDisabled, &lightRoomSelect, &lightRoomUnselect}) {
            if (*light)
                (*light)->GetObject()->Destroy();
            *light = {};
        }
        if (const Handle<ManagedLight> managed = ManagedLight::Existing(); managed && managed->light)
            managed->light->cullingMask = managed->light->cullingMask.With(renderLayerRoomDisabled)
                                              .With(renderLayerRoomSelect)
                                              .With(renderLayerRoomUnselect);
        break;
    case FadeTypes::Camera:
        if (display) {
            display->Hide();
            DestroyClone(cameraRoomEnabled, display->RawImageCameraRoomEnabled());
            DestroyClone(cameraRoomDisabled, display->RawImageCameraRoomDisabled());
            DestroyClone(cameraRoomSelect, display->RawImageCameraRoomSelect());
            DestroyClone(cameraRoomUnselect, display->RawImageCameraRoomUnselect());
        }
        break;
    case FadeTypes::None: break;
    }
    // Stands after the switch so that it runs for each fade type; where no layer was taken the
    // record is empty and nothing happens.
    GiveBackToMainCamera();
}

} // namespace topsix
