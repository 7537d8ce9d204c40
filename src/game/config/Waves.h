#pragma once

#include <vector>

namespace game {

/// The statistics of the nine zombie kinds: health at wave 0, health added per wave and the range
/// of the random speed, followed by the special numbers of the kinds that have them, and the coin
/// amount by wave.
struct Waves {
    float z1Base = 0, z1Rate = 0, z1MinSpeed = 0, z1MaxSpeed = 0;
    float z2Base = 0, z2Rate = 0, z2MinSpeed = 0, z2MaxSpeed = 0;
    float z3Base = 0, z3Rate = 0, z3MinSpeed = 0, z3MaxSpeed = 0;
    float b1Base = 0, b1Rate = 0, b1MinSpeed = 0, b1MaxSpeed = 0;
    float z4Base = 0, z4Rate = 0, z4MinSpeed = 0, z4MaxSpeed = 0;
    float z4AreaDamage = 0, z4AreaRange = 0;  // the bloober's splash
    float z5Base = 0, z5Rate = 0, z5MinSpeed = 0, z5MaxSpeed = 0;
    float z5AreaDamage = 0, z5AreaRange = 0, z5WallDamage = 0;  // the bomber's explosion
    float z6Base = 0, z6Rate = 0, z6MinSpeed = 0, z6MaxSpeed = 0;
    float z6Range = 0, z6WallDamage = 0;  // the shooter's reach and bullet
    float z7Base = 0, z7Rate = 0, z7MinSpeed = 0, z7MaxSpeed = 0;
    float z7SpawnMinTime = 0, z7SpawnMaxTime = 0, z7SpawnMinCount = 0, z7SpawnMaxCount = 0;
    float z8Base = 0, z8Rate = 0, z8MinSpeed = 0, z8MaxSpeed = 0;
    float z8BerserkMinTime = 0, z8BerserkMaxTime = 0, z8WallDamage = 0, z8BerserkSpeedBoost = 0;
    float min_speed = 0, max_speed = 0;  // not read
    std::vector<float> gold;             // coins by wave
};

}  // namespace game
