/*
 * Loads and stores the system collection and its records, creates systems with fresh ids, and
 * lists names in case-insensitive order. The collection is a name-keyed map that owns each system.
 * A name is both the map key and the record's own field, so loading and creation set the two
 * alike.
 */
#include "catalog/CCADSystem.h"

#include "support/ccText.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int32_t kSystemVersion = 10;

} // namespace

void CCADSystem::Serialize(ArchiveReader& archive)
{
    // The version read replaces m_nVersion but does not change which fields follow.
    m_nVersion = archive.ReadI32();
    m_nId = archive.ReadI32();
    m_strName = archive.ReadString();
}

void CCADSystem::Serialize(ArchiveWriter& archive) const
{
    archive.WriteI32(kSystemVersion);
    archive.WriteI32(m_nId);
    archive.WriteString(m_strName);
}

void CCADSystemsCol::Serialize(ArchiveReader& archive)
{
    RemoveAll();
    m_nVersion = archive.ReadI32();
    m_nLastId = archive.ReadI32();
    const int32_t count = archive.ReadI32();
    for (int32_t i = 0; i < count; ++i) {
        auto system = std::make_unique<CCADSystem>();
        system->Serialize(archive);
        if (system->m_strName.empty())
            continue;
        std::string name = system->m_strName;
        m_Systems[std::move(name)] = std::move(system);
    }
}

void CCADSystemsCol::Serialize(ArchiveWriter& archive) const
{
    archive.WriteI32(kSystemVersion);
    archive.WriteI32(m_nLastId);
    // Counting first makes the stored count match exactly the records the loop below writes.
    const auto named = std::count_if(m_Systems.begin(), m_Systems.end(),
                                     [](const auto& entry) { return !entry.second->m_strName.empty(); });
    archive.WriteU32(static_cast<uint32_t>(named));
    for (const auto& entry : m_Systems) {
        if (!entry.second->m_strName.empty())
            entry.second->Serialize(archive);
    }
}

CCADSystem* CCADSystemsCol::CreateSystem(const std::string& name)
{
    auto system = std::make_unique<CCADSystem>();
    // With a last id of 7, the new system gets 8 and the collection keeps 8 as its last id.
    system->m_nId = ++m_nLastId;
    system->m_strName = name;
    CCADSystem* created = system.get();
    // Assigning over an existing name destroys the system held there.
    m_Systems[name] = std::move(system);
    return created;
}

std::vector<std::string> CCADSystemsCol::GetSortedNames() const
{
    // Pairing each name with its upper-case form lets the sort compare forms only. Ties such as
    // "ABC" and "abc" stay in map order, which puts "ABC" first.
    std::vector<std::pair<std::string, std::string>> keyed;  // upper-case form, name
    for (const auto& entry : m_Systems)
        keyed.emplace_back(ccMakeUpper(entry.first), entry.first);
    // std::string compares its bytes as unsigned char.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (auto& entry : keyed)
        names.push_back(std::move(entry.second));
    return names;
}
