/*
 * Runs a template's builder, turns its exceptions into log entries and returns the finished root
 * or null.
 */
#include "engine/core/Template.h"

#include <exception>

#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace engine {

GameObject* Template::Instantiate(Transform* parent) const {
    if (!builder_) {
        Log::Error("Template '{}' is empty", name_);
        return nullptr;
    }
    // A handle, so that if the object is destroyed by the time the scope has closed, null is
    // returned rather than a dangling pointer.
    Handle<GameObject> root;
    {
        BuildScope scope;
        try {
            root = builder_(parent);
        } catch (const std::exception& e) {
            Log::Error("Template '{}' failed: {}", name_, e.what());
        } catch (...) {
            Log::Error("Template '{}' failed: unknown exception", name_);
        }
        // Left alone if the builder attached its root somewhere other than under the requested
        // parent.
        if (root && root->transform().parent() == parent) root->transform().SetAsLastSibling();
    }
    if (!root) Log::Error("Template '{}' built nothing", name_);
    return root.get();
}

GameObject* Instantiate(const Template& templ, Transform* parent) { return templ.Instantiate(parent); }

}  // namespace engine
