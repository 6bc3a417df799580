/*
 * Checks the content of each locale against the English one: the same files, keys and
 * placeholders, characters that the game's font can draw, and answers that can be typed on the
 * locale's own keyboard and are then understood. It also checks that arrows on the screens turn
 * where reading runs from the right. The tests walk the assets as trees of nodes and report each
 * problem with its place, mostly going on to the next, so one run lists many. Helper functions
 * split texts into code points, collect placeholders and play the keys of a layout.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Utf.h"
#include "engine/text/Font.h"
#include "engine/text/Typeface.h"
#include "engine/text/Unicode.h"
#include "framework/localization/Localization.h"
#include "input/hangul/Hangul.h"
#include "input/keyboards/ui/AddRemoveCharacterSettings.h"
#include "input/keyboards/ui/KeyboardSettings.h"
#include "match/questions/QuestionData.h"
#include "support/GameTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>

namespace topsix {
namespace {

using UiKeyboards::KeyboardSettings;
using KeyTypes = UiKeyboards::KeyboardKeyDefinition::KeyTypes;

const std::string english = "locales/en";

/// The code points of a text.
std::u32string CodePoints(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    std::u32string points;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t point = units[i];
        // Joins two UTF-16 units into one code point. For D83C DF89: 3C shifted by 10 bits is
        // F000, DF89 - DC00 is 389, and with 10000 added this makes 1F389. A first half at the
        // very end of the text is kept as it is.
        if ((point & 0xFC00) == 0xD800 && i + 1 < units.size())
            point = 0x10000 + ((point - 0xD800) << 10) + (units[++i] - 0xDC00);
        points.push_back(point);
    }
    return points;
}

std::string ToUtf8(char32_t point) {
    std::u16string units;
    // Points from 10000 on don't fit one UTF-16 unit. They are split into a pair, the reverse of
    // what CodePoints does.
    if (point >= 0x10000) {
        units += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
        units += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
    } else {
        units += static_cast<char16_t>(point);
    }
    // The namespace is named because, in here, the bare name would find only this function and not
    // the one that takes UTF-16.
    return topsix::ToUtf8(units);
}

/// Characters that are meant to draw nothing: spaces, and the marks that steer joining, breaking and direction.
bool DrawsNothing(char32_t point) {
    // A character missing from this list is reported as having no visible glyph; one listed
    // wrongly is never checked against the font.
    return Unicode::IsWhiteSpace(point) || (point >= 0x200B && point <= 0x200F) ||
           (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069) || point == 0x2060 ||
           point == 0xFEFF || point == 0x061C || point == 0x00AD;
}

/// "{0}" and "*OPPONENT_NAME*": what the code puts into a text.
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\}|\*[A-Z_]+\*)");
    // A multiset ignores order but counts repeats: a translation may put "{1}" before "{0}", but
    // one that uses "{0}" once where English has it twice is found out.
    std::multiset<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), placeholder); match != std::sregex_iterator();
         ++match)
        found.insert(match->str());
    return found;
}

std::string Joined(const std::multiset<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : " ") + item;
    // An empty set becomes a word, so that the failure message still reads as a sentence.
    return text.empty() ? "none" : text;
}

/// Calls `each` with every text under the node, and where it was written.
void ForEachText(const Node& node, const std::function<void(const std::string&, const std::string&)>& each) {
    // Only the values of a map are passed on. Its keys are names for the code and not texts. A
    // node of no such kind is passed over.
    if (node.IsScalar())
        each(node.Text(), node.Where());
    else if (node.IsList())
        for (const Node& item : node.Items())
            ForEachText(item, each);
    else if (node.IsMap())
        for (const Node::Entry& entry : node.Entries())
            ForEachText(entry.value, each);
}

/// The content that players of every language see, which the languages' authors write beside the English.
class LocaleContentTest : public GameTest {
protected:
    static const std::vector<Ref<Locale>>& Locales() { return Localization::Instance()->Locales(); }

    /// The files of a locale's folder, by their name within it.
    static std::map<std::string, std::string> Files(const Locale& locale) {
        std::map<std::string, std::string> files;
        // The slash keeps out paths that merely begin alike, as "locales/en-x/menu" would for
        // "locales/en". It is also cut off with the folder, so that "locales/en/menu" is filed as
        // "menu" and can be looked up in another locale.
        const std::string folder = locale.Folder() + "/";
        for (const std::string& path : Assets::List(locale.Folder()))
            if (path.starts_with(folder))
                files[path.substr(folder.size())] = path;
        return files;
    }

    /// The path of the locale's question bank.
    static std::string BankPath(const Locale& locale) {
        return Assets::ReadExpanded(locale.Folder() + "/questions")["bank"].Text();
    }

    static Ref<KeyboardSettings> Layout(const Locale& locale) {
        return Assets::Load<KeyboardSettings>(Assets::ReadExpanded(locale.Folder() + "/keyboard")["layout"].Text());
    }

    /// Compares one value of a locale with the English one: the same keys below it, the same placeholders in it.
    static void Compare(const Node& theirs, const Node& ours, const std::string& key) {
        // The English node leads: what it has must be there in the locale, while further keys of
        // the locale go unnoticed. `key` grows on the way down, as in "file.outer.inner", so that
        // a message names the full path.
        if (ours.IsMap()) {
            if (!theirs.IsMap()) {
                ADD_FAILURE() << theirs.Where() << ": \"" << key << "\" should hold keys, as the English one does";
                // Without keys of its own there is nothing to compare below this node, so one
                // failure stands for all of them.
                return;
            }
            for (const Node::Entry& entry : ours.Entries()) {
                const std::string inner = key + "." + entry.key.Text();
                if (const Node* found = theirs.Find(entry.key.Text()))
                    Compare(*found, entry.value, inner);
                else
                    ADD_FAILURE() << theirs.Where() << ": lacks \"" << inner << "\"";
            }
        } else if (ours.IsList()) {
            // Lists such as the opponents' names are the language's own: they need not be as long.
            if (!theirs.IsList() || theirs.Items().empty())
                ADD_FAILURE() << theirs.Where() << ": \"" << key << "\" should be a list that is not empty";
        } else if (ours.IsScalar() && theirs.IsScalar()) {
            // The wording is free; just the placeholders must agree, as the code fills them in
            // whatever the language.
            const auto wanted = Placeholders(ours.Text()), found = Placeholders(theirs.Text());
            EXPECT_EQ(found, wanted) << theirs.Where() << ": \"" << key << "\" has placeholders " << Joined(found)
                                     << " where English has " << Joined(wanted);
        } else {
            ADD_FAILURE() << theirs.Where() << ": \"" << key << "\" should be a text";
        }
    }

    /// Fails, naming the place, for each character of the text, or of its capitals, that the game's font would draw as
    /// nothing.
    static void ExpectVisible(const std::string& text, const std::string& where, const std::string& language) {
        const Font& font = *Font::Default();
        // Kept for this one text, so a bad character is reported once here and again for the next
        // text that has it. Characters found visible are remembered across all texts instead.
        std::set<char32_t> invisible;
        // The capitals are checked as well, since they may need letters that the text lacks. Case
        // depends on the language: in Turkish the capital of i is İ.
        for (const std::string& form : {text, Unicode::ToUpper(text, language)})
            for (const char32_t point : CodePoints(form)) {
                if (DrawsNothing(point) || visible.contains(point))
                    continue;
                const Typeface& face = font.TypefaceOf(font.FaceFor(std::u32string_view(&point, 1)));
                const Typeface::Character character{point, 0};
                // Stays empty when the face lacks the character, and then counts as nothing
                // visible.
                std::vector<Typeface::Glyph> glyphs;
                if (face.Has(point))
                    glyphs = face.Shape({&character, 1}, {});
                // One glyph with an outline is enough. Glyph 0 is what a font draws for a
                // character it lacks, so it doesn't count even though it may have an outline.
                if (std::ranges::any_of(
                        glyphs, [&](const auto& glyph) { return glyph.id != 0 && !face.Outline(glyph.id).empty(); }))
                    visible.insert(point);
                else if (invisible.insert(point).second)
                    ADD_FAILURE() << where << ": \"" << ToUtf8(point) << "\" (U+" << fmt::format("{:04X}", +point)
                                  << ") of \"" << text << "\" has no visible glyph in the game's font";
            }
    }

    /// What the keys of the layout type for the text, or the first letter that no key types. A mark that the matcher
    /// sets aside, such as a full stop, may be left out when no key has it.
    static std::pair<std::string, std::string> Typed(const KeyboardSettings& layout, std::string_view text,
                                                     const std::string& language) {
        // Holds what the ordinary keys type, from all panels of the layout. Keys of other types
        // are left out, as they have no text of their own to give here.
        std::map<std::string, std::string> keys;
        for (const auto& panel : layout.panels)
            for (const auto& line : panel.lines)
                for (const auto& key : line.keys)
                    if (key.keyType == KeyTypes::Default)
                        for (const std::string& value : key.keyTypeDefaultValues)
                            keys.emplace(value, value);
        int position = 0;
        // Korean keys carry single letters and not whole syllables, so syllables are taken apart
        // before the keys are looked up. Add receives them one at a time and works on what was
        // typed so far.
        const std::u16string letters = HangulText::CustomDisassemble(ToUtf16(text), position);
        UiKeyboards::TypedText typed;
        for (const char32_t point : CodePoints(topsix::ToUtf8(letters))) {
            const std::string character = ToUtf8(point);
            auto key = keys.find(character);
            // A layout may show capitals only, so the capital is tried next. The typed text can
            // therefore differ in case from the one that was asked for.
            if (key == keys.end())
                key = keys.find(Unicode::ToUpper(character, language));
            if (key != keys.end())
                layout.addRemoveCharacterSettings->Add(typed, ToUtf16(key->second));
            else if (Unicode::IsLetter(point) || Unicode::IsDigit(point))
                return {"", character};
        }
        return {topsix::ToUtf8(typed.text), ""};
    }

    /// Shared by every text: a character found visible once need not be shaped again.
    static inline std::set<char32_t> visible;
};

TEST_F(LocaleContentTest, EveryLocaleFolderIsInTheLanguageMenuAndHasEveryEnglishTextWithItsPlaceholders) {
    std::set<std::string> listed;
    for (const Ref<Locale>& locale : Locales())
        listed.insert(locale->Folder());
    for (const std::string& path : Assets::List("locales")) {
        // The search starts behind "locales/", so a slash is found just for files within a
        // locale's folder. "locales/en" itself has none and is skipped, while "locales/en/menu" is
        // cut to "locales/en".
        const std::size_t slash = path.find('/', std::string("locales/").size());
        if (slash != path.npos) {
            EXPECT_TRUE(listed.contains(path.substr(0, slash)))
                << "assets/" << path.substr(0, slash) << "/ is not in settings/Localization's locales";
        }
    }

    const Ref<Locale> ours = Localization::Instance()->DefaultLocale();
    // All that follows takes this locale as the model, so the test stops here if the default is
    // another one.
    ASSERT_EQ(ours->Folder(), english);
    const auto englishFiles = Files(*ours);
    for (const Ref<Locale>& locale : Locales()) {
        if (locale == ours)
            continue;
        SCOPED_TRACE(locale->Folder());
        EXPECT_FALSE(locale->settingsName.empty()) << "assets/" << locale->Folder() << ".yaml lacks its settingsName";
        const auto files = Files(*locale);
        // Goes by the English names. A file that is missing is reported and skipped, so the
        // remaining files are still compared.
        for (const auto& [name, path] : englishFiles) {
            const auto theirs = files.find(name);
            if (theirs == files.end()) {
                ADD_FAILURE() << "assets/" << locale->Folder() << "/ lacks " << name << ".yaml";
                continue;
            }
            // Both trees are kept in variables, because `found` points into one of them while
            // Compare walks down the two.
            const Node theirNode = Assets::ReadExpanded(theirs->second), ourNode = Assets::ReadExpanded(path);
            for (const Node::Entry& entry : ourNode.Entries()) {
                const std::string key = name + "." + entry.key.Text();
                if (const Node* found = theirNode.Find(entry.key.Text()))
                    Compare(*found, entry.value, key);
                else
                    ADD_FAILURE() << "assets/" << theirs->second << ".yaml lacks \"" << key << "\"";
            }
        }
    }
}

TEST_F(LocaleContentTest, EveryCharacterOfEveryTextNameQuestionAndAnswerHasAVisibleGlyph) {
    for (const Ref<Locale>& locale : Locales()) {
        SCOPED_TRACE(locale->Folder());
        ExpectVisible(locale->settingsName, "assets/" + locale->Folder() + ".yaml", locale->language);
        // Takes in each value of each file, even one that is no text for players, such as the path
        // of the question bank.
        for (const auto& [name, path] : Files(*locale))
            ForEachText(Assets::ReadExpanded(path), [&](const std::string& text, const std::string& where) {
                ExpectVisible(text, where, locale->language);
            });
        const std::string bank = BankPath(*locale);
        for (const Questions& question : Assets::Load<QuestionData>(bank)->questions) {
            // The questions come as loaded objects and not as nodes, so the place is put together
            // from the bank's path and the question's id.
            const std::string where = fmt::format("assets/{}.yaml, question {}", bank, question.id);
            ExpectVisible(question.question, where, locale->language);
            for (const Answer& answer : question.answers)
                ExpectVisible(answer.answer, where, locale->language);
        }
    }
}

TEST_F(LocaleContentTest, EveryBoardAnswerAndTheDontKnowTypedOnTheLocalesKeysAreUnderstood) {
    for (const Ref<Locale>& locale : Locales()) {
        SCOPED_TRACE(locale->Folder());
        // The matcher lowers case by the language that is current.
        Localization::Instance()->SetLocale(locale);
        const Ref<KeyboardSettings> layout = Layout(*locale);
        // The don't-know phrase passes the turn when it is typed as written, apart from case.
        const Node idk = Assets::ReadExpanded(locale->Folder() + "/contestants")["idk"];
        // Typed on the keys first and then compared whole, apart from case. A mark that no key has
        // is skipped in typing and so fails here, unlike in an answer, where the matcher sets it
        // aside.
        const auto [typedIdk, missingInIdk] = Typed(*layout, idk.Text(), locale->language);
        EXPECT_EQ(Unicode::ToLower(typedIdk, locale->language), Unicode::ToLower(idk.Text(), locale->language))
            << idk.Where() << ": the don't-know phrase typed on " << layout->AssetName() << " gives \"" << typedIdk
            << "\"" << (missingInIdk.empty() ? "" : ", and no key types \"" + missingInIdk + "\"");
        const std::string bank = BankPath(*locale);
        for (const Questions& question : Assets::Load<QuestionData>(bank)->questions)
            for (int slot = 0; slot < Questions::slotCount && slot < std::ssize(question.answers); ++slot) {
                // Only the answers that fit the board's slots are tried. A question may have fewer
                // than that, or more, and the rest are not checked.
                const Answer& answer = question.answers[slot];
                const std::string where =
                    fmt::format("assets/{}.yaml, question {}, \"{}\"", bank, question.id, answer.answer);
                const auto [typed, missing] = Typed(*layout, answer.answer, locale->language);
                // The typed text is empty in this case, so looking it up would only add a second,
                // misleading failure.
                if (!missing.empty()) {
                    ADD_FAILURE() << where << ": no key of " << layout->AssetName() << " types \"" << missing << "\"";
                    continue;
                }
                // Compares addresses and not texts: the typed answer must lead to this very entry.
                // If another answer of the question matches it first, the test fails and names
                // that one.
                const Answer* found = question.CheckAnswer(typed);
                EXPECT_EQ(found, &answer) << where << ": typed as \"" << typed << "\", it finds "
                                          << (found ? "\"" + found->answer + "\"" : "nothing");
            }
    }
}

TEST_F(LocaleContentTest, EveryArrowAlongTheReadingOnAScreenTurnsWhereReadingRunsFromTheRight) {
    const std::set<std::string> arrows{"icons/back", "icons/next", "icons/enter"};
    // Counts the objects with an arrow, for the check at the end.
    int found = 0;
    // A std::function, because the lambda calls itself by name. `path` is handed down unchanged,
    // as it names the file in the message.
    const std::function<void(const Node&, const std::string&)> walk = [&](const Node& node, const std::string& path) {
        if (node.IsList())
            for (const Node& item : node.Items())
                walk(item, path);
        if (!node.IsMap())
            return;
        if (const Node* components = node.Find("components"); components && components->IsList()) {
            // Both are gathered over the whole list before they are judged, so the mirroring
            // component may stand before or after the image.
            bool arrow = false, turns = false;
            for (const Node& component : components->Items()) {
                const Node* image = component.IsMap() ? component.Find("Image") : nullptr;
                const Node* sprite = image && image->IsMap() ? image->Find("sprite") : nullptr;
                arrow |= sprite && sprite->IsScalar() && arrows.contains(sprite->Text());
                // A component is written either as a map from its name to its values or, when it
                // has none, as the bare name. Both forms count.
                turns |= component.IsMap() ? component.Find("LocalizeMirrorImage") != nullptr
                                           : component.IsScalar() && component.Text() == "LocalizeMirrorImage";
            }
            found += arrow;
            const Node* name = node.Find("name");
            EXPECT_TRUE(!arrow || turns) << "assets/" << path << ".yaml: give the arrow "
                                         << (name && name->IsScalar() ? name->Text() : "") << " pointing: true";
        }
        // Goes into all values and not just a list of children, so objects nested at any depth are
        // reached.
        for (const Node::Entry& entry : node.Entries())
            walk(entry.value, path);
    };
    for (const std::string& path : Assets::List("screens"))
        walk(Assets::ReadExpanded(path), path);
    // If the sprites were renamed, no arrow would be recognized and the checks above would pass
    // without testing anything. This count makes that fail.
    EXPECT_GT(found, 3) << "the arrows were not found";
}

} // namespace
} // namespace topsix
