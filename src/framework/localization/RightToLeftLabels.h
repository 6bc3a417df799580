#pragma once

#include "engine/text/Label.h"

/// Labels with one alignment for each direction. Joining and ordering the letters is the engine's work alone, so
/// their text is always the one that was set.
namespace topsix {

class TextRTLSupport : public Label {
public:
    TextAlign alignementDefault = TextAlign::Left;
    TextAlign alignementArabic = TextAlign::Right;

    const std::string& TextValue() const { return Text(); }
    bool IsArabic() const { return IsRightToLeft(); }
    virtual void SetArabic(bool value);

    REFLECT(TextRTLSupport, Label, FIELDS(alignementDefault, alignementArabic))
};

class RichTextLabelRTLSupport : public TextRTLSupport {
public:
    /// Whether the alignment follows the current locale's direction rather than this text's.
    bool forceAlignementArabic = false;

    void SetArabic(bool value) override;

    REFLECT(RichTextLabelRTLSupport, TextRTLSupport, FIELDS(forceAlignementArabic))
};

} // namespace topsix
