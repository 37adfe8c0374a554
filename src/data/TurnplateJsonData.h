// The lucky wheel's configuration document "Data/TurnplateJsonData": prize weights, spins per day
// and the wait before each next spin. Read only; the shipped document is both current and default.
#pragma once

#include "data/JsonValue.h"
#include "data/SingletonBase.h"

#include <string_view>
#include <vector>

class TurnplateJsonData : public SingletonBase<TurnplateJsonData> {
public:
    static constexpr std::string_view kResource = "Data/TurnplateJsonData";

    JsonValue::Object miniJsonData;
    JsonValue::Object miniOriginalFileJsonData;

    // The prize weights, one per wheel prize: "MoneyProbability" when moneyActive, else
    // "NoMoneyProbability".
    std::vector<int> GetProbability(bool moneyActive);
    // Seconds to wait before the next spin, by the spins already used today; past the end of the
    // list the last wait keeps applying.
    int GetIntervalTime();
    // Spins allowed per day.
    int GetTotalTime();

    const JsonValue& GetProperty(std::string_view key);

private:
    friend class SingletonBase<TurnplateJsonData>;
    TurnplateJsonData();
};
