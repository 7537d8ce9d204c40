#pragma once

#include "engine/animation/Clip.h"
#include "engine/animation/Controller.h"

#include <memory>
#include <string>
#include <vector>

/// The pieces the interface's motions are made of, for screens that build motions of their own.
namespace scenes::kit {

/// Tracks that scale a part along both axes through the keys.
std::vector<engine::Track> ScaleTracks(const std::string& part,
                                       const std::vector<engine::Keyframe>& keys);
/// A clip that scales a part along both axes through the keys.
engine::Clip ScaleClip(const std::string& name, const std::string& part, float length,
                       const std::vector<engine::Keyframe>& keys,
                       std::vector<engine::ClipEvent> events, bool loop = false);
/// Open with an overshoot, then rest until "Close" (a trigger or a flag) plays the closing
/// motion, whose end event hides the object; a flag cleared during the close opens it again.
std::shared_ptr<engine::Controller> OpenClose(const std::string& name, const std::string& part,
                                              engine::ParameterKind close,
                                              const std::string& shownEvent,
                                              const std::string& endEvent);

}  // namespace scenes::kit
