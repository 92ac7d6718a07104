#pragma once
// The data tables the game reads once at start-up, before the first scene, and the scenes' view
// of them.
#include <string>

namespace pelorin {

class Resources;
class BoxData;
class ColorData;
class EquipmentImage;
class ItemNodeGroupData;
class ItemNodeImage;
class LevelData;
class RandomReward;
class RewardIcon;
class Unit;

class GameDataBoot {
public:
    // Declares every folder's tables and reads those not read yet. Answers the message of the first
    // bad file (file, entry, problem), or the empty text when everything is in.
    static std::string LoadGameData(const Resources& resources);

    // The loaded tables (null for one that is not loaded).
    struct Tables {
        const ItemNodeGroupData* planes = nullptr;
        const LevelData* levels = nullptr;
        const BoxData* boxes = nullptr;
        const ItemNodeImage* planeOnCell = nullptr;
        const ItemNodeImage* planeIcon = nullptr;
        const ItemNodeImage* planeFlying = nullptr;
        const ColorData* trailColours = nullptr;
        const EquipmentImage* equipment = nullptr;
        const Unit* units = nullptr;
        const RandomReward* rewardBoxes = nullptr;
        const RandomReward* touchBoxes = nullptr;
        const RewardIcon* rewardIcons = nullptr;
    };
    static Tables GetTables();
};

}  // namespace pelorin
