/*
 * Loads the game's templates into a running scene and checks that they can be read, have the nodes
 * that code looks up by name, and run without recorded faults. Several tests take their names from
 * the folders under content/templates, so a new template is covered without a change here. The
 * line-ups also take pictures through a camera that each test places first.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "core/config/ConfigMgr.h"
#include "core/config/records/Hero.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "support/game/GameTest.h"

namespace Yoln::Testing {
namespace {

using World = GameTest;

// Returns a reference and so cannot report a missing template as null; the exception ends the test
// and names the path.
Node& Make(const std::string& path, Ref<Node> parent = {}) {
    const auto source = Assets::Load<Template>(path);
    if (!source) throw std::runtime_error(path + " cannot be read");
    return Instantiate(*source, parent);
}

/// The names of the templates in a folder of content/templates, in order.
std::set<std::string> TemplatesIn(const std::string& folder) {
    // A directory is listed in no fixed order; the sorted set gives each template the same place
    // in the picture on every run.
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator("content/templates/" + folder)) {
        names.insert(file.path().stem());
    }
    return names;
}

void LookFrom(Vec3 position) {
    Node& eye = Node::Create("Camera");
    eye.SetPosition(position);
    eye.LookAt({0, 1, 0});
    eye.Add<Camera>().fieldOfView = 40;
}

TEST_F(World, EveryTemplateCanBeRead) {
    int read = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator("content/templates")) {
        if (!file.is_regular_file()) continue;
        const std::string path = file.path().lexically_relative("content/templates").replace_extension();
        // Templates of views sit one level deeper in asset paths: "views/A" is loaded as
        // "Prefabs/UI/views/A", while "scenes/A" becomes "Prefabs/scenes/A".
        EXPECT_TRUE(Assets::Load<Template>((path.starts_with("views/") ? "Prefabs/UI/" : "Prefabs/") + path)) << path;
        ++read;
    }
    // Without a minimum, an empty folder would pass, since the loop would check nothing.
    EXPECT_GT(read, 50);
}

TEST_F(World, EveryHeroHasTheBonesThatItsWeaponsAndEffectsNeed) {
    Make("Prefabs/Scenes/senlin");
    LookFrom({0, 15.5, -20.5});

    for (int index = 0; const Hero* hero : ConfigMgr::Instance().GetAll<Hero>()) {
        Node& body = Make("Prefabs/Character/" + hero->Body);
        // Rows of three: index 4 is in the middle column, x = 0, and in the second row, z = 5.5 -
        // 3.9 = 1.6. The division by 3 is done on integers before the multiplication.
        body.SetPosition({(index % 3 - 1) * 2.2, 0, 5.5 - index / 3 * 3.9});
        body.SetLocalEuler({0, 195, 0});
        EXPECT_TRUE(body.FindDescendant("Bip001 Spine1"));
        for (const std::string& entry : hero->WeaponOnHand(false)) {
            // An entry reads "weapon@bone": the part after the sign names the bone, the part
            // before it the template hung on that bone.
            const Ref<Node> bone = body.FindDescendant(entry.substr(entry.find('@') + 1));
            ASSERT_TRUE(bone) << entry;
            Make("Prefabs/Character/" + entry.substr(0, entry.find('@')), bone).SetLocalEuler({180, 90, 90});
        }
        ++index;
    }
    Shot("heroes-line-up");
}

TEST_F(World, AShadowStaysOnTheFloorBeneathALungingHero) {
    Node& body = Make("Prefabs/Character/body_zhaoyun");
    const Ref<Node> feet = body.FindDescendant("Root");
    const Ref<Node> shadow = body.FindDescendant("Shadow");
    body.Get<Animator>("Model").Play("Attack");

    float reach = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Steps(1);
        reach = std::max(reach, feet->Position().z);
        // The shadow must follow the feet forwards, yet keep its own height just above the floor.
        ASSERT_NEAR(shadow->Position().z, feet->Position().z, 0.01);
        ASSERT_NEAR(shadow->Position().y, 0.02, 0.01);
    }
    // Proves that the attack moved the feet at all; a body standing still would pass the checks in
    // the loop.
    EXPECT_GT(reach, 1);
}

TEST_F(World, EveryCharacterAndArenaRunsWithoutAFault) {
    LookFrom({0, 7.9, -20});
    for (const std::string& name : TemplatesIn("character")) {
        Node& part = Make("Prefabs/Character/" + name);
        Steps(2);
        // Checked within the loop, so that a fault is reported with the name of the template that
        // ran just before.
        EXPECT_THAT(TakeFaults(), testing::IsEmpty()) << name;
        DestroyImmediate(part);
    }
    for (const std::string& name : TemplatesIn("scenes")) {
        Node& arena = Make("Prefabs/Scenes/" + name);
        Shot("arena-" + name);
        EXPECT_THAT(TakeFaults(), testing::IsEmpty()) << name;
        DestroyImmediate(arena);
    }
}

TEST_F(World, EveryEffectPlaysAndThoseOfASingleBlowRemoveThemselves) {
    constexpr int kColumns = 5;
    LookFrom({0, 42, -34});

    std::map<std::string, Ref<Node>> effects;
    for (int index = 0; const std::string& name : TemplatesIn("effects")) {
        Node& effect = Make("Prefabs/Effects/" + name);
        // Five to a row: index 7 gives x = (2 - 2) * 2.7 = 0 and z = 17 - 3.6 = 13.4.
        effect.SetPosition({(index % kColumns - 2) * 2.7, 0.5, 17 - index / kColumns * 3.6});
        effects.emplace(name, effect);
        ++index;
    }
    Wait(0.15);
    Shot("effects-line-up");

    // A fight plays hundreds of these, and nothing else removes them before it ends.
    Wait(3);
    // A Ref turns false once its node is gone, so the map can be asked about effects that have
    // removed themselves.
    for (const auto& [name, effect] : effects) {
        if (!name.starts_with("fx_")) continue;
        // Auras and the arrow rain must still exist after the wait; the other "fx_" effects must
        // not.
        const bool lastsTheFight = name.starts_with("fx_aura_") || name == "fx_arrow_rain";
        EXPECT_EQ(static_cast<bool>(effect), lastsTheFight) << name;
    }
}

}  // namespace
}  // namespace Yoln::Testing
