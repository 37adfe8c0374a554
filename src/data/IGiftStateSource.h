// What the level table needs from the player's save document to decide the gift offers of a
// level: whether the player already took the level's in-race offer or its end-of-race offer.
#pragma once

class IGiftStateSource {
public:
    virtual ~IGiftStateSource() = default;

    virtual bool GetYizeGiftGetedState(int level) = 0;
    virtual bool GetPassGameGiftGetedState(int level) = 0;

    // The source the tables ask; nothing until the save document installs itself.
    static void Install(IGiftStateSource* source);
    static IGiftStateSource* Installed();
};
