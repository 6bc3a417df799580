#include "engine/scene/RectTransform.h"
#include "engine/text/Label.h"
#include "meta/screens/MetaScreenTest.h"
#include "meta/screens/home/MenuHome.h"
#include "modes/tournaments/MenuTournamentTicket.h"

namespace topsix {
namespace {

/// Place names come from the lookup: however long, they stay inside their labels. (The player's name, which may be
/// longer than any size can fit, is cut by its field's mask.)
class LongNamesTest : public MetaScreenTest {};

TEST_F(LongNamesTest, NamesFromOutsideShrinkIntoTheirLabels) {
    Screens("  - use: screens/MenuHome\n  - use: screens/MenuTournamentTicket");
    MenuHome::Instance()->Show();
    MenuTournamentTicket::Instance()->Show();
    Frames();
    const std::string place = "Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch-on-Sea";
    const std::string spaced = "The Very Long Borough Of Saint Something Under The Great Hill Of The North";
    const std::pair<UiBase*, const char*> labels[] = {{MenuHome::Instance().Get(), "Banner/Name"},
                                                      {MenuTournamentTicket::Instance().Get(), "Ticket/Banner/Name"}};
    for (const auto& [screen, path] : labels)
        for (const std::string& name : {place, spaced}) {
            SceneObject& object = *screen->GetObject()->Search(path);
            object.Parent()->SetActive(true);
            Label& label = *object.GetComponent<Label>();
            label.SetText(name);
            Frames();
            const Rect room = object.GetComponent<RectTransform>()->LocalRect();
            EXPECT_LE(label.GetLayout().Bounds().size.x, room.size.x + 0.5f) << path << ": " << name;
            EXPECT_EQ(label.ShownText(), name);
        }
}

} // namespace
} // namespace topsix
