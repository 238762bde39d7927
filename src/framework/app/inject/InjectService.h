// The process-wide injection registry: one object per exact type (services bind themselves),
// and the injectable fields of each class (declared with InjectField), which BindFields fills.
#pragma once

#include <functional>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/events/Event.h"

namespace corvane {

// Who sees a declared field: the class's own private fields are filled only when it is the
// run-time class; protected and public ones also for every subclass.
enum class InjectAccess { Private, Inherited };

class InjectService {
public:
    template <typename T>
    static void Bind(T* obj) {
        Bind(typeid(T), static_cast<void*>(obj));
    }
    // Replaces an earlier entry for the type, then raises OnBindAction.
    static void Bind(std::type_index type, void* obj);

    // The object bound under exactly this type, or null.
    template <typename T>
    static T* Get() {
        return static_cast<T*>(Find(typeid(T)));
    }

    // Fills the injectable fields of the object's run-time class that have a bound object of
    // exactly their declared type; others are left as they are.
    template <typename C>
    static void BindFields(C* object) {
        if (!object) return;
        if constexpr (std::is_polymorphic_v<C>) {
            FillFields(typeid(*object), dynamic_cast<void*>(object));
        } else {
            FillFields(typeid(C), static_cast<void*>(object));
        }
    }

    static engine::Event<>& OnBindAction();

    // Forgets the bound objects (tests; the declared fields stay).
    static void Clear();

private:
    template <typename C>
    friend class InjectField;

    struct FieldSlot {
        std::type_index type;
        InjectAccess access;
        std::function<void(void* self, void* value)> set;
    };
    struct BaseLink {
        std::type_index type;
        void* (*toBase)(void*);
    };
    struct ClassFields {
        std::vector<FieldSlot> fields;
        std::vector<BaseLink> bases;
    };

    static void* Find(std::type_index type);
    static void FillFields(std::type_index type, void* self);
    static ClassFields& Declared(std::type_index type);
};

// Declares the injectable fields of C, once, from a static member of C (which may name its
// private fields):  const bool C::_injected = InjectField<C>().Base<B>().Field(&C::_service);
template <typename C>
class InjectField {
public:
    template <typename T>
    InjectField& Field(T* C::*member, InjectAccess access = InjectAccess::Private) {
        InjectService::Declared(typeid(C)).fields.push_back(
            {typeid(T), access, [member](void* self, void* value) {
                 static_cast<C*>(self)->*member = static_cast<T*>(value);
             }});
        return *this;
    }
    // C inherits the non-private injectable fields of B.
    template <typename B>
    InjectField& Base() {
        static_assert(std::is_base_of_v<B, C>);
        InjectService::Declared(typeid(C)).bases.push_back(
            {typeid(B),
             [](void* self) -> void* { return static_cast<B*>(static_cast<C*>(self)); }});
        return *this;
    }
    operator bool() const { return true; }
};

}  // namespace corvane
