#include "nrbf/Graph.h"

#include <utility>

namespace nrbf {

const Value* Object::Member(std::string_view name) const {
    const auto& names = type->memberNames;
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
        if (names[i] == name) return &values[i];
    }
    return nullptr;
}

Value* Object::Member(std::string_view name) {
    return const_cast<Value*>(std::as_const(*this).Member(name));
}

bool MethodMessage::HasCallArray() const {
    return (flags & (ArgsIsArray | ArgsInArray | ContextInArray | MethodSignatureInArray |
                     PropertiesInArray | ReturnValueInArray | ExceptionInArray)) != 0;
}

String& Graph::AddString(std::string text) {
    return strings.emplace_back(String{std::move(text)});
}

Object& Graph::AddObject(std::shared_ptr<const ClassInfo> type) {
    Object& object = objects.emplace_back();
    object.values.resize(type->memberNames.size());
    object.type = std::move(type);
    return object;
}

Array& Graph::AddArray(TypeInfo elementType, std::int32_t length) {
    Array array;
    array.lengths = {length};
    array.elementType = std::move(elementType);
    array.elements.resize(static_cast<std::size_t>(length));
    return AddArray(std::move(array));
}

Array& Graph::AddArray(Array array) {
    return arrays.emplace_back(std::move(array));
}

}  // namespace nrbf
