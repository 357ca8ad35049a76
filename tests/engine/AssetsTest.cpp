/*
 * Checks how archives, fields and scenes load, and what remains after a failure. Fetch runs one
 * ArchiveRequest as a routine and returns its result a frame later; the other tests go through
 * Archive, Assets, ReadField or Scenes.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/ArchiveRequest.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "support/engine/EngineTest.h"

namespace Yoln::Testing {
namespace {

using namespace Engine;

class AssetsTest : public EngineTest {
protected:
    ArchiveRequest::Result Fetch(const std::filesystem::path& file) {
        ArchiveRequest request(file);
        // The routine works on a local request, so it has to finish within the single Step below.
        Node::Create("loader").Add<Component>().StartRoutine(request.Send());
        EXPECT_EQ(request.GetResult(), ArchiveRequest::Result::InProgress);
        Step();
        return request.GetResult();
    }
};

TEST_F(AssetsTest, TellsAMissingFileFromAnUnreadableAndACorruptOne) {
    std::ofstream(dataDir.Path() / "rubbish.sd") << "not a zip";
    EXPECT_EQ(Fetch(dataDir.Path() / "absent.sd"), ArchiveRequest::Result::ConnectionError);
    // A folder exists but cannot be read as a file, which sets it apart from the absent one.
    EXPECT_EQ(Fetch(dataDir.Path()), ArchiveRequest::Result::ProtocolError);
    EXPECT_EQ(Fetch(dataDir.Path() / "rubbish.sd"), ArchiveRequest::Result::DataError);
    EXPECT_EQ(Fetch(Assets::BundlesDir() / "others"), ArchiveRequest::Result::Success);
}

TEST_F(AssetsTest, ADamagedEntryIsRefusedAndItsFileNamed) {
    const auto copy = dataDir.Path() / "damaged.sd";
    std::filesystem::copy_file(Assets::BundlesDir() / "localized/cn.sd", copy);
    // Opened for reading as well as writing, so that the file is not truncated and just six bytes
    // in its middle change.
    std::fstream(copy, std::ios::in | std::ios::out | std::ios::binary).seekp(200) << "damage";
    EXPECT_EQ(Archive(copy).Load<TextAsset>("CN"), nullptr);
    EXPECT_TRUE(Logged(Log::Level::Error, "damaged.sd"));
}

TEST_F(AssetsTest, AFieldOfTheWrongShapeIsRefusedHoweverDeepItNests) {
    // Code that recursed into all 100,000 arrays, be it to read them or to print them in a
    // message, could run out of stack.
    const auto deep = nlohmann::ordered_json::parse(std::string(100'000, '[') + std::string(100'000, ']'));
    Vec4 color;
    EXPECT_THROW(ReadField(FieldValue(deep), color), std::runtime_error);
}

TEST_F(AssetsTest, AnAssetIsSharedWhileAnyoneHoldsIt) {
    const auto first = Assets::Load<TextAsset>("Localized/CN");
    Step();
    // Reached another way, through the archive itself, the asset must be the same object while
    // first holds it.
    EXPECT_EQ(Archive(Assets::BundlesDir() / "localized/cn.sd").Load<TextAsset>("CN"), first);
}

TEST_F(AssetsTest, ASceneThatCannotBeReadLeavesTheOldOne) {
    const Ref<Node> old = Node::Create("old");
    const SceneLoad load = Scenes::Load("Nowhere");
    Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_TRUE(old);
    EXPECT_TRUE(Logged(Log::Level::Error, "scenes/nowhere.sd is missing"));
}

}  // namespace
}  // namespace Yoln::Testing
