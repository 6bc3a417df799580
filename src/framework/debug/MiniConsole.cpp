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
}

void MiniConsole::Log(std::string _text) {
    const std::lock_guard lock(mutex);
    // More would only make lines to be taken away at once.
    if (std::ssize(textBuffers) >= maxLines)
        textBuffers.erase(textBuffers.begin());
    textBuffers.push_back(std::move(_text));
}

void MiniConsole::OnAfterFrame() {
    std::vector<std::string> waiting;
    {
        // Lines are made outside the lock, so that a thread that logs meanwhile is not held up.
        const std::lock_guard lock(mutex);
        waiting.swap(textBuffers);
    }
    for (std::string& text : waiting)
        AddLine(std::move(text));
}

void MiniConsole::AddLine(std::string text) {
    if (!defaultLine)
        return;
    bLine = defaultLine->Clone();
    bLine->GetObject()->SetAsLastSibling();
    bLine->Set(std::move(text));
    lines.emplace_back(bLine);
    while (std::ssize(lines) > maxLines) {
        if (lines.front())
            lines.front()->Unclone();
        lines.pop_front();
    }
}

} // namespace topsix
