#include "support/ccListBoxChildren.h"

#include "support/ccListBox.h"

// A treap: a search tree by sort order whose random priorities keep it
// balanced, each slot summing the rows of its subtree.
struct ccListBoxChildren::Slot {
    std::unique_ptr<ccListBoxEntry> entry;
    Slot* left = nullptr;
    Slot* right = nullptr;
    Slot* up = nullptr;
    uint32_t priority = 0;
    int rows = 1;    // the child's own
    int sumRows = 1; // of this subtree
};

namespace {

using Slot = ccListBoxChildren::Slot;

int SumOf(const Slot* slot) { return slot ? slot->sumRows : 0; }

void Pull(Slot* slot) { slot->sumRows = slot->rows + SumOf(slot->left) + SumOf(slot->right); }

void DeleteSubtree(Slot* slot)
{
    while (slot) {
        DeleteSubtree(slot->left);
        Slot* right = slot->right;
        delete slot;
        slot = right;
    }
}

Slot* Leftmost(Slot* slot)
{
    while (slot && slot->left)
        slot = slot->left;
    return slot;
}

} // namespace

ccListBoxChildren::~ccListBoxChildren() { Clear(); }

void ccListBoxChildren::Clear()
{
    DeleteSubtree(m_root);
    m_root = nullptr;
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

void ccListBoxChildren::PullUp(Slot* slot)
{
    for (; slot; slot = slot->up)
        Pull(slot);
}

void ccListBoxChildren::RotateUp(Slot* slot)
{
    Slot* parent = slot->up;
    Slot* grand = parent->up;
    if (parent->left == slot) {
        parent->left = slot->right;
        if (parent->left)
            parent->left->up = parent;
        slot->right = parent;
    } else {
        parent->right = slot->left;
        if (parent->right)
            parent->right->up = parent;
        slot->left = parent;
    }
    parent->up = slot;
    slot->up = grand;
    if (!grand)
        m_root = slot;
    else if (grand->left == parent)
        grand->left = slot;
    else
        grand->right = slot;
    Pull(parent);
    Pull(slot);
}

ccListBoxEntry* ccListBoxChildren::InsertUpperBound(
    std::unique_ptr<ccListBoxEntry> child,
    const std::function<bool(const ccListBoxEntry& child, const ccListBoxEntry& other)>& before)
{
    auto* slot = new Slot;
    slot->entry = std::move(child);
    slot->entry->slot = slot;
    slot->priority = NextPriority();
    Slot* parent = nullptr;
    Slot** link = &m_root;
    while (*link) {
        parent = *link;
        link = before(*slot->entry, *parent->entry) ? &parent->left : &parent->right;
    }
    slot->up = parent;
    *link = slot;
    ++m_size;
    PullUp(parent);
    while (slot->up && slot->up->priority < slot->priority)
        RotateUp(slot);
    return slot->entry.get();
}

ccListBoxEntry* ccListBoxChildren::LowerBound(const std::function<bool(const ccListBoxEntry& child)>& sortsBefore) const
{
    Slot* found = nullptr;
    for (Slot* slot = m_root; slot;) {
        if (sortsBefore(*slot->entry)) {
            slot = slot->right;
        } else {
            found = slot;
            slot = slot->left;
        }
    }
    return found ? found->entry.get() : nullptr;
}

void ccListBoxChildren::Erase(ccListBoxEntry* child)
{
    Slot* slot = child->slot;
    // Down to a leaf, keeping the priorities in order, then cut off.
    while (slot->left || slot->right) {
        Slot* up = !slot->right || (slot->left && slot->left->priority > slot->right->priority) ? slot->left
                                                                                                 : slot->right;
        RotateUp(up);
    }
    Slot* parent = slot->up;
    if (!parent)
        m_root = nullptr;
    else if (parent->left == slot)
        parent->left = nullptr;
    else
        parent->right = nullptr;
    --m_size;
    delete slot;
    PullUp(parent);
}

int ccListBoxChildren::RowsBefore(const ccListBoxEntry* child) const
{
    const Slot* slot = child->slot;
    int rows = SumOf(slot->left);
    for (; slot->up; slot = slot->up) {
        if (slot->up->right == slot)
            rows += slot->up->rows + SumOf(slot->up->left);
    }
    return rows;
}

ccListBoxEntry* ccListBoxChildren::ChildAtRow(int offset, int& rowsBefore) const
{
    rowsBefore = 0;
    for (Slot* slot = m_root; slot;) {
        const int left = SumOf(slot->left);
        if (offset < left) {
            slot = slot->left;
            continue;
        }
        offset -= left;
        if (offset < slot->rows) {
            rowsBefore += left;
            return slot->entry.get();
        }
        offset -= slot->rows;
        rowsBefore += left + slot->rows;
        slot = slot->right;
    }
    return nullptr;
}

void ccListBoxChildren::SetRows(ccListBoxEntry* child, int rows)
{
    if (child->slot->rows == rows)
        return;
    child->slot->rows = rows;
    PullUp(child->slot);
}

ccListBoxEntry* ccListBoxChildren::First() const
{
    Slot* first = Leftmost(m_root);
    return first ? first->entry.get() : nullptr;
}

ccListBoxEntry* ccListBoxChildren::Next(const ccListBoxEntry* child)
{
    const Slot* slot = child->slot;
    if (slot->right)
        return Leftmost(slot->right)->entry.get();
    while (slot->up && slot->up->right == slot)
        slot = slot->up;
    return slot->up ? slot->up->entry.get() : nullptr;
}
