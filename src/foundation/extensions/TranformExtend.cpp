/*
 * Destroys, fetches and sorts the direct children of a transform. Sorting orders a copy of the
 * child list through CompareNames, then hands it back to the transform. No state is kept between
 * calls.
 */
#include "foundation/extensions/TranformExtend.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace NxaUtils {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// Names as people sort them: "a" < "B" < "b" < "c".
int CompareNames(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        char x = Lower(a[i]);
        char y = Lower(b[i]);
        // Compared as unsigned, so bytes above 127 sort after ASCII even where char is signed.
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
    }
    // Length decides before case does: "Tile" comes before "tile2".
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Only case can differ by now; "ab" against "aB" differs at index 1 and gives -1, lower case
    // first.
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) return IsUpper(a[i]) ? 1 : -1;
    }
    return 0;
}

}  // namespace

void TranformExtend::DestroyChildren(engine::Transform& transform) {
    for (engine::Transform* child : transform.GetChildren()) engine::Destroy(&child->gameObject());
}

void TranformExtend::DestroyChildrenImmediate(engine::Transform& transform) {
    // Counts down so that removing a child does not shift the indexes still to be visited.
    for (int i = transform.childCount() - 1; i >= 0; --i) {
        if (engine::Transform* child = transform.GetChild(i)) engine::DestroyImmediate(&child->gameObject());
    }
}

engine::Transform* TranformExtend::GetLastChild(const engine::Transform& transform) {
    return transform.childCount() == 0 ? nullptr : transform.GetChild(transform.childCount() - 1);
}

engine::Transform& TranformExtend::GetFirstChild(const engine::Transform& transform) {
    engine::Transform* first = transform.GetChild(0);
    if (first == nullptr) throw std::out_of_range("GetFirstChild: '" + transform.name() + "' has no children");
    return *first;
}

void TranformExtend::SortChildrenByName(engine::Transform& transform, bool reverse) {
    std::vector<engine::Transform*> children = transform.GetChildren();
    std::sort(children.begin(), children.end(), [reverse](engine::Transform* a, engine::Transform* b) {
        int c = CompareNames(a->name(), b->name());
        // Equal names must give false in both directions, as std::sort requires, so reverse tests
        // c > 0 rather than negating c < 0.
        return reverse ? c > 0 : c < 0;
    });
    transform.SetChildOrder(children);
}

}  // namespace NxaUtils
