/*
 * Connects services to the objects that use them through two static tables: the object bound to
 * each exact type, and the fields each class has declared. Bind stores a pointer and raises the
 * event; FillFields walks the second table and looks each field up in the first. The registry
 * deletes nothing it holds, so a bound object must outlive its entry.
 */
#include "framework/app/inject/InjectService.h"

namespace corvane {
namespace {

struct Registry {
    std::unordered_map<std::type_index, void*> objects;
};

Registry& Objects() {
    static Registry registry;
    return registry;
}

}  // namespace

InjectService::ClassFields& InjectService::Declared(std::type_index type) {
    // Function-local, so declarations made during static initialization find it ready.
    static std::unordered_map<std::type_index, ClassFields> declared;
    return declared[type];
}

engine::Event<>& InjectService::OnBindAction() {
    static engine::Event<> event;
    return event;
}

void InjectService::Bind(std::type_index type, void* obj) {
    // Stored before the event is raised, so a listener that calls Get already finds the new
    // object.
    Objects().objects[type] = obj;
    OnBindAction().Invoke();
}

void* InjectService::Find(std::type_index type) {
    auto& objects = Objects().objects;
    auto it = objects.find(type);
    return it == objects.end() ? nullptr : it->second;
}

void InjectService::FillFields(std::type_index type, void* self) {
    // Iterative walk up the declared bases; a base's private fields are not seen.
    struct Step {
        std::type_index type;
        void* self;
        bool runTimeClass;
    };
    std::vector<Step> pending{{type, self, true}};
    while (!pending.empty()) {
        Step step = pending.back();
        pending.pop_back();
        const ClassFields& fields = Declared(step.type);
        for (const FieldSlot& field : fields.fields) {
            if (!step.runTimeClass && field.access == InjectAccess::Private) continue;
            if (void* value = Find(field.type)) field.set(step.self, value);
        }
        for (const BaseLink& base : fields.bases) {
            // toBase shifts the pointer to the base part, whose address can differ from the
            // object's under multiple inheritance.
            pending.push_back({base.type, base.toBase(step.self), false});
        }
    }
}

void InjectService::Clear() {
    Objects().objects.clear();
}

}  // namespace corvane
