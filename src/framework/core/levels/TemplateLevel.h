#pragma once

#include "engine/scene/Template.h"
#include "framework/core/levels/VorlaLevel.h"

namespace topsix {

/// A level that is a copy of a template, with this component on its root.
template <class T>
class TemplateLevel : public LevelOf<T> {};

template <class T>
class TemplateLevelData : public LevelData {
public:
    Template<T> templateLevel;

    T* LevelT() const { return dynamic_cast<T*>(GetLevel()); }

private:
    void CreateLevel() override {
        templateLevel.Instantiate(VorlaLevel::Instance()->GetObject());
        GiveUpUnlessClaimed();
    }
    std::string Describe() const override { return "the template of \"" + AssetName() + "\""; }

    REFLECT(TemplateLevelData, LevelData, FIELDS(templateLevel))
};

} // namespace topsix
