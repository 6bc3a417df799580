/*
 * Drives NativeTextInput as its caller does, with JSON commands for a numbered field, and reads
 * the answers as JSON envelopes. The fixture leaves field 0 created, focused and with no messages
 * waiting, so each test sees the messages it caused itself. Taking the messages empties the queue,
 * which is why the tests can index from 0 again.
 */
#include "platform/text_input/NativeTextInput.h"

#include "platform/Files.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace topsix::platform {
namespace {

using Json = nlohmann::json;

/// The messages of the envelopes waiting, by their "msg".
std::vector<Json> Messages(NativeTextInput& native) {
    std::vector<Json> messages;
    for (const std::string& envelope : native.TakeMessages()) {
        const Json parsed = Json::parse(envelope);
        EXPECT_EQ(parsed.at("name"), "mobileinput");
        // The data of an envelope is itself JSON written as a string, hence the second parse.
        messages.push_back(Json::parse(parsed.at("data").get<std::string>()));
    }
    return messages;
}

// Positions and sizes travel as strings, not as numbers.
Json Edit(const std::string& font) {
    return {{"msg", "CREATE_EDIT"}, {"x", "0"}, {"y", "0.5"}, {"width", "1"}, {"height", "0.1"}, {"font", font}};
}

class NativeTextInputTest : public testing::Test {
protected:
    // The font must exist before the field is created, as a missing one leaves the field's font
    // empty. The members are declared in the order they need each other: native points to fonts,
    // which lies in folder.
    NativeTextInputTest() : fonts(folder.Path()), native(&fonts) {
        fonts.Replace("round.ttf", "font");
        native.Execute(0, Edit("round.ttf").dump());
        native.Execute(0, Json{{"msg", "SET_FOCUS"}, {"is_focus", true}}.dump());
        native.TakeMessages();
    }

    void Key(const std::string& key) { native.Execute(0, Json{{"msg", "ANDROID_KEY_DOWN"}, {"key", key}}.dump()); }

    TemporaryFolder folder;
    Files fonts;
    NativeTextInput native;
};

TEST_F(NativeTextInputTest, AFrameOfLettersIsOneChange) {
    Key("abc");
    Key("backspace");
    const std::vector<Json> messages = Messages(native);
    // Three letters in one key message make one change, and the backspace another.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].at("text"), "abc");
    EXPECT_EQ(messages[1].at("text"), "ab");
    EXPECT_EQ(messages[1].at("selectionEnd"), 2);
    Key("enter");
    EXPECT_EQ(Messages(native).at(0).at("msg"), "RETURN_PRESSED");
    EXPECT_EQ(native.Find(0)->font, "round.ttf");
}

TEST_F(NativeTextInputTest, AFontNameThatLeadsOutOfItsFolderIsRefused) {
    for (const char* font : {"../round.ttf", "/etc/passwd", "sub/../../x.ttf", "missing.ttf"}) {
        // Refusing the font does not refuse the field: it still reports READY, with an empty font
        // name.
        native.Execute(1, Edit(font).dump());
        EXPECT_EQ(native.Find(1)->font, "") << font;
        EXPECT_EQ(Messages(native).at(0).at("msg"), "READY");
    }
}

TEST_F(NativeTextInputTest, FocusShowsTheKeyboardAndAFaultyMessageIsAnErrorEnvelope) {
    native.screenHeight = 2000;
    // The fixture has already focused the field, so the focus is dropped first to make the next
    // one a change.
    native.Execute(0, Json{{"msg", "SET_FOCUS"}, {"is_focus", false}}.dump());
    native.Execute(0, Json{{"msg", "SET_FOCUS"}, {"is_focus", true}}.dump());
    const std::vector<Json> messages = Messages(native);
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[3].at("msg"), "KEYBOARD_ACTION");
    // Follows the screenHeight set above: 2000 - 720 = 1280.
    EXPECT_EQ(messages[3].at("height"), 2000 - 720);
    // The second is no UTF-8, which the error that quotes it must not pass on.
    for (const std::string faulty : {"{not json", "{\"msg\":\"SET_TEXT\",\xff\xfe:1}"}) {
        native.Execute(0, faulty);
        EXPECT_TRUE(Json::parse(native.TakeMessages().at(0)).contains("error")) << faulty;
    }
}

} // namespace
} // namespace topsix::platform
