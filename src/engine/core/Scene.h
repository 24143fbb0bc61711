#pragma once
// A loaded scene: its name and its root objects, which it owns (under a hidden root transform that
// never shows as anyone's parent).
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    // The hidden parent of the root objects.
    Transform& rootTransform() const;

private:
    std::string name_;
    std::unique_ptr<GameObject> holder_;
};

}  // namespace engine
