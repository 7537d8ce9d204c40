#pragma once

namespace game {

/// New base health for the zombie kinds from a wave on; only values above 0 replace the base.
struct WavesEnemyModifiers {
    int wave = 0;
    float z1Base = 0, z2Base = 0, z3Base = 0, b1Base = 0, z4Base = 0, z5Base = 0, z6Base = 0,
          z7Base = 0, z8Base = 0;
};

}  // namespace game
