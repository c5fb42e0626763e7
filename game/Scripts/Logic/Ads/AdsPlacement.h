#pragma once

namespace Game {

/// Where in the game an ad is asked for. The names, in lower case, are what analytics knows them by: never rename one.
enum class AdsPlacement {
    Unset = 0,
    Shop_Skin_Unlock = 1,

    EasyObby_Skip_Stage = 101,
    EasyObby_Checkpoint = 102,
    EasyObby_Booster_JetPack = 103,
    EasyObby_Booster_Shoes = 104,
    EasyObby_Shop_Stand = 105,
    EasyObby_Win_Continue = 106,
    EasyObby_Win_Home = 107,
    EasyObby_Die = 108,

    TheFloorIsLava_Booster_JetPack = 202,
    TheFloorIsLava_Booster_Shoes = 203,
    TheFloorIsLava_Start_Button = 204,
    TheFloorIsLava_Revive_OK = 205,
    TheFloorIsLava_Revive_Cancel = 206,
    TheFloorIsLava_Win_Continue = 207,
    TheFloorIsLava_Win_Home = 208,

    Settings_Button = 301,
    Settings_Home_Button = 302,

    ColorBlock_Booster_JetPack = 401,
    ColorBlock_Booster_Shoes = 402,
    ColorBlock_Revive_OK = 403,
    ColorBlock_Revive_Cancel = 404,
    ColorBlock_Win_Continue = 405,
    ColorBlock_Win_Home = 406,

    Home = 501,

    Ascendo_Skip_Stage = 601,
    Ascendo_Revive_Cancel = 602,
    Ascendo_Revive_OK = 603,
    Ascendo_Checkpoint = 604,
    Ascendo_Booster_Jetpack = 605,

    ParkourRace_Win_Continue = 701,
    ParkourRace_Win_Home = 702,
    ParkourRace_Lose_Retry = 703,
    ParkourRace_Lose_Home = 704,
    ParkourRace_Die = 705,

    Parrix_Select_Weapon = 801,
    Parrix_Select_Weapon_Cancel = 802,
    Parrix_Revive_OK = 803,
    Parrix_Revive_Cancel = 804,
    Parrix_Win_Continue = 805,
    Parrix_Win_Home = 806,

    GrowObby_Skip_Stage = 901,
    GrowObby_Win_Continue = 902,
    GrowObby_Win_Home = 903,
    GrowObby_Checkpoint = 904,
    GrowObby_Die = 905,
};

/// Tells the field tables how far to look for names.
constexpr int EnumLimit(AdsPlacement) {
    return static_cast<int>(AdsPlacement::GrowObby_Die) + 1;
}

}  // namespace Game
