#pragma once
// The commands the main window knows and who answers them.
//
// The ribbon, the menus and the quick-access bar send command ids to the
// main frame; the frame asks the router. Every part of the program (the
// application, the file shell, the frame, later the document and the view)
// adds the commands it answers. One rule enables a command wherever it
// appears (ribbon, application menu, popups, keys): it has a handler and
// that handler's enable rule allows it. A known command without a handler
// is disabled, so commands of parts still to come show as unavailable; a
// key of a disabled command does nothing; an unknown id is none of the
// router's business.

#include <functional>
#include <map>
#include <set>
#include <vector>

class wxUpdateUIEvent;

class CommandRouter {
public:
    using Handler = std::function<void()>;
    using UpdateHandler = std::function<void(wxUpdateUIEvent&)>;

    // Ids the program's ribbon and menus send (handled or not).
    void AddKnownIds(const std::vector<int>& ids);

    // The handler of `id` (replacing an earlier one) and, optionally, the
    // handler that enables, checks or unchecks it; without one the command
    // is enabled.
    void Add(int id, Handler handler, UpdateHandler update = {});

    bool IsKnown(int id) const;
    bool HasHandler(int id) const { return m_handlers.count(id) != 0; }

    // Runs the handler when the enable rule allows it; false when `id` has
    // no handler.
    bool Execute(int id) const;
    // Sets the state of a known id; false (event untouched) for an unknown one.
    bool Update(wxUpdateUIEvent& event) const;

private:
    struct Entry {
        Handler handler;
        UpdateHandler update;
    };
    std::set<int> m_known;
    std::map<int, Entry> m_handlers;
};
