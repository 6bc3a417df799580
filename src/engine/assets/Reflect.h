#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

/// Names a type's fields and methods, once, at the end of its definition:
///
///     REFLECT(MenuScore, Ui, FIELDS(label, duration), METHODS(ButtonContinue))
///
/// The second argument is the base class, or `void`. The fields are what assets set, what a copy of a template
/// carries over and what a save holds, in this order after the base's; private ones may be listed, and run-time
/// state is left out. The methods, with at most one argument, can be bound by name. There is room for three lists of
/// 52 names each.
#define REFLECT(Self, Base, ...) REFLECT_LISTS(Self, Base, __VA_ARGS__ __VA_OPT__(, )(), (), ())
#define FIELDS(...) (__VA_ARGS__)
#define METHODS(...) (__VA_ARGS__)
#define REFLECT_LISTS(Self, Base, first, second, third, ...)                                                           \
public:                                                                                                                \
    using Reflected = Self;                                                                                            \
    using ReflectedBase = Base;                                                                                        \
    BOOST_DESCRIBE_CLASS(Self, (), first, second, third)

/// Names an enumeration's values, next to its definition. Assets use the names and saves the numbers.
#define REFLECT_ENUM(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)
#define REFLECT_NESTED_ENUM(Enum, ...) BOOST_DESCRIBE_NESTED_ENUM(Enum, __VA_ARGS__)

namespace topsix {

/// A reflected type may have `void Check(const Checker&) const`, which runs after an asset has set its fields.
class Checker;
/// It may also have `bool ReadShorthand(const Node&, Reader&)`, which is offered the asset's node first and returns
/// whether it took it.
class Node;
class Reader;

} // namespace topsix
