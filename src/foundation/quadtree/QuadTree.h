#pragma once
// A region quadtree over 2-D points for neighbourhood queries. Queries return the bodies of every
// leaf the shape touches: a coarse candidate list, not an exact filter. Split children come from
// a class-wide pool of nodes and go back to it when the tree is cleared, so rebuilding a tree
// every frame allocates nothing once the pool is filled. Main thread only.
#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/media/Rect.h"

namespace NxaUtils {

class QuadTree {
public:
    class IQuadTreeBody {
    public:
        virtual ~IQuadTreeBody() = default;
        virtual engine::Vector2 Position() const = 0;
        // Not consulted by the tree.
        virtual bool QuadTreeIgnore() const { return false; }
    };

    class QuadTreePool {
    public:
        static constexpr int _maxPoolCount = 1024;
        static constexpr int _defaultMaxBodiesPerNode = 6;
        static constexpr int _defaultMaxLevel = 6;

        static void Init();
        // A node for `bounds` under `parent`, with its limits and the next level.
        static std::unique_ptr<QuadTree> GetQuadTree(const engine::Rect& bounds, QuadTree* parent);
        // Clears the node and keeps it while the pool holds at most 1024 nodes.
        static void PoolQuadTree(std::unique_ptr<QuadTree> tree);
        static int Count();

    private:
        // A stack, not a queue: spare nodes are alike, and a deque would allocate as it moves along.
        static std::vector<std::unique_ptr<QuadTree>>& Pool();
        static bool& Initialised();
    };

    QuadTree(const engine::Rect& bounds, int maxBodiesPerNode, int maxLevel);
    QuadTree(const engine::Rect& bounds, QuadTree* parent);
    ~QuadTree();
    QuadTree(const QuadTree&) = delete;
    QuadTree& operator=(const QuadTree&) = delete;

    void AddBody(IQuadTreeBody* body);
    // Query by (point.x, point.z).
    const std::vector<IQuadTreeBody*>& GetBodies(engine::Vector3 point, float radius);
    const std::vector<IQuadTreeBody*>& GetBodies(engine::Vector2 point, float radius);
    const std::vector<IQuadTreeBody*>& GetBodies(const engine::Rect& rect);
    bool ContainsCircle(engine::Vector2 circleCenter, float radius) const;
    bool ContainsRect(const engine::Rect& rect) const;
    // Gives every descendant back to the pool and empties the node.
    void Clear();
    // Every node's outline, deepest first, cyan, in the x-z plane at height 0.1.
    void DrawGizmos() const;

    // The quarter a point goes to; null for a leaf. Points on a centre line go low or left.
    QuadTree* GetQuadrant(engine::Vector2 point) const;
    QuadTree* GetLowestChild(engine::Vector2 point);

    const engine::Rect& bounds() const { return _bounds; }
    QuadTree* parent() const { return _parent; }
    int level() const { return _curLevel; }
    bool isLeaf() const { return !_childA; }
    const std::vector<IQuadTreeBody*>& bodies() const { return _bodies; }
    // A, B, C, D for k = 0..3; null for a leaf.
    QuadTree* child(int k) const;

private:
    void Split();
    // The outlines of the nodes at `level` below this one.
    void DrawOutlines(int level) const;
    void Reset(const engine::Rect& bounds, QuadTree* parent, int maxBodiesPerNode, int maxLevel, int level);
    template <class Touches>
    void Collect(const Touches& touches, std::vector<IQuadTreeBody*>& out) const;
    std::vector<IQuadTreeBody*>& Cache();

    QuadTree* _parent = nullptr;
    engine::Rect _bounds;
    std::vector<IQuadTreeBody*> _bodies;
    int _maxBodiesPerNode = QuadTreePool::_defaultMaxBodiesPerNode;
    int _maxLevel = QuadTreePool::_defaultMaxLevel;
    int _curLevel = 0;
    std::unique_ptr<QuadTree> _childA, _childB, _childC, _childD;
    std::unique_ptr<std::vector<IQuadTreeBody*>> _entCache;
};

}  // namespace NxaUtils
