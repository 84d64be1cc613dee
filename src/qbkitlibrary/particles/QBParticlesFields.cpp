/*
 * Makes, switches, deletes and listens to the fields that act on particles in the frame step.
 * Fields are kept by name in a registry, and an unknown name prints a line and changes nothing.
 */
#include "qbkitlibrary/particles/QBParticles.hpp"

namespace qb {

Ref<FXField> QBParticles::fieldFor(std::string_view operation, const std::string& name) const {
    auto field = fields_.find(name);
    if (!field) print("--> Particles.{}(): SPECIFIED FX FIELD '{}' DOES NOT EXIST.", operation, name);
    return field;
}

void QBParticles::CreateFXField(const std::string& name, const FXFieldParams& params) {
    if (fields_.find(name)) {
        return print(
            "!!! Particles.CreateFXField(): FX FIELD '{}' NOT CREATED - (ALREADY EXISTS)! NAME MUST BE UNIQUE.", name);
    }
    fields_.add(name, make<FXField>(name, params));
    trace("CreateFxField(): ADDED FX FIELD '{}'", name);
}

void QBParticles::EnableFXField(const std::string& name, bool state) {
    // A disabled field keeps its name, its place and its listener.
    if (const auto field = fieldFor("EnableFXField", name)) field->enabled = state;
}

void QBParticles::DeleteFXField(std::string name) {
    // Taking the field frees the name at once, while the local reference serves for the rest of
    // the removal.
    const auto field = fields_.take(name);
    if (!field) return print("!!! Particles.DeleteFXField(): COULD NOT DELETE FX FIELD '{}' (NOT FOUND)", name);
    field->listener_.remove();
    field->removeSelf();
    trace("DeleteFXField(): DELETED FX FIELD '{}'", name);
}

void QBParticles::AddFXListener(const std::string& name, const Callback<FXFieldEvent>& listener) {
    const auto field = fieldFor("AddFXListener", name);
    // The new handle replaces the former one, so RemoveFXListener reaches only the listener added
    // last.
    if (field && listener) field->listener_ = field->addEventListener<FXFieldEvent>(*field, listener);
}

void QBParticles::RemoveFXListener(const std::string& name) {
    if (const auto field = fieldFor("RemoveFXListener", name)) field->listener_.remove();
}

}  // namespace qb
