#pragma once
// A template is a function that builds a fresh object tree under a parent and returns its root:
//
//   GameObject* MakeChessTile(Transform* parent);
//   Template chessTile("ChessTile", &MakeChessTile);
//   GameObject* tile = Instantiate(chessTile, boardRoot);
//
// Instantiate runs the builder inside a BuildScope and makes the result the parent's last child.
#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

class Template {
public:
    using Builder = std::function<GameObject*(Transform* parent)>;

    Template() = default;
    Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(builder_); }
    // Null (logged) if the template is empty or its builder made nothing.
    GameObject* Instantiate(Transform* parent = nullptr) const;

private:
    std::string name_;
    Builder builder_;
};

}  // namespace engine
