/*
 * Builds the ten zombie templates, the shooter's goo ball and splash, and the skull, and adds the
 * managers that use them. An index into the list of ids ties everything together: it picks the
 * rig, the enemy class, the enemy type and the template name. The enemy component on the root is
 * the hub, holding pointers to the rig, health bar, coin popup and smoke, while relays on the rig
 * point back to it. Each builder leaves its object inactive.
 */
#include "scenes/templates/ZombieTemplate.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Controller.h"
#include "engine/drawing/Renderers.h"
#include "engine/navigation/PathAgent.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/buildings/BulletExplosion.h"
#include "game/waves/EnemyFlowManager.h"
#include "game/waves/EnemyManager.h"
#include "game/zombies/EnemyBullet.h"
#include "game/zombies/EnemyKinds.h"
#include "game/zombies/EnemyRelays.h"
#include "game/zombies/EnemySkull.h"
#include "scenes/game/FieldImage.h"
#include "scenes/game/FieldText.h"
#include "scenes/templates/FieldBar.h"
#include "scenes/templates/Rig.h"

#include <fmt/format.h>

#include <array>
#include <string>

namespace scenes {

namespace {

using game::enemyTypes;

// The kinds in template order: their ids name the rigs and the templates.
constexpr std::array<const char*, 10> kTemplateIds{"z1", "z2", "z3", "b1", "z4",
                                                   "z5", "z6", "z7", "z8", "rare"};

// The game scales a zombie by a random size around a quarter; the rig is built four times larger
// so that an average walker stands its two units.
constexpr float kRigEnlargement = 4;
// At the usual root scale of about a quarter this is some 2.4 field units up, and the bar below
// comes out about 1.1 wide.
constexpr glm::vec3 kHealthBar{0, 9.5f, 0};  // in the zombie's own units, above the head
constexpr glm::vec2 kHealthBarSize{4.4f, 0.7f};
constexpr glm::vec3 kCoins{0, 9, 0};
constexpr glm::vec2 kCoinIconSize{6, 6};      // the popup itself is shown at half scale
constexpr glm::vec2 kCoinTextBox{1000, 440};  // in hundredths of the popup's units
constexpr float kEndReachedDistance = 0.35f;  // the agent counts its end reached this close
constexpr float kSplashSeconds = 0.45f;
constexpr float kSkullSize = 0.5f;
constexpr int kShooterBulletsPooled = 8;
constexpr int kSplashesPooled = 8;
constexpr int kSkullsPooled = 30;

const engine::Color kHealthColour = engine::Color::Rgb(0xee5a48);

// Clothes and trousers that the tinted parts take, drawn in light grey.
const std::vector<engine::Color> kCloth{engine::Color::Rgb(0x7fa86b), engine::Color::Rgb(0x8d7bb5),
                                        engine::Color::Rgb(0xc98f5b), engine::Color::Rgb(0x6f9fc4),
                                        engine::Color::Rgb(0xb86a6a), engine::Color::Rgb(0xa3a06a)};
const std::vector<engine::Color> kTrousers{
    engine::Color::Rgb(0x4d5a7a), engine::Color::Rgb(0x5f4b3b), engine::Color::Rgb(0x3f5f4a),
    engine::Color::Rgb(0x6a5a6f)};

// Gives the first part of that name, or null. The pointer reaches into the controller's own list,
// so it must not outlive the controller.
const engine::RigPart* FindPart(const engine::Controller& rig, const std::string& name) {
    for (const engine::RigPart& part : rig.parts)
        if (part.name == name) return &part;
    return nullptr;
}

// A part the rig lacks gives an empty list, so callers need no check of their own.
std::vector<std::string> VariantsOf(const engine::Controller& rig, const std::string& name) {
    const engine::RigPart* part = FindPart(rig, name);
    return part ? part->variants : std::vector<std::string>{};
}

// A missing part counts as untinted.
bool Tinted(const engine::Controller& rig, const std::string& name, const char* slot) {
    const engine::RigPart* part = FindPart(rig, name);
    return part && part->tint == slot;
}

// The cases follow the order of the template ids: 1 is "z2", 3 is "b1", 8 is "z8". Index 0, "z1",
// and index 9, "rare", both take the default and become ordinary walkers. Inserting an id means
// shifting these cases and the enemy types with it.
game::Enemy& AddEnemy(engine::Object& root, int index) {
    switch (index) {
        case 1:
            return root.AddComponent<game::EnemyCrawl>();
        case 2:
            return root.AddComponent<game::EnemyBig>();
        case 3:
            return root.AddComponent<game::EnemyBoss>();
        case 4:
            return root.AddComponent<game::EnemyBloober>();
        case 5:
            return root.AddComponent<game::EnemyBomber>();
        case 6:
            return root.AddComponent<game::EnemyShooter>();
        case 7:
            return root.AddComponent<game::EnemyQueen>();
        case 8:
            return root.AddComponent<game::EnemyInsect>();
        default:
            return root.AddComponent<game::EnemyNormal>();
    }
}

void BuildHealthBar(engine::Scene& scene, engine::Object& root, game::Enemy& enemy) {
    const FieldBar bar =
        BuildFieldBar(scene, root, "Health", kHealthBar, kHealthBarSize, kHealthColour);
    enemy.healthContainer = &bar.frame;
    enemy.healthFill = &bar.fill;
}

// The enemy is given the plain image and text to fill in, while the field components beside them
// hold the layer, size and style used on the field.
void BuildCoins(engine::Scene& scene, engine::Object& root, game::Enemy& enemy) {
    engine::Object& popup = scene.CreateObject("Coins", &root);
    popup.SetLocalPosition(kCoins);
    auto& icon = popup.AddComponent<engine::Image>();
    icon.SetSprite("icons/coins");
    auto& drawnIcon = popup.AddComponent<FieldImage>();
    drawnIcon.layer = engine::FieldLayer::Overlay;
    drawnIcon.size = kCoinIconSize;
    // Across, the offset is 3 for half the icon, 5 for half the box (1000 hundredths is 10 units)
    // and a gap of 0.3, so 8.3. The box then spans 3.3 to 13.3, and left-aligned words begin at
    // 3.3 whatever their length.
    engine::Object& label = scene.CreateObject("Text", &popup);
    // The amount starts just right of the icon; the text's box is centred on its object.
    label.SetLocalPosition({kCoinIconSize.x * 0.5f + kCoinTextBox.x * 0.005f + 0.3f, 0, 0});
    auto& text = label.AddComponent<engine::Text>();
    auto& drawnText = label.AddComponent<FieldText>();
    drawnText.layer = engine::FieldLayer::Overlay;
    drawnText.order = 1;
    drawnText.box = kCoinTextBox;
    drawnText.style.size = 360;
    drawnText.style.outline = 40;
    drawnText.style.color = engine::Color::Rgb(0xffd23f);
    drawnText.style.align = engine::TextAlign::Left;
    drawnText.style.verticalAlign = engine::TextVerticalAlign::Middle;
    drawnText.style.wrap = false;
    popup.SetActive(false);
    enemy.coins = &popup;
    enemy.coinsImage = &icon;
    enemy.coinsIcon = "icons/coins";
    enemy.textCoins = &text;
}

// Fills the enemy's lists of looks from the rig's part variants. It reads the enemy type, so that
// must be set before the call.
void DressFromRig(const engine::Controller& controller, game::Enemy& enemy) {
    // These two kinds take their variants from the part "Head", the others from "Head_A".
    const bool bareHead = enemy.enemyType == enemyTypes::big || enemy.enemyType == enemyTypes::boss;
    enemy.headSprites = VariantsOf(controller, bareHead ? "Head" : "Head_A");
    enemy.bodies = VariantsOf(controller, "Body");
    if (enemy.enemyType == enemyTypes::big) {
        enemy.arm1 = VariantsOf(controller, "Arm_1");
        enemy.arm2 = VariantsOf(controller, "Arm_2");
    }
    // Colours are handed over only where the rig marks the part with the matching tint slot;
    // otherwise the enemy's colour list is left as it was.
    if (Tinted(controller, "Body", "cloth")) enemy.colorBodyArm = kCloth;
    if (Tinted(controller, "Leg_1", "trim")) enemy.colorLegs = kTrousers;
}

// The relays sit on the rig's object, not on the root, and each is given the enemy it reports to.
// The casts go by the enemy's actual class, so only the big and boss kinds get an attack relay.
void WireRelays(engine::Object& rig, game::Enemy& enemy) {
    rig.AddComponent<game::EnemyHelper>().enemy = &enemy;
    rig.AddComponent<game::EnemyDeath>().enemy = &enemy;
    if (auto* big = dynamic_cast<game::EnemyBig*>(&enemy))
        rig.AddComponent<game::EnemyBigAttack>().enemyBig = big;
    if (auto* boss = dynamic_cast<game::EnemyBoss*>(&enemy))
        rig.AddComponent<game::EnemyBossAttack>().enemyBoss = boss;
}

// The index must be 0 to 9, as it is used unchecked on the id list. The enemy component is made
// first because the later steps store their pointers in it.
engine::Object& BuildZombie(engine::Scene& scene, engine::Object* parent, int index) {
    const std::string id = kTemplateIds[index];
    engine::Object& root = scene.CreateObject(fmt::format("Zombie_{}", id), parent);
    root.AddComponent<engine::SortGroup>();
    auto& walker = root.AddComponent<engine::PathAgent>();
    walker.agent().endReachedDistance = kEndReachedDistance;
    game::Enemy& enemy = AddEnemy(root, index);
    enemy.ai = &walker;
    // The rare walker has index 9 but takes type 0, the same as "z1"; for the others the type's
    // value is the index, so the enumerators must keep the order of the ids.
    enemy.enemyType = static_cast<enemyTypes>(index == 9 ? 0 : index);

    if (engine::Object* rig = BuildRig(scene, root, fmt::format("zombie_{}", id), "Zombie")) {
        // Multiplies instead of setting, so a scale the rig already has is kept: a rig at 1 goes
        // to 4, and under a root at 0.25 it is back to 1.
        rig->SetLocalScale(rig->localScale() * kRigEnlargement);
        // Moves the shadow alone to the shadow layer, apart from the body's other pictures.
        if (engine::Object* shadow = rig->FindChild("Shadow"))
            if (auto* picture = shadow->GetComponent<engine::SpriteRenderer>())
                picture->layer = engine::FieldLayer::Shadows;
        enemy.zombie = rig;
        enemy.anim = RigAnimator(*rig);
        // These paths must match the part names in the rigs; a renamed part would no longer be
        // found.
        enemy.aimBody = rig->Find("Body/AimBody");
        enemy.aimHead = rig->Find("Body/Head/AimHead");
        enemy.head = rig->Find("Body/Head");
        enemy.shootPosition = rig->Find("Body/Launcher/ShootPosition");
        // Dressing needs the loaded controller. Without one the zombie keeps its looks lists
        // untouched but still gets its relays.
        if (enemy.anim && enemy.anim->controller()) DressFromRig(*enemy.anim->controller(), enemy);
        WireRelays(*rig, enemy);
    }
    // The smoke hangs from the root beside the rig, so the rig's enlargement does not touch it,
    // and hiding the rig would not hide it.
    if (engine::Object* smoke = BuildRig(scene, root, "death_smoke", "DeathSmoke")) {
        SetRigLayer(*smoke, engine::FieldLayer::Effects);
        smoke->SetActive(false);
        enemy.particleDeath = smoke;
    }
    BuildHealthBar(scene, root, enemy);
    BuildCoins(scene, root, enemy);
    // Moved to the parking position before it is switched off, so an unused zombie does not rest
    // on the field.
    root.SetPosition(game::Enemy::kParkingPosition);
    root.SetActive(false);
    return root;
}

engine::Object& BuildShooterBullet(engine::Scene& scene, engine::Object* parent) {
    engine::Object& root = scene.CreateObject(kShooterBulletTemplate, parent);
    // The ball is only the picture; the bullet component sits on the root and is added even if the
    // rig is missing.
    if (engine::Object* ball = BuildRig(scene, root, "goo_ball", "Ball"))
        SetRigLayer(*ball, engine::FieldLayer::Effects);
    root.AddComponent<game::EnemyBullet>();
    root.SetActive(false);
    return root;
}

engine::Object& BuildShooterSplash(engine::Scene& scene, engine::Object* parent) {
    engine::Object& root = scene.CreateObject(kShooterSplashTemplate, parent);
    if (engine::Object* splat = BuildRig(scene, root, "goo_splat", "Splat"))
        SetRigLayer(*splat, engine::FieldLayer::Effects);
    // The splash's hide time is set here, in seconds, so a longer splat animation needs this
    // constant raised too.
    root.AddComponent<game::BulletExplosion>().hideTime = kSplashSeconds;
    root.SetActive(false);
    return root;
}

// The picture and the skull component share the root, so the half scale applies to the picture
// directly. The first of the three sprites is shown until another is set.
engine::Object& BuildSkull(engine::Scene& scene, engine::Object* parent) {
    engine::Object& root = scene.CreateObject(kSkullTemplate, parent);
    root.SetLocalScale({kSkullSize, kSkullSize});
    auto& picture = root.AddComponent<engine::SpriteRenderer>();
    picture.layer = engine::FieldLayer::Decals;
    picture.SetSprite("effects/skull_1");
    auto& skull = root.AddComponent<game::EnemySkull>();
    skull.image = &picture;
    skull.sprites = {"effects/skull_1", "effects/skull_2", "effects/skull_3"};
    root.SetActive(false);
    return root;
}

}  // namespace

void RegisterZombieTemplates() {
    engine::World& world = engine::World::Get();
    // The index is captured by value because the builders run later, when the loop variable is
    // gone.
    for (int index = 0; index < static_cast<int>(kTemplateIds.size()); ++index)
        world.RegisterTemplate(
            fmt::format("Zombie_{}", kTemplateIds[index]),
            [index](engine::Scene& scene, engine::Object* parent) -> engine::Object& {
                return BuildZombie(scene, parent, index);
            });
    world.RegisterTemplate(kShooterBulletTemplate, BuildShooterBullet);
    world.RegisterTemplate(kShooterSplashTemplate, BuildShooterSplash);
    world.RegisterTemplate(kSkullTemplate, BuildSkull);
}

// Builds the names with the same pattern as the registration, so each entry finds its template.
// Position matters: 0 to 8 are the nine kinds and 9 is the rare walker.
std::vector<game::PoolTemplate> ZombieTemplates() {
    std::vector<game::PoolTemplate> templates;
    templates.reserve(std::size(kTemplateIds));
    for (const char* id : kTemplateIds) templates.push_back({fmt::format("Zombie_{}", id)});
    return templates;
}

// Zombies go to the enemy manager as a list of templates and are not queued in the pool here. The
// pool must already be on this object, or the ball, splash and skull entries are left out.
void AddZombieManagers(engine::Object& managers) {
    managers.AddComponent<game::EnemyManager>().enemyTemplates = ZombieTemplates();
    managers.AddComponent<game::EnemyFlowManager>();
    if (auto* pool = managers.GetComponent<game::ObjectPoolManager>()) {
        pool->itemsToPool.push_back({{kShooterBulletTemplate}, kShooterBulletsPooled});
        pool->itemsToPool.push_back({{kShooterSplashTemplate}, kSplashesPooled});
        pool->itemsToPool.push_back({{kSkullTemplate}, kSkullsPooled});
    }
}

}  // namespace scenes
