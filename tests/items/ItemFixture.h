// Races with the item layer in them, built headless through a real engine as the race tests build
// theirs: every car gets the real item handler, the scene gets the road item spawner and the item
// services. The items' sounds and reports are recorded; the stand-in screens keep what they showed.
#pragma once

#include "race/RaceFixture.h"

#include "engine/GameObject.h"
#include "items/CreatePropManager.h"
#include "items/ItemAudio.h"
#include "items/ItemRaceScene.h"
#include "items/ItemReports.h"
#include "items/ItemScreens.h"
#include "items/ItemScreensStandIn.h"
#include "items/PropControl.h"
#include "race/RoadPathManager.h"

#include <string>
#include <utility>
#include <vector>

class ItemFixture : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        RaceScene::options().addItemHandler = [](engine::GameObject& car) -> PropControlBase* {
            return car.AddComponent<PropControl>();
        };
        RaceScene::options().addItemSpawner = [](engine::GameObject& spawner) { ItemRaceScene::Build(spawner); };
        ItemAudio::SetOutput({[this](ItemAudio::Sound sound) { itemSounds.push_back(sound); },
                              [this](const std::string& name) { namedSounds.push_back(name); }});
        ItemReports::SetOutput(
            {[this](ItemReports::EventType type, const std::vector<std::string>& pairs) {
                 events.emplace_back(type, pairs);
             },
             [this](ItemReports::DailyMissionType, int value) { dailyUses += value; }});
    }

    void TearDown() override {
        ItemAudio::SetOutput({});
        ItemReports::SetOutput({});
        RaceFixture::TearDown();
    }

public:
    // One item-group entry: template at lateral offset x, z along the group, with extra info.
    static std::string Entry(const std::string& templateName, float x, float z, const std::string& extra = "") {
        std::string text = templateName + "^" + Number(x) + "*0*" + Number(z) + "^0*0*0*1";
        if (!extra.empty()) {
            text += "^1*1*1^" + extra;
        }
        return text;
    }

    static std::string Group(int id, const std::vector<std::string>& entries) {
        std::string text = std::to_string(id) + ",";
        for (size_t i = 0; i < entries.size(); ++i) {
            text += (i > 0 ? "|" : "") + entries[i];
        }
        return text;
    }

protected:
    // Replaces the item groups, and makes level 1 a three-lap rank race against four rivals on
    // the first road with the given group list.
    void UseRoad(const std::vector<std::string>& groupRows, const std::string& levelContent) {
        std::vector<std::string> lines{"Id,Content"};
        lines.insert(lines.end(), groupRows.begin(), groupRows.end());
        WriteTable("Data/ItemGroupData", lines);
        WriteTable("Data/GameLevelData", {LevelHeader(), LevelRow(1, levelContent, 300, 3, "201|301|401|501", "Rank")});
    }

    PropControl& Items(size_t car = 0) { return *dynamic_cast<PropControl*>(Roster().propConList.at(car)); }
    CarMove& Car(size_t car) { return *Roster().carMoveList.at(car); }
    CreatePropManager& Spawner() { return *CreatePropManager::Instance; }
    ItemScreensStandIn& ItemScreen() { return *dynamic_cast<ItemScreensStandIn*>(ItemScreens::Instance); }

    bool HeardItem(ItemAudio::Sound sound) const {
        return std::find(itemSounds.begin(), itemSounds.end(), sound) != itemSounds.end();
    }

    // Puts a car at a road distance and lateral offset and keeps it there (not running).
    void Place(CarMove& car, float moveLen, float xOffset) {
        car.isRunning = false;
        car.moveLen = moveLen;
        car.xOffset = xOffset;
        const RoadPathManager& road = *RoadPathManager::Instance;
        car.transform().SetPosition(road.GetPointByLen(moveLen, xOffset));
        car.transform().LookAt(road.GetPointByLen(moveLen + 2.0f, xOffset));
    }

    static std::string Number(float value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.') {
            text.pop_back();
        }
        return text;
    }

    std::vector<ItemAudio::Sound> itemSounds;
    std::vector<std::string> namedSounds;
    std::vector<std::pair<ItemReports::EventType, std::vector<std::string>>> events;
    int dailyUses = 0;
};
