#pragma once

namespace topsix {

class Tracked;

/// The advertisements of a test scene, where the game's start-up does not run: the publisher's mediation starts as
/// the start-up starts it, and once it reports the facade starts too, without the start-up's hooks on the resume
/// record. A facade that has its mediation already is left alone.
namespace PreviewAdvertisements {

/// The report is heard while `owner` lives.
void Start(const Tracked* owner);

} // namespace PreviewAdvertisements
} // namespace topsix
