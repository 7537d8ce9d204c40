#pragma once

namespace scenes {

/// A building slot: the empty pad, its price tag, the coins-spent and not-enough markers, on the
/// layer that presses reach; registered as "BuildingSlot".
void RegisterSlotTemplate();

inline constexpr const char* kSlotTemplate = "BuildingSlot";

}  // namespace scenes
