/*
 * Implements the sorted-children container as a treap, keyed by the caller's comparison and
 * heap-ordered by pseudo-random priorities. Insertion either appends after the cached last child
 * or descends by `before`, then rotates the new leaf up while its priority beats its parent's.
 * Every node keeps `sumRows` equal to its own rows plus both subtrees' sums. RotateUp re-pulls the
 * two nodes it moves, while Erase and SetRows pull every ancestor, so the row queries can descend
 * by these sums.
 */
#include "support/ccListBoxChildren.h"

#include "support/ccListBox.h"

// A treap: a search tree by sort order whose random priorities keep it
// balanced, each node summing the rows of its subtree.

namespace {

using Links = ccListBoxChildren::Links;

Links& L(ccListBoxEntry* node) { return node->links; }

// A missing subtree counts zero rows, so leaves and one-sided nodes need no special case.
int SumOf(const ccListBoxEntry* node) { return node ? node->links.sumRows : 0; }

// Correct only when both children's sums are already current, which is why callers pull bottom-up.
void Pull(ccListBoxEntry* node)
{
    Links& links = L(node);
    links.sumRows = links.rows + SumOf(links.left) + SumOf(links.right);
}

void PullUp(ccListBoxEntry* node)
{
    for (; node; node = L(node).up)
        Pull(node);
}

ccListBoxEntry* Leftmost(ccListBoxEntry* node)
{
    while (node && L(node).left)
        node = L(node).left;
    return node;
}

ccListBoxEntry* Rightmost(ccListBoxEntry* node)
{
    while (node && L(node).right)
        node = L(node).right;
    return node;
}

} // namespace

void ccListBoxChildren::Clear()
{
    m_root = nullptr;
    m_last = nullptr;
    m_size = 0;
}

int ccListBoxChildren::Rows() const { return SumOf(m_root); }

uint32_t ccListBoxChildren::NextPriority()
{
    // xorshift32: cheap, and the same tree for the same fill every time.
    m_seed ^= m_seed << 13;
    m_seed ^= m_seed >> 17;
    m_seed ^= m_seed << 5;
    return m_seed;
}

// Lifts the node above its parent while keeping the in-order sequence. The parent is pulled before
// the node because it has become the node's child.
void ccListBoxChildren::RotateUp(ccListBoxEntry* node)
{
    ccListBoxEntry* parent = L(node).up;
    ccListBoxEntry* grand = L(parent).up;
    if (L(parent).left == node) {
        L(parent).left = L(node).right;
        if (L(parent).left)
            L(L(parent).left).up = parent;
        L(node).right = parent;
    } else {
        L(parent).right = L(node).left;
        if (L(parent).right)
            L(L(parent).right).up = parent;
        L(node).left = parent;
    }
    L(parent).up = node;
    L(node).up = grand;
    if (!grand)
        m_root = node;
    else if (L(grand).left == parent)
        L(grand).left = node;
    else
        L(grand).right = node;
    Pull(parent);
    Pull(node);
}

ccListBoxEntry* ccListBoxChildren::InsertUpperBound(
    ccListBoxEntry* node,
    const std::function<bool(const ccListBoxEntry& child, const ccListBoxEntry& other)>& before)
{
    // Resets links left from any earlier tree, so rows and sumRows start at 1.
    node->links = Links{};
    node->links.priority = NextPriority();
    ccListBoxEntry* parent = nullptr;
    ccListBoxEntry** link = &m_root;
    // The last child is the rightmost node and so has no right child. A node that does not sort
    // before it can simply become that right child.
    if (m_last && !before(*node, *m_last)) {
        // Children often come in their order (always in a list without sort
        // keys): after the last one, the child needs no search.
        parent = m_last;
        link = &L(parent).right;
    } else {
        while (*link) {
            parent = *link;
            link = before(*node, *parent) ? &L(parent).left : &L(parent).right;
        }
    }
    // The new node becomes the last child only in an empty tree or when it was linked as the old
    // last child's right child.
    if (!m_last || (parent == m_last && link == &L(parent).right))
        m_last = node;
    L(node).up = parent;
    *link = node;
    ++m_size;
    // The new leaf adds its rows to every subtree above it.
    for (ccListBoxEntry* p = parent; p; p = L(p).up)
        L(p).sumRows += L(node).sumRows;
    // Keeps the max-heap order of priorities; each rotation re-pulls the moved pair, so the sums
    // added above stay right.
    while (L(node).up && L(L(node).up).priority < L(node).priority)
        RotateUp(node);
    return node;
}

// Walks down remembering the leftmost node that does not sort before the key. Nodes that sort
// before it send the search right.
ccListBoxEntry* ccListBoxChildren::LowerBound(const std::function<bool(const ccListBoxEntry& child)>& sortsBefore) const
{
    ccListBoxEntry* found = nullptr;
    for (ccListBoxEntry* node = m_root; node;) {
        if (sortsBefore(*node)) {
            node = L(node).right;
        } else {
            found = node;
            node = L(node).left;
        }
    }
    return found;
}

void ccListBoxChildren::Erase(ccListBoxEntry* child)
{
    // Done before any rotation, because Previous reads the links that the rotations change.
    if (child == m_last)
        m_last = Previous(child);
    // Down to a leaf, keeping the priorities in order, then cut off.
    while (L(child).left || L(child).right) {
        ccListBoxEntry* left = L(child).left;
        ccListBoxEntry* right = L(child).right;
        // The child with the higher priority rises, so heap order holds among the remaining nodes.
        RotateUp(!right || (left && L(left).priority > L(right).priority) ? left : right);
    }
    ccListBoxEntry* parent = L(child).up;
    if (!parent)
        m_root = nullptr;
    else if (L(parent).left == child)
        L(parent).left = nullptr;
    else
        L(parent).right = nullptr;
    --m_size;
    L(child).up = nullptr;
    // The rotations already pulled the moved nodes; the old parent and its ancestors still count
    // the removed child's rows.
    PullUp(parent);
}

int ccListBoxChildren::RowsBefore(const ccListBoxEntry* child) const
{
    // The child added last is usually the last one: the rows of all others.
    if (child == m_last)
        return Rows() - child->links.rows;
    // Rows in the left subtree, plus, for each ancestor reached from its right side, that
    // ancestor's own rows and its left subtree.
    int rows = SumOf(child->links.left);
    for (const ccListBoxEntry* node = child; node->links.up; node = node->links.up) {
        const Links& up = node->links.up->links;
        if (up.right == node)
            rows += up.rows + SumOf(up.left);
    }
    return rows;
}

// Example: the root has 1 row and a left sum of 3, and offset is 4. Offset becomes 1 after the
// left subtree, then 0 after the root's own row, rowsBefore becomes 4, and the search continues
// right.
ccListBoxEntry* ccListBoxChildren::ChildAtRow(int offset, int& rowsBefore) const
{
    rowsBefore = 0;
    for (ccListBoxEntry* node = m_root; node;) {
        const int left = SumOf(L(node).left);
        if (offset < left) {
            node = L(node).left;
            continue;
        }
        offset -= left;
        if (offset < L(node).rows) {
            rowsBefore += left;
            return node;
        }
        offset -= L(node).rows;
        rowsBefore += left + L(node).rows;
        node = L(node).right;
    }
    return nullptr;
}

void ccListBoxChildren::SetRows(ccListBoxEntry* child, int rows)
{
    // An unchanged count skips the walk up the ancestors.
    if (L(child).rows == rows)
        return;
    L(child).rows = rows;
    PullUp(child);
}

ccListBoxEntry* ccListBoxChildren::First() const { return Leftmost(m_root); }

// In-order successor: the leftmost node of the right subtree, else the first ancestor reached from
// its left side.
ccListBoxEntry* ccListBoxChildren::Next(const ccListBoxEntry* child)
{
    if (child->links.right)
        return Leftmost(child->links.right);
    const ccListBoxEntry* node = child;
    while (node->links.up && node->links.up->links.right == node)
        node = node->links.up;
    return node->links.up;
}

ccListBoxEntry* ccListBoxChildren::Previous(const ccListBoxEntry* child)
{
    if (child->links.left)
        return Rightmost(child->links.left);
    const ccListBoxEntry* node = child;
    while (node->links.up && node->links.up->links.left == node)
        node = node->links.up;
    return node->links.up;
}
