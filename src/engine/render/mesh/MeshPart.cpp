/*
 * Checks a part's authored fields, handing the checker each rule with the field and the wording of
 * what is expected, and counts the shapes that the part names. Optional fields that are not set
 * pass.
 */
#include "engine/render/mesh/MeshPart.h"

#include "engine/assets/Checker.h"

namespace topsix {

namespace {

template <glm::length_t size>
void CheckSize(const Checker& check, const std::optional<glm::vec<size, float>>& field) {
    for (int axis = 0; field && axis < size; ++axis)
        check.That((*field)[axis] > 0, field, "sizes above 0");
}

} // namespace

int MeshPart::ShapeCount() const {
    return !!sphere + !!dome + !!box + !!cylinder + !!cone + !!prism + !!torus + !!ring + !!disc + !!quad + !!beam +
           !!capsule + !outline.empty();
}

void MeshPart::Check(const Checker& check) const {
    check.That(ShapeCount() <= 1, parts, "one shape a part; put the others under parts");
    for (const auto* field : {&sphere, &dome, &box, &surface})
        CheckSize(check, *field);
    for (const auto* field : {&cylinder, &cone, &prism, &torus, &ring, &disc, &quad, &beam})
        CheckSize(check, *field);
    for (const auto* field : {&capsule, &detail})
        check.That(field->value_or(1) > 0, *field, "a number above 0");
    for (const auto* field : {&tint, &bottomTint, &alpha, &unlit})
        check.That(field->value_or(0) >= 0 && field->value_or(0) <= 1, *field, "a share from 0 to 1");
    for (const auto* field : {&top, &rim, &gloss})
        check.That(field->value_or(0) >= 0, *field, "0 or more");
    check.That(material.value_or(0) >= 0, material, "0 or more");
    // 0 stands for unset and leaves the number of sides to the tessellation.
    check.That(sides == 0 || (sides >= 3 && sides <= 64), sides, "3 to 64 sides");
    check.That(outline.empty() || outline.size() >= 3, outline, "at least three points");
    // A beam needs a direction to be turned to. A capsule may have both ends in one place, where
    // it becomes a ball.
    check.That(!beam || from != to, to, "a point other than from");
    // One axis at 0 is enough to make the product 0. Such a placement has no inverse, which the
    // normals need.
    check.That(scale.x * scale.y * scale.z != 0, scale, "a scale other than 0");
    check.NotNegative(round);
    check.Positive(depth);
}

} // namespace topsix
