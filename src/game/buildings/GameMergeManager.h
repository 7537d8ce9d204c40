#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace game {

class Node;

/// Finds towers of equal level, and on the auto-merge button glides the first of the lowest pair
/// onto the second, pair after pair, each landing as a manual merge would.
class GameMergeManager final : public engine::Component {
public:
    static inline engine::Handle<GameMergeManager> Instance;

    float towerMergeSpeed = 30;
    bool autoMergeInProgress = false;  // manual pick-up waits meanwhile

    /// The towers that may merge: built, shown and not consumed, in the container's order.
    void GetNodes(std::vector<Node*>& result) const;
    static bool TryFindMergePair(const std::vector<Node*>& nodes, Node*& firstNode,
                                 Node*& secondNode, int& mergedLevel);
    bool CanMergeTowers();
    void AutoMergeTowers();

    // One press merges at most this many pairs more than the first.
    static constexpr int kMaxTries = 20;
    static constexpr float kLandingDistance = 0.2f;
    static constexpr float kBaseAmmunition = 10;

protected:
    void OnCreate() override;

private:
    engine::Routine MergeTowers();

    std::vector<Node*> activeTowerNodes;
};

}  // namespace game
