#pragma once
// While one exists, Awake/OnEnable of new or activated components wait; when the outermost scope
// ends they run in the order they were asked for. Template functions open one so a component's
// Awake can find the children ("bg/free") built after it.
namespace engine {

class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
