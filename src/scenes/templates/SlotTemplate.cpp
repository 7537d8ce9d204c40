/*
 * Registers the factory for a building slot: a round press area with a pad, a price tag and two
 * animated markers. The `BuildingSlot` component is added early, so that each part can be stored
 * in it as soon as it exists. The tag and the markers share one position and the same kind of
 * label, while the markers start hidden. A marker whose rig cannot be read is left out and the
 * rest of the slot is built as usual.
 */
#include "scenes/templates/SlotTemplate.h"

#include "engine/drawing/Renderers.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/widgets/Text.h"
#include "game/buildings/BuildingSlot.h"
#include "game/world/FieldLayers.h"
#include "scenes/game/FieldText.h"
#include "scenes/templates/Rig.h"

namespace scenes {

namespace {

constexpr float kPressRadius = 0.95f;
constexpr glm::vec3 kTagAt{0, 0.9f, 0};
const engine::Color kPriceColour = engine::Color::Rgb(0x2a2033);

// Makes the text for the tag and for both markers. Setup is split between two components: `Text`
// is what the slot keeps and writes to, `FieldText` decides how and where it is drawn.
engine::Text& Label(engine::Scene& scene, engine::Object& parent, const char* name) {
    engine::Object& label = scene.CreateObject(name, &parent);
    // Shifted to the right of the middle; on the price tag this makes up for the coin, which sits
    // at -0.5.
    label.SetLocalPosition({0.12f, 0, 0});
    auto& text = label.AddComponent<engine::Text>();
    auto& drawn = label.AddComponent<FieldText>();
    drawn.layer = engine::FieldLayer::Overlay;
    // Above the tag's own picture and the coin, which has order 1 on the same layer.
    drawn.order = 2;
    drawn.box = {130, 50};
    drawn.style.size = 30;
    drawn.style.color = kPriceColour;
    drawn.style.align = engine::TextAlign::Center;
    drawn.style.verticalAlign = engine::TextVerticalAlign::Middle;
    drawn.style.wrap = false;
    return text;
}

engine::Object& BuildSlot(engine::Scene& scene, engine::Object* parent) {
    engine::Object& root = scene.CreateObject(kSlotTemplate, parent);
    root.layer = game::kMouseEventsLayer;
    // The press area is a circle around the slot's origin, and the tag's middle at 0.9 lies just
    // inside its radius of 0.95.
    root.AddComponent<engine::Collider2D>().SetCircle(kPressRadius);
    auto& slot = root.AddComponent<game::BuildingSlot>();

    engine::Object& pad = scene.CreateObject("Background", &root);
    auto& picture = pad.AddComponent<engine::SpriteRenderer>();
    picture.SetSprite("buildings/slot");
    picture.layer = engine::FieldLayer::Decals;
    slot.background = &pad;

    engine::Object& price = scene.CreateObject("Price", &root);
    price.SetLocalPosition(kTagAt);
    auto& tag = price.AddComponent<engine::SpriteRenderer>();
    tag.SetSprite("buildings/price_tag");
    tag.layer = engine::FieldLayer::Overlay;
    engine::Object& coin = scene.CreateObject("Coin", &price);
    coin.SetLocalPosition({-0.5f, 0, 0});
    auto& coinPicture = coin.AddComponent<engine::SpriteRenderer>();
    coinPicture.SetSprite("buildings/coin");
    coinPicture.layer = engine::FieldLayer::Overlay;
    coinPicture.order = 1;
    slot.priceObject = &price;
    slot.textPrice = &Label(scene, price, "Text");

    // The slot's pointers for this marker are set only when the rig loads, so code that uses them
    // has to allow for its absence.
    if (engine::Object* spent = BuildRig(scene, root, "slot_coins_spent", "CoinsSpent")) {
        // `BuildRig` sets only the scale of the rig's object, so the position can be given
        // afterwards without disturbing it.
        spent->SetLocalPosition(kTagAt);
        SetRigLayer(*spent, engine::FieldLayer::Overlay);
        // The helper goes on the rig's own object, beside its animator, and leads back to the slot
        // on the root.
        spent->AddComponent<game::BuildingSlotHelper>().slot = &slot;
        slot.textCoinsSpent = &Label(scene, *spent, "Text");
        spent->SetActive(false);
        slot.coinsSpent = spent;
    }
    // Built just like the marker above and at the same spot, but tied to the slot's other pair of
    // fields, `textCoinsPrice` and `coinsPrice`.
    if (engine::Object* shortOf = BuildRig(scene, root, "slot_not_enough", "CoinsPrice")) {
        shortOf->SetLocalPosition(kTagAt);
        SetRigLayer(*shortOf, engine::FieldLayer::Overlay);
        shortOf->AddComponent<game::BuildingSlotHelper>().slot = &slot;
        slot.textCoinsPrice = &Label(scene, *shortOf, "Text");
        shortOf->SetActive(false);
        slot.coinsPrice = shortOf;
    }
    return root;
}

}  // namespace

void RegisterSlotTemplate() {
    engine::World::Get().RegisterTemplate(kSlotTemplate, BuildSlot);
}

}  // namespace scenes
