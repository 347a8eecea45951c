#pragma once
// What the main frame asks of the application: the update notice. The
// application implements it; tests give their own.

class FrameHost {
public:
    virtual ~FrameHost() = default;

    // A newer program version was found; the caption bar shows it.
    virtual bool IsUpdateAvailable() const = 0;
    virtual void SetUpdateAvailable(bool available) = 0;
    // Starts the program's updater; the program keeps running. False when
    // the updater was refused or did not start.
    virtual bool RunUpdater() = 0;
};
