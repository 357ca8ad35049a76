#include "core/config/ConfigMgr.h"
#include "core/config/records/Hero.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "support/game/GameTest.h"

namespace Yoln::Testing {
namespace {

using World = GameTest;

Node& Make(const std::string& path, Ref<Node> parent = {}) {
    const auto source = Assets::Load<Template>(path);
    if (!source) throw std::runtime_error(path + " cannot be read");
    return Instantiate(*source, parent);
}

TEST_F(World, EveryTemplateCanBeRead) {
    int read = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator("content/templates")) {
        if (!file.is_regular_file()) continue;
        const std::string path = file.path().lexically_relative("content/templates").replace_extension();
        EXPECT_TRUE(Assets::Load<Template>((path.starts_with("views/") ? "Prefabs/UI/" : "Prefabs/") + path)) << path;
        ++read;
    }
    EXPECT_GT(read, 50);
}

TEST_F(World, EveryHeroHasTheBonesThatItsWeaponsAndEffectsNeed) {
    Make("Prefabs/Scenes/senlin");
    Node& eye = Node::Create("Camera");
    eye.SetPosition({0, 13, -17});
    eye.LookAt({0, 1, 0});
    eye.Add<Camera>().fieldOfView = 40;

    for (int index = 0; const Hero* hero : ConfigMgr::Instance().GetAll<Hero>()) {
        Node& body = Make("Prefabs/Character/" + hero->Body);
        body.SetPosition({(index % 3 - 1) * 2.2, 0, 5.5 - index / 3 * 3.9});
        body.SetLocalEuler({0, 195, 0});
        EXPECT_TRUE(body.FindDescendant("Bip001 Spine1"));
        for (const std::string& entry : hero->WeaponOnHand(false)) {
            const Ref<Node> bone = body.FindDescendant(entry.substr(entry.find('@') + 1));
            ASSERT_TRUE(bone) << entry;
            Make("Prefabs/Character/" + entry.substr(0, entry.find('@')), bone).SetLocalEuler({180, 90, 90});
        }
        ++index;
    }
    Shot("heroes-line-up");
}

}  // namespace
}  // namespace Yoln::Testing
