#pragma once
// The sorted children of one node of a list's entry tree, kept in a
// balanced search tree that also sums the rows each child shows (its own
// row plus, when it is expanded, the rows of its children). So a child is
// inserted at its sorted place, found by a row offset, and told how many
// rows come before it, each in logarithmic time: filling a list of N
// entries costs O(N log N), not a walk over the siblings per entry.
//
// The container links its children but does not own them: their memory
// is the list's (ccListBoxNodes). Each child carries its own links in the
// tree (ccListBoxEntry::links), so it can be erased or re-weighed without a
// search and costs no allocation of its own. A child's row count is 1 until
// SetRows says otherwise. A child that sorts after the last one is
// appended after a single comparison, so children added in their order
// cost no search.

#include <cstddef>
#include <cstdint>
#include <functional>

struct ccListBoxEntry;

class ccListBoxChildren {
public:
    // A child's place in the tree; only the container touches it.
    struct Links {
        ccListBoxEntry* left = nullptr;
        ccListBoxEntry* right = nullptr;
        ccListBoxEntry* up = nullptr;
        uint32_t priority = 0;
        int rows = 1;    // the child's own
        int sumRows = 1; // of its subtree
    };

    ccListBoxChildren() = default;
    ccListBoxChildren(const ccListBoxChildren&) = delete;
    ccListBoxChildren& operator=(const ccListBoxChildren&) = delete;

    bool empty() const { return m_root == nullptr; }
    std::size_t size() const { return m_size; }
    // The rows of all children together.
    int Rows() const;

    // Inserts the child after every child it does not sort before
    // (`before(child, other)` true when it sorts before `other`), so a child
    // equal to others goes after them. Returns the child.
    ccListBoxEntry* InsertUpperBound(ccListBoxEntry* child,
                                     const std::function<bool(const ccListBoxEntry& child, const ccListBoxEntry& other)>& before);
    // The first child for which `sortsBefore` (the key) is false, or null:
    // the children must be partitioned by it, as by a sort key.
    ccListBoxEntry* LowerBound(const std::function<bool(const ccListBoxEntry& child)>& sortsBefore) const;
    // Unlinks the child (with everything below it).
    void Erase(ccListBoxEntry* child);
    // Unlinks every child.
    void Clear();

    // The rows of the children before `child`.
    int RowsBefore(const ccListBoxEntry* child) const;
    // The child whose rows hold row `offset` of the children's rows (0 is the
    // first child's own row), and the rows before it; null past the end.
    ccListBoxEntry* ChildAtRow(int offset, int& rowsBefore) const;
    // The child now shows `rows` rows.
    void SetRows(ccListBoxEntry* child, int rows);

    ccListBoxEntry* First() const;
    ccListBoxEntry* Last() const { return m_last; }
    // The sibling after `child`, or null.
    static ccListBoxEntry* Next(const ccListBoxEntry* child);
    // The sibling before `child`, or null.
    static ccListBoxEntry* Previous(const ccListBoxEntry* child);

    template <typename F>
    void ForEach(F&& f) const
    {
        for (ccListBoxEntry* child = First(); child; child = Next(child))
            f(*child);
    }

private:
    void RotateUp(ccListBoxEntry* node);
    uint32_t NextPriority();

    ccListBoxEntry* m_root = nullptr;
    ccListBoxEntry* m_last = nullptr; // the last child in order
    uint32_t m_size = 0;
    uint32_t m_seed = 0x9E3779B9u;
};
