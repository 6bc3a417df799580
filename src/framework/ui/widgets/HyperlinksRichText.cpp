/*
 * Looks up the link under a click, does nothing when there is none or its id is empty, and
 * otherwise logs and opens it.
 */
#include "framework/ui/widgets/HyperlinksRichText.h"

#include "engine/core/Application.h"
#include "engine/text/Label.h"
#include "platform/Log.h"

namespace topsix {

void HyperlinksRichText::OnPointerClick(const PointerEvent& event) {
    const std::string id = textMessage->LinkAt(event.position).value_or("");
    if (id.empty())
        return;
    Log::Info("Open link {}", id);
    App().Host().OpenPage("http://" + id);
}

} // namespace topsix
