/*
 * Describes strings, vectors of bools and the small math types, which have no member lists of
 * their own. The math types share FillTuple, where the order of the pointers is also the order in
 * which a JSON list fills the fields.
 */
#include "platform/reflect/TypeOf.h"

namespace hearthline::detail {
namespace {

/// Describes a record of reals that cannot carry a list of its own.
template <class T, auto... Pointers, class... Names>
void FillTuple(Type& type, std::string name, Names... names) {
    type.name = std::move(name);
    type.kind = Type::Kind::Record;
    MakeCopiedWhole<T>(type);
    // The builder starts with the kind Field, so what is added here can be found by FindField.
    MemberListBuilder<T> builder{type};
    (builder.template AddField<Pointers>(names), ...);
}

}  // namespace

void Fill(Type& type, std::string*) {
    type.name = "string";
    type.kind = Type::Kind::Text;
    MakeCopiedWhole<std::string>(type);
}

void Fill(Type& type, Vec2*) {
    FillTuple<Vec2, &Vec2::x, &Vec2::y>(type, "Vec2", "x", "y");
}

void Fill(Type& type, IntVec2*) {
    FillTuple<IntVec2, &IntVec2::x, &IntVec2::y>(type, "IntVec2", "x", "y");
}

void Fill(Type& type, Vec3*) {
    FillTuple<Vec3, &Vec3::x, &Vec3::y, &Vec3::z>(type, "Vec3", "x", "y", "z");
}

void Fill(Type& type, Vec4*) {
    FillTuple<Vec4, &Vec4::x, &Vec4::y, &Vec4::z, &Vec4::w>(type, "Vec4", "x", "y", "z", "w");
}

void Fill(Type& type, Quat*) {
    FillTuple<Quat, &Quat::x, &Quat::y, &Quat::z, &Quat::w>(type, "Quat", "x", "y", "z", "w");
}

void Fill(Type& type, Color*) {
    FillTuple<Color, &Color::r, &Color::g, &Color::b, &Color::a>(type, "Color", "r", "g", "b", "a");
    // Lets an authored document give a color as a text instead of its four numbers.
    type.parse = [](void* data, std::string_view text) { *static_cast<Color*>(data) = Color::Parse(text); };
}

void Fill(Type& type, Rect*) {
    FillTuple<Rect, &Rect::x, &Rect::y, &Rect::width, &Rect::height>(type, "Rect", "x", "y", "width", "height");
}

void Fill(Type& type, std::vector<bool>*) {
    using Flags = std::vector<bool>;
    // Packed bits have no addresses, so at stays null and setters must go through whole values.
    // That is why FillList, which takes the address of an element, is not used.
    type.kind = Type::Kind::List;
    MakeCopiedWhole<Flags>(type);
    type.element = &TypeOf<bool>;
    type.size = [](const void* data) { return static_cast<const Flags*>(data)->size(); };
    type.reset = [](void* data, std::size_t count) {
        *static_cast<Flags*>(data) = Flags(count);
        return true;
    };
}

}  // namespace hearthline::detail
