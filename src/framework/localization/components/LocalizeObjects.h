#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Checker.h"
#include "framework/localization/components/Localize.h"

/// The components that localize something other than a text.
namespace topsix {

class ElementBool;
class ElementFloat;
class ElementSprite;
class GridLayoutGroup;
class Image;
class VerticalLayoutGroup;

class LocalizeImage : public Localize {
public:
    Handle<Image> image;
    Ref<ElementSprite> elementSprite;

    void OnLocaleChanged(int localeIndex) override;
    void OnFieldsSet() override;

    void Check(const Checker& check) const { check.Required(elementSprite); }
    REFLECT(LocalizeImage, Localize, FIELDS(image, elementSprite))
};

class LocalizeEnableObject : public Localize {
public:
    Ref<ElementBool> elementBool;
    std::vector<Handle<SceneObject>> sceneObjects;

    void OnLocaleChanged(int localeIndex) override;

    void Check(const Checker& check) const { check.Required(elementBool); }
    REFLECT(LocalizeEnableObject, Localize, FIELDS(elementBool, sceneObjects))
};

/// Mirrors a row: reverses the children that were there at its first frame.
class LocalizeReverseChildOrder : public Localize {
public:
    Ref<ElementBool> elementBool;

    void OnLocaleChanged(int localeIndex) override;

    void Check(const Checker& check) const { check.Required(elementBool); }

private:
    void OnFirstFrame() override;

    std::vector<Handle<SceneObject>> defaultChildOrder;

    REFLECT(LocalizeReverseChildOrder, Localize, FIELDS(elementBool, defaultChildOrder))
};

/// Lays out what lies below it as in a mirror, for a script that reads from the right: each rect below it swaps its
/// left and right, and each plain label its alignment to the left or right. Texts and pictures are not turned; an
/// alignment to the start or end, and a label that follows the script's direction itself, are left as they are. A copy
/// of a mirrored object is mirrored.
class LocalizeMirror : public Localize {
public:
    Ref<ElementBool> elementBool;

    void OnLocaleChanged(int localeIndex) override;

    void Check(const Checker& check) const { check.Required(elementBool); }

private:
    bool mirrored = false;

    REFLECT(LocalizeMirror, Localize, FIELDS(elementBool, mirrored))
};

/// Turns a picture that points along the reading, as an arrow does, so that where the script reads from the right it
/// points the other way: a way back then points to the right. Give it to every such picture, whose button then stands
/// where reading starts or ends.
class LocalizeMirrorImage : public Localize {
public:
    Handle<Image> image;
    Ref<ElementBool> elementBool;

    void OnLocaleChanged(int localeIndex) override;
    void OnFieldsSet() override;

    void Check(const Checker& check) const { check.Required(elementBool); }
    REFLECT(LocalizeMirrorImage, Localize, FIELDS(image, elementBool))
};

/// Fills a grid's rows from the right where the script reads from the right. Unlike a row that is reversed once, it
/// holds for every child, however late it is added, as copies made from a template are.
class LocalizeGridDirection : public Localize {
public:
    Handle<GridLayoutGroup> layoutGroup;
    Ref<ElementBool> elementBool;

    void OnLocaleChanged(int localeIndex) override;
    void OnFieldsSet() override;

    void Check(const Checker& check) const { check.Required(elementBool); }
    REFLECT(LocalizeGridDirection, Localize, FIELDS(layoutGroup, elementBool))
};

class LocalizeVerticalLayoutGroupSpacing : public Localize {
public:
    Handle<VerticalLayoutGroup> layoutGroup;
    Ref<ElementFloat> elementSpace;

    void OnLocaleChanged(int localeIndex) override;
    void OnFieldsSet() override;

    void Check(const Checker& check) const { check.Required(elementSpace); }
    REFLECT(LocalizeVerticalLayoutGroupSpacing, Localize, FIELDS(layoutGroup, elementSpace))
};

} // namespace topsix
