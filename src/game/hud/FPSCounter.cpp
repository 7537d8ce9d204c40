/*
 * Counts Update calls against a real-time deadline and refreshes the caption once per period, so
 * changes of game speed do not distort the figure.
 */
#include "game/hud/FPSCounter.h"

#include "engine/core/Time.h"
#include "engine/widgets/Text.h"
#include "game/config/GameTranslations.h"

#include <fmt/format.h>

#include <array>

namespace game {

void FPSCounter::Start() {
    m_FpsNextPeriod = static_cast<float>(engine::Time::realtime()) + fpsMeasurePeriod;
}

void FPSCounter::Update() {
    ++m_FpsAccumulator;
    if (static_cast<float>(engine::Time::realtime()) <= m_FpsNextPeriod) return;
    // With a period of 0.5, 30 counted frames give 30 / 0.5 = 60; fractions are cut off.
    m_CurrentFps = static_cast<int>(static_cast<float>(m_FpsAccumulator) / fpsMeasurePeriod);
    m_FpsAccumulator = 0;
    m_FpsNextPeriod += fpsMeasurePeriod;
    if (fpsText) {
        const std::array values{fmt::format("{}", m_CurrentFps)};
        fpsText->SetText(GameTranslations::FormatPattern(display, values));
    }
}

}  // namespace game
