#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {
    holder_.reset(new GameObject("<scene " + name_ + ">"));
    holder_->ownerScene_ = this;
    holder_->AttachTransform(std::make_unique<Transform>());
    holder_->activeInHierarchy_ = true;
}

// Objects still here are freed without callbacks; the scene manager destroys them properly first.
Scene::~Scene() = default;

int Scene::rootCount() const { return holder_->transform().childCount(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (Transform* t : holder_->transform().GetChildren()) out.push_back(&t->gameObject());
    return out;
}

Transform& Scene::rootTransform() const { return holder_->transform(); }

}  // namespace engine
