/*
 * Sorts bodies by position into nested rectangles and answers circle and rectangle queries from
 * the leaves they touch. AddBody walks down to a leaf, which splits into four once it is too full.
 * Queries gather whole leaves, so a result is a list of candidates that may lie outside the shape
 * asked for. Bodies are held by raw pointer and are not moved when their position changes, so they
 * must stay alive while listed, and the tree has to be cleared and refilled to follow them. Child
 * nodes come from a shared static pool and return to it on Clear.
 */
#include "foundation/quadtree/QuadTree.h"

#include <algorithm>
#include <cmath>

#include "engine/world/Gizmos.h"

namespace NxaUtils {

using engine::Rect;

// --- pool ---

std::vector<std::unique_ptr<QuadTree>>& QuadTree::QuadTreePool::Pool() {
    static std::vector<std::unique_ptr<QuadTree>> pool = [] {
        std::vector<std::unique_ptr<QuadTree>> v;
        // One slot more than the limit, because PoolQuadTree still accepts a node when the size
        // equals _maxPoolCount.
        v.reserve(_maxPoolCount + 1);
        return v;
    }();
    return pool;
}

bool& QuadTree::QuadTreePool::Initialised() {
    static bool initialised = false;
    return initialised;
}

void QuadTree::QuadTreePool::Init() {
    Initialised() = true;
    auto& pool = Pool();
    pool.clear();
    for (int k = 0; k < _maxPoolCount; ++k)
        pool.push_back(std::make_unique<QuadTree>(Rect{}, _defaultMaxBodiesPerNode, _defaultMaxLevel));
}

int QuadTree::QuadTreePool::Count() { return static_cast<int>(Pool().size()); }

// Reuses a pooled node, or allocates one when the pool has run dry. A child takes its limits from
// the parent and lies one level deeper. The caller owns the node until it is given to
// PoolQuadTree.
std::unique_ptr<QuadTree> QuadTree::QuadTreePool::GetQuadTree(const Rect& bounds, QuadTree* parent) {
    if (!Initialised()) Init();
    auto& pool = Pool();
    if (pool.empty()) return std::make_unique<QuadTree>(bounds, parent);
    std::unique_ptr<QuadTree> node = std::move(pool.back());
    pool.pop_back();
    if (parent)
        node->Reset(bounds, parent, parent->_maxBodiesPerNode, parent->_maxLevel, parent->_curLevel + 1);
    else
        node->Reset(bounds, nullptr, _defaultMaxBodiesPerNode, _defaultMaxLevel, 0);
    return node;
}

void QuadTree::QuadTreePool::PoolQuadTree(std::unique_ptr<QuadTree> tree) {
    if (!tree) return;
    if (!Initialised()) Init();
    // Reset does not touch children, so a node has to enter the pool as an empty leaf. Clear pools
    // its children in turn, which takes a whole subtree apart.
    tree->Clear();
    tree->_parent = nullptr;
    // When the pool is full, the node is destroyed as the parameter goes out of scope.
    if (Pool().size() <= static_cast<size_t>(_maxPoolCount)) Pool().push_back(std::move(tree));
}

// --- node ---

QuadTree::QuadTree(const Rect& bounds, int maxBodiesPerNode, int maxLevel) {
    Reset(bounds, nullptr, maxBodiesPerNode, maxLevel, 0);
}

QuadTree::QuadTree(const Rect& bounds, QuadTree* parent) {
    if (parent)
        Reset(bounds, parent, parent->_maxBodiesPerNode, parent->_maxLevel, parent->_curLevel + 1);
    else
        Reset(bounds, nullptr, QuadTreePool::_defaultMaxBodiesPerNode, QuadTreePool::_defaultMaxLevel, 0);
}

QuadTree::~QuadTree() = default;

void QuadTree::Reset(const Rect& bounds, QuadTree* parent, int maxBodiesPerNode, int maxLevel, int level) {
    _bounds = bounds;
    _parent = parent;
    _maxBodiesPerNode = maxBodiesPerNode;
    _maxLevel = maxLevel;
    _curLevel = level;
    _bodies.clear();
    // A pooled node keeps its capacity, so this allocates only when the limit is larger than
    // before. The clamp keeps a negative limit away from reserve.
    if (_bodies.capacity() < static_cast<size_t>(std::max(0, maxBodiesPerNode))) _bodies.reserve(maxBodiesPerNode);
}

QuadTree* QuadTree::child(int k) const {
    switch (k) {
        case 0: return _childA.get();
        case 1: return _childB.get();
        case 2: return _childC.get();
        case 3: return _childD.get();
        default: return nullptr;
    }
}

// A is low x and low y, B high x, C high in both and D high y, matching the rectangles made in
// Split. A point on a centre line goes to the lower side: in bounds from 0 to 10, (5, 7) lands in
// D.
QuadTree* QuadTree::GetQuadrant(engine::Vector2 p) const {
    if (isLeaf()) return nullptr;
    const float cx = _bounds.x + _bounds.width / 2, cy = _bounds.y + _bounds.height / 2;
    if (p.x > cx) return p.y > cy ? _childC.get() : _childB.get();
    return p.y > cy ? _childD.get() : _childA.get();
}

QuadTree* QuadTree::GetLowestChild(engine::Vector2 point) {
    QuadTree* node = this;
    while (QuadTree* next = node->GetQuadrant(point)) node = next;
    return node;
}

void QuadTree::AddBody(IQuadTreeBody* body) {
    if (!body) return;
    // A position outside the bounds is not rejected; it ends up in a leaf at the border.
    QuadTree* leaf = GetLowestChild(body->Position());
    leaf->_bodies.push_back(body);
    // With a limit of 6, the seventh body causes the split. A leaf at _maxLevel just keeps
    // growing, which stops endless splitting when many bodies share one position.
    if (static_cast<int>(leaf->_bodies.size()) > leaf->_maxBodiesPerNode && leaf->_curLevel < leaf->_maxLevel)
        leaf->Split();
}

void QuadTree::Split() {
    const float x = _bounds.x, y = _bounds.y, w = _bounds.width / 2, h = _bounds.height / 2;
    _childA = QuadTreePool::GetQuadTree({x, y, w, h}, this);
    _childB = QuadTreePool::GetQuadTree({x + w, y, w, h}, this);
    _childC = QuadTreePool::GetQuadTree({x + w, y + h, w, h}, this);
    _childD = QuadTreePool::GetQuadTree({x, y + h, w, h}, this);
    // All four children must exist by now, since GetQuadrant chooses among them. If the bodies
    // crowd into one quadrant, AddBody may split that child too.
    while (!_bodies.empty()) {
        IQuadTreeBody* body = _bodies.back();
        _bodies.pop_back();
        GetQuadrant(body->Position())->AddBody(body);
    }
}

// Each query on this node clears and reuses one buffer, so a list returned earlier is overwritten;
// copy it to keep it.
std::vector<QuadTree::IQuadTreeBody*>& QuadTree::Cache() {
    if (!_entCache) {
        _entCache = std::make_unique<std::vector<IQuadTreeBody*>>();
        _entCache->reserve(64);
    }
    _entCache->clear();
    return *_entCache;
}

// Visits only children that pass the test. The starting node itself is not tested, so a tree that
// never split returns all its bodies however far away the query is.
template <class Touches>
void QuadTree::Collect(const Touches& touches, std::vector<IQuadTreeBody*>& out) const {
    if (isLeaf()) {
        out.insert(out.end(), _bodies.begin(), _bodies.end());
        return;
    }
    for (const QuadTree* c : {_childA.get(), _childB.get(), _childC.get(), _childD.get()})
        if (touches(*c)) c->Collect(touches, out);
}

const std::vector<QuadTree::IQuadTreeBody*>& QuadTree::GetBodies(engine::Vector3 point, float radius) {
    // The tree lies in the x-z plane: z serves as its y, and the height is ignored.
    return GetBodies(engine::Vector2{point.x, point.z}, radius);
}

const std::vector<QuadTree::IQuadTreeBody*>& QuadTree::GetBodies(engine::Vector2 point, float radius) {
    auto& out = Cache();
    Collect([&](const QuadTree& n) { return n.ContainsCircle(point, radius); }, out);
    return out;
}

const std::vector<QuadTree::IQuadTreeBody*>& QuadTree::GetBodies(const Rect& rect) {
    auto& out = Cache();
    Collect([&](const QuadTree& n) { return n.ContainsRect(rect); }, out);
    return out;
}

// Tests for overlap, not containment, on the distance from the centre with signs dropped, so one
// corner stands for all four. For half sizes of 5 and a radius of 2, an offset of (6, 6) is 1 past
// the corner each way, and 2 <= 4 touches. An offset of (6.9, 6.9) passes the first check but
// gives 7.22 > 4 and misses.
bool QuadTree::ContainsCircle(engine::Vector2 c, float r) const {
    const float hw = _bounds.width / 2, hh = _bounds.height / 2;
    const float dx = std::fabs(c.x - (_bounds.x + hw)), dy = std::fabs(c.y - (_bounds.y + hh));
    if (dx > hw + r || dy > hh + r) return false;
    if (dx <= hw || dy <= hh) return true;
    const float ex = dx - hw, ey = dy - hh;
    return ex * ex + ey * ey <= r * r;
}

// Also an overlap test; the comparisons are strict, so rectangles that share only an edge do not
// touch.
bool QuadTree::ContainsRect(const Rect& r) const {
    return _bounds.xMin() < r.xMax() && _bounds.xMax() > r.xMin() && _bounds.yMin() < r.yMax() &&
           _bounds.yMax() > r.yMin();
}

// Moving the children out leaves their pointers null, which makes this node a leaf again. Its
// bounds and limits stay, so it can be refilled at once.
void QuadTree::Clear() {
    QuadTreePool::PoolQuadTree(std::move(_childA));
    QuadTreePool::PoolQuadTree(std::move(_childB));
    QuadTreePool::PoolQuadTree(std::move(_childC));
    QuadTreePool::PoolQuadTree(std::move(_childD));
    _bodies.clear();
}

void QuadTree::DrawGizmos() const {
    // Deepest level first, then each level up to this node's own.
    const engine::Color old = engine::Gizmos::color;
    engine::Gizmos::color = {0, 1, 1, 1};
    for (int level = _maxLevel; level >= _curLevel; --level) DrawOutlines(level);
    // The gizmo colour is shared state, so the caller's value is put back.
    engine::Gizmos::color = old;
}

void QuadTree::DrawOutlines(int level) const {
    // A pass draws only nodes exactly at `level`; a branch that ends higher up adds nothing to it.
    if (_curLevel < level) {
        for (const QuadTree* c : {_childA.get(), _childB.get(), _childC.get(), _childD.get()})
            if (c) c->DrawOutlines(level);
        return;
    }
    // Drawn slightly above y = 0, with the rectangle's y used as world z.
    const float y = 0.1f;
    const engine::Vector3 a{_bounds.xMin(), y, _bounds.yMin()}, b{_bounds.xMax(), y, _bounds.yMin()};
    const engine::Vector3 c{_bounds.xMax(), y, _bounds.yMax()}, d{_bounds.xMin(), y, _bounds.yMax()};
    engine::Gizmos::DrawLine(a, b);
    engine::Gizmos::DrawLine(b, c);
    engine::Gizmos::DrawLine(c, d);
    engine::Gizmos::DrawLine(d, a);
}

}  // namespace NxaUtils
