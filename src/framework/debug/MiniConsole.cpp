#include "framework/debug/MiniConsole.h"

#include "engine/assets/Checker.h"

namespace topsix {

void MiniConsole::Show() {
    if (displayObject)
        displayObject->SetActive(true);
}

void MiniConsole::Hide() {
    if (displayObject)
        displayObject->SetActive(false);
}

void MiniConsole::Check(const Checker& check) const {
    check.Between(maxLines, 1, 10000);
}

void MiniConsole::OnInstantiate() {
    if (!displayObject && panelTemplate) {
        displayObject = panelTemplate.Instantiate(GetObject());
        defaultLine = displayObject->GetComponentInChildren<MiniConsoles::Line>(true);
    }
    Hide();
    engineLog = std::make_unique<topsix::Log::Listener>(
        [this](Level level, std::string_view message) { Add(std::string(message), level); });
}

void MiniConsole::OnUninstantiate() {
    engineLog.reset();
}

void MiniConsole::Add(std::string text, Level level) {
    const std::lock_guard lock(mutex);
    // More would only make lines to be taken away at once.
    if (std::ssize(textBuffers) >= maxLines)
        textBuffers.erase(textBuffers.begin());
    textBuffers.push_back({std::move(text), level});
}

void MiniConsole::OnAfterFrame() {
    std::vector<Text> waiting;
    {
        // Lines are made outside the lock, since making one may log.
        const std::lock_guard lock(mutex);
        waiting.swap(textBuffers);
    }
    for (const Text& text : waiting)
        AddLine(text);
}

void MiniConsole::AddLine(const Text& text) {
    if (!defaultLine)
        return;
    bLine = defaultLine->Clone();
    bLine->GetObject()->SetAsLastSibling();
    bLine->Set(text.text);
    bLine->text->color = text.level == Level::Error     ? errorColor
                         : text.level == Level::Warning ? warningColor
                                                        : defaultLine->text->color;
    lines.emplace_back(bLine);
    while (std::ssize(lines) > maxLines) {
        if (lines.front())
            lines.front()->Unclone();
        lines.pop_front();
    }
}

} // namespace topsix
