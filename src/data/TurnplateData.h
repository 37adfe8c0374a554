// The prizes of the lucky wheel. Accessors take the zero-based prize index i and read row i + 1.
#pragma once

#include "data/IData.h"

#include <string>

class TurnplateData : public IData {
public:
    static constexpr std::string_view kResource = "Data/TurnplateData";
    // A prize of this type adds phone credit instead of an item.
    static constexpr std::string_view kHuaFei = "HuaFei";
    // The report kind of a wheel grant.
    static constexpr int kTurnplateEvent = 1;

    static TurnplateData& Instance();

    // An ItemType name, or "HuaFei".
    const std::string& GetItemType(int index) const;
    int GetAwardCount(int index) const;
    const std::string& GetSpriteName(int index) const;

    // Grants prize index through the installed IItemGrant: phone credit for "HuaFei", otherwise the
    // item and an event report. With no grant installed, or an unknown item type, nothing is
    // granted and one line is logged.
    void AddAward(int index) const;

private:
    TurnplateData();
};
