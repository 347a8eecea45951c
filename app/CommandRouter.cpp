#include "CommandRouter.h"

#include <wx/event.h>

void CommandRouter::AddKnownIds(const std::vector<int>& ids) { m_known.insert(ids.begin(), ids.end()); }

void CommandRouter::Add(int id, Handler handler, UpdateHandler update)
{
    m_known.insert(id);
    m_handlers[id] = Entry{std::move(handler), std::move(update)};
}

bool CommandRouter::IsKnown(int id) const { return m_known.count(id) != 0; }

bool CommandRouter::Execute(int id) const
{
    const auto found = m_handlers.find(id);
    if (found == m_handlers.end())
        return false;
    // A key reaches here without asking the rule first.
    if (found->second.update) {
        wxUpdateUIEvent state(id);
        found->second.update(state);
        if (state.GetSetEnabled() && !state.GetEnabled())
            return true;
    }
    // The handler may replace itself.
    const Handler handler = found->second.handler;
    handler();
    return true;
}

bool CommandRouter::Update(wxUpdateUIEvent& event) const
{
    if (!IsKnown(event.GetId()))
        return false;
    const auto found = m_handlers.find(event.GetId());
    // A command someone answers is enabled unless its update handler says
    // otherwise.
    event.Enable(found != m_handlers.end());
    if (found != m_handlers.end() && found->second.update)
        found->second.update(event);
    return true;
}
