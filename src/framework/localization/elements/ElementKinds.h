#pragma once

#include "engine/text/Font.h"
#include "engine/text/FontMaterial.h"
#include "framework/localization/elements/Element.h"

/// The kinds of element that only hold values. Those whose values are the game's types live with those types.
namespace topsix {

class Sprite;

struct RichTextStyle {
    Ref<Font> font;
    Ref<FontMaterial> material;
    FontStyle fontStyle = FontStyle::Normal;
    bool dynamic = false;

    REFLECT(RichTextStyle, void, FIELDS(font, material, fontStyle, dynamic))
};

struct TextStyle {
    Ref<Font> font;

    REFLECT(TextStyle, void, FIELDS(font))
};

class ElementBool : public Elements::ElementOf<ElementBool, bool> {};
class ElementFloat : public Elements::ElementOf<ElementFloat, float> {};
class ElementListString : public Elements::ElementOf<ElementListString, std::vector<std::string>> {};
class ElementSprite : public Elements::ElementOf<ElementSprite, Ref<Sprite>> {};
class ElementRichTextStyle : public Elements::ElementOf<ElementRichTextStyle, RichTextStyle> {};
class ElementTextStyle : public Elements::ElementOf<ElementTextStyle, TextStyle> {};

} // namespace topsix
