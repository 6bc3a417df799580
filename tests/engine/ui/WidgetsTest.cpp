/*
 * Builds small widget trees from text, taps them by name and checks who reacts and what is
 * reported.
 */
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Toggle.h"
#include "support/UiTest.h"

namespace topsix {
namespace {

using WidgetsTest = UiTest;

TEST_F(WidgetsTest, ADisabledButtonSwallowsTheTapThatAnEnabledOneAnswers) {
    Show(R"(
  - name: Outer
    components: [Graphic, Toggle]
    children:
      - name: Close
        components:
          - Graphic
          - CanvasGroup: {interactable: false}
          - Button: {onClick: 'Sign:SceneObject.SetActive(false)'}
  - name: Sign)");
    // A disabled button still takes the tap. If it let the tap through, the Toggle on its parent
    // would turn on.
    Tap("Close");
    EXPECT_TRUE(Named("Sign").IsActive());
    EXPECT_FALSE(The<Toggle>("Outer").IsOn());

    The<CanvasGroup>("Close").interactable = true;
    Tap("Close");
    EXPECT_FALSE(Named("Sign").IsActive());
}

TEST_F(WidgetsTest, AToggleShowsItsStateAndReportsChangesOnly) {
    Show("[{name: Box, components: [Graphic, Toggle: {checkmark: Tick}], children: [{name: Tick}]}]");
    Toggle& toggle = The<Toggle>("Box");
    std::vector<bool> reported;
    toggle.onValueChanged.Add({this, [&](bool on) { reported.push_back(on); }});
    EXPECT_FALSE(Named("Tick").IsActive());

    Tap("Box");
    EXPECT_TRUE(Named("Tick").IsActive());
    // The toggle is already on, so this reports nothing. The next tap reports false, and the
    // silent set shows the tick again without adding a third entry.
    toggle.SetOn(true);
    Tap("Box");
    toggle.SetOnWithoutNotify(true);
    EXPECT_EQ(reported, (std::vector{true, false}));
    EXPECT_TRUE(Named("Tick").IsActive());
}

} // namespace
} // namespace topsix
