#pragma once

#include <optional>

namespace topsix {

class Game;
class PlayerSave;
enum class NotificationQueueTypes;

/// The steps from the loaded records to the game: the content and the question order, a legacy profile taken over
/// once, the session counted, the reminders, the studio set and the tournament loaded side by side, then the offer to
/// resume and the way in. The splash covers it all, and its bar is pushed on at each stage.
namespace GameStartup {

/// Builds the sequence from the records as they are now, and starts it. It belongs to the game.
void Start(Game& game);

/// The reminders that this start schedules: none while the daily challenge is open but its free turn not yet due.
/// Once it is due, the two queues take turns from one start to the next.
std::optional<NotificationQueueTypes> NotificationQueue(PlayerSave& player);

} // namespace GameStartup
} // namespace topsix
