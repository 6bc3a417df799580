#pragma once

#include "engine/text/FontMaterial.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/layout/LayoutSource.h"

namespace topsix {

/// Shows a text in its rectangle, in any script. The text is always given in reading order, and is shown as it is
/// unless markup is switched on. It is shaped and laid out when first needed after a change, and setting a value that
/// is already there costs nothing. Unlike other graphics it lets pointers through until `catchesPointers` is set.
class Label : public Graphic, public LayoutSource {
public:
    Label() { catchesPointers = false; }

    /// Outline and shadow; none when null.
    Ref<FontMaterial> material;

    const std::string& Text() const { return text; }
    virtual void SetText(std::string value) { SetForShaping(text, value); }
    /// The text without its tags.
    std::string ShownText() const;

    /// Null stands for `Font::Default`.
    const Ref<Font>& GetFont() const { return font; }
    void SetFont(Ref<Font> value) { SetForShaping(font, value); }
    FontStyle Style() const { return style; }
    void SetStyle(FontStyle value) { SetForShaping(style, value); }
    /// The direction of the text as a whole. It orders words of different scripts, and places punctuation at the ends.
    bool IsRightToLeft() const { return rightToLeft; }
    void SetRightToLeft(bool value) { SetForShaping(rightToLeft, value); }
    /// Whether tags are read. Put text from outside through `Markup::Escape` before it joins such a text.
    void SetMarkup(bool value) { SetForShaping(markup, value); }

    /// These are explained in `TextFormat`.
    TextFormat Format() const { return {size, align, verticalAlign, wrap, shrinkToFit, minSize, lineSpacing}; }
    float FontSize() const { return size; }
    void SetFontSize(float value) { SetForLayout(size, value); }
    TextAlign Align() const { return align; }
    void SetAlign(TextAlign value) { align = value; }
    void SetWrap(bool value) { SetForLayout(wrap, value); }
    void SetShrinkToFit(bool value) { SetForLayout(shrinkToFit, value); }

    /// Where everything stands, in the object's own space: carets, selections, hit tests. Its positions count UTF-16
    /// units of the shown text. The reference is good until the label changes.
    const TextLayout& GetLayout() const;
    /// The same for another text in this label's settings and rectangle, read without markup.
    TextLayout LayOut(std::string_view other) const;
    /// The id of the link under a point of the screen.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;

    /// The preferred width is that of the unwrapped text, and the height that of the text wrapped in the rectangle.
    LayoutSizes Measure(Axis axis) override;
    void Paint(Painter& painter) override;

    void Check(const Checker& check) const;
    void OnFieldsSet() override { content.reset(); }

private:
    struct Content {
        Markup markup;
        ShapedText shaped;
        std::optional<TextLayout> layout;
        /// What `layout` was made for.
        TextFormat format;
        Rect area;
    };

    template <class T>
    void SetForShaping(T& field, const T& value) {
        if (field != value)
            content.reset();
        SetForLayout(field, value);
    }
    Content& GetContent() const;
    ShapedText Shape(const Markup& source) const;
    Rect Area() const;

    std::string text;
    Ref<Font> font;
    FontStyle style = FontStyle::Normal;
    bool rightToLeft = false;
    bool markup = false;
    float size = TextFormat().size;
    TextAlign align = TextFormat().align;
    VerticalAlign verticalAlign = TextFormat().verticalAlign;
    bool wrap = TextFormat().wrap;
    bool shrinkToFit = TextFormat().shrinkToFit;
    float minSize = TextFormat().minSize;
    float lineSpacing = TextFormat().lineSpacing;
    mutable std::optional<Content> content;

    REFLECT(Label, Graphic,
            FIELDS(text, font, material, style, rightToLeft, markup, size, align, verticalAlign, wrap, shrinkToFit,
                   minSize, lineSpacing),
            METHODS(SetText))
};

} // namespace topsix
