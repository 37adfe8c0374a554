// The shop screen's display of the permanent double-coin card, refreshed when the card changes.
// The shop screen installs itself while it exists.
#pragma once

class IDoubleCoinDisplay {
public:
    virtual ~IDoubleCoinDisplay() = default;

    virtual void RefreshDoubleCoinShow() = 0;

    static void Install(IDoubleCoinDisplay* display);
    static IDoubleCoinDisplay* Installed();
};
