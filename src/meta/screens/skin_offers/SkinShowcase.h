#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Callback.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace topsix::Contestants {
class Contestant;
}

namespace topsix {

class CanvasGroup;
class RewardedOffer;
class Skin;

/// What every skin showcase shares: the skins that it stages, taken from the head of the current offer, the one
/// video that gives them all away, and the finish that its caller waits for. A showcase that the offer cannot fill
/// shows nothing and finishes once it is fully shown and has a caller to tell, so that the caller may hide it then.
class SkinShowcase {
public:
    /// `where` names the showcase in analytics, `placement` its video.
    SkinShowcase(std::string where, std::string placement);
    ~SkinShowcase();

    /// At each show: takes the first `count` skins of the offer, counts each as shown once more, saves the library
    /// once and reports each. Takes none and answers false when the offer holds fewer.
    bool Open(std::size_t count);
    /// `Open` for the first skin alone, which the avatar then wears; when the offer is empty, the buttons go dead.
    bool OpenOn(const Handle<Contestants::Contestant>& avatar, const Handle<CanvasGroup>& buttons);
    /// From the screen's end of showing.
    void OnShown();
    const std::vector<Ref<Skin>>& Skins() const { return skins; }
    bool Empty() const { return skins.empty(); }
    bool Bought() const { return bought; }

    /// Called at once while the showcase stands shown with nothing to stage.
    void SetOnFinishCallback(Callback<> callback);
    /// Once: the callback is cleared.
    void Finish() { onFinishCallback.InvokeOnce(); }

    /// Plays the video once, however often it is asked for. When it was watched to its end: the buttons fade and
    /// let go of touches, the skins are owned and the first worn and saved, the avatar cheers a moment later, each
    /// purchase is reported, and the finish comes 2.5 s later. A video not earned changes nothing.
    void Buy(const Tracked* owner, const Handle<CanvasGroup>& buttons, const Handle<Contestants::Contestant>& avatar);

    /// Puts an avatar in the skin, in the opponents' first colour, standing on its spot.
    static void Dress(const Handle<Contestants::Contestant>& avatar, const Ref<Skin>& skin);
    static void Trigger(const Handle<Contestants::Contestant>& avatar, std::string_view trigger);
    /// A tenth of a second from now: one of the three dances, drawn at random.
    static void DanceSoon(const Tracked* owner, const Handle<Contestants::Contestant>& avatar);
    static void SetInteger(const Handle<Contestants::Contestant>& avatar, std::string_view name, int value);

private:
    void Grant();

    std::string where, placement;
    std::vector<Ref<Skin>> skins;
    Callback<> onFinishCallback;
    std::unique_ptr<RewardedOffer> offer;
    /// From an earned video on, so that nothing is granted twice.
    bool bought = false;
    /// From a show that the offer could not fill to the next show.
    bool unavailable = false;
    bool shown = false;
};

} // namespace topsix
