/*
 * Draws tiny scenes and compares single pixels, which puts model loading, skinning, culling, fog,
 * render targets and particles under test together. The models are binary glTF files made in
 * memory: `Glb` joins a JSON text to a byte buffer, whose layout must match the offsets in the
 * text, and `Model::Parse` reads the result. The fixture places a camera and a light before a test
 * adds its nodes. `PixelAt` advances a frame and then captures the screen, so a change made
 * between two reads shows in the second. The test of corrupt models draws nothing and expects
 * exceptions instead.
 */
#include <nlohmann/json.hpp>

#include "engine/anim/Pose.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Pictures.h"

namespace Yoln::Testing {
namespace {

using namespace Engine;
using nlohmann::json;

/// A red square of side 2 that faces -z, skinned to "Bone", which the clip "Slide" moves 3 along the file's x.
json Square() {
    // The three accessors divide one view of 104 bytes: six corners of 12 bytes at 0, two key
    // times of 4 bytes at 72, two translations of 12 bytes at 80. A change to `SquareNumbers` has
    // to move these offsets too.
    return json::parse(R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}],
        "nodes": [{"name": "Skin", "mesh": 0, "skin": 0}, {"name": "Bone"}], "skins": [{"joints": [1]}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
        "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}}],
        "animations": [{"name": "Slide", "samplers": [{"input": 1, "output": 2}],
                        "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 6, "type": "VEC3"},
                      {"bufferView": 0, "byteOffset": 72, "componentType": 5126, "count": 2, "type": "SCALAR"},
                      {"bufferView": 0, "byteOffset": 80, "componentType": 5126, "count": 2, "type": "VEC3"}],
        "bufferViews": [{"buffer": 0, "byteLength": 104}], "buffers": [{"byteLength": 104}]})");
}

template <class Range>
std::string BytesOf(const Range& values) {
    // Copies raw memory, so the range must be contiguous and hold plain numbers: 26 floats give
    // 104 bytes, in the byte order of the host.
    return {reinterpret_cast<const char*>(std::data(values)), std::size(values) * sizeof(values[0])};
}

// Lays out a GLB container: a header, then a JSON chunk and a binary chunk, each led by its length
// and type. Taking text lets a test pass JSON that never was a document in memory.
std::string Glb(std::string text, const std::string& buffer) {
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // Chunks end on a multiple of 4, and JSON is padded with spaces: 101 characters become 104.
    // The length is written afterwards and so counts the padding. The buffer gets none here, so
    // its size must be a multiple of 4 already.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    // The type of the binary chunk is "BIN" and a zero byte. The zero is appended as a character
    // because a literal would be read as a C string and end before it.
    const std::string chunks = word(text.size()) + "JSON" + text + word(buffer.size()) + "BIN" + '\0' + buffer;
    // The 12 is the header itself: magic, version and this total, 4 bytes each.
    return "glTF" + word(2) + word(chunks.size() + 12) + chunks;
}

std::string Glb(const json& document, const std::string& buffer) {
    return Glb(document.dump(), buffer);
}

/// The positions, key times and key values of `Square`.
std::string SquareNumbers() {
    // The order of the corners in both triangles decides which side is the front, on which the
    // facing check in the culling test relies.
    constexpr float kNumbers[] = {-1, -1, 0, -1, 1, 0, 1, 1, 0, -1, -1, 0, 1, 1, 0, 1, -1, 0, 0, 1, 0, 0, 0, 3, 0, 0};
    return BytesOf(kNumbers);
}

std::string Glb(const json& document) {
    return Glb(document, SquareNumbers());
}

/// Two unlit squares stacked in y from -1 to 1, green below red, skinned to "Root" at the bottom edge and to its child
/// "Top" at the top edge, which stands 1 to the file's right of the square. The middle row follows both equally.
std::string Strip() {
    std::vector<float> positions, colors, weights;
    std::vector<std::uint8_t> joints;
    for (const float bottom : {-1.0f, 0.0f}) {
        const float top = bottom + 1;
        for (const Vec2& corner :
             {Vec2(-1, bottom), Vec2(-1, top), Vec2(1, top), Vec2(-1, bottom), Vec2(1, top), Vec2(1, bottom)}) {
            positions.insert(positions.end(), {corner.x, corner.y, 0});
            colors.insert(colors.end(), {bottom < 0 ? 0.0f : 1.0f, bottom < 0 ? 1.0f : 0.0f, 0, 1});
            // The weight of "Top" grows with height: 0 at y = -1, 0.5 at 0 and 1 at 1. "Root"
            // takes the rest, so the weights of a vertex add up to 1.
            const float share = (corner.y + 1) / 2;
            weights.insert(weights.end(), {1 - share, share, 0, 0});
            // These index the skin's list of joints, not the nodes: 0 is node 1, "Root", and 1 is
            // node 2, "Top". The last two slots have no weight.
            joints.insert(joints.end(), {0, 1, 0, 0});
        }
    }
    // Matrices are stored by column, so the translation comes last. "Top" stands at (1, 1, 0) and
    // its inverse moves by (-1, -1, 0), which cancels out until the joint moves.
    const float inverseBinds[] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0,  0,  0, 1,
                                  1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    // The order fixes the byte offsets in the accessors: 144 + 192 + 192 + 128 bytes of floats put
    // the joints at 656. Accessor 3 is the joints and accessor 4 the matrices, so their offsets
    // are not in ascending order.
    const std::string buffer =
        BytesOf(positions) + BytesOf(colors) + BytesOf(weights) + BytesOf(inverseBinds) + BytesOf(joints);
    json document = json::parse(R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}],
        "nodes": [{"name": "Strip", "mesh": 0, "skin": 0}, {"name": "Root", "children": [2]},
                  {"name": "Top", "translation": [1, 1, 0]}],
        "skins": [{"joints": [1, 2], "inverseBindMatrices": 4}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 1, "WEIGHTS_0": 2, "JOINTS_0": 3},
                                    "material": 0}]}],
        "materials": [{"doubleSided": true, "extensions": {"KHR_materials_unlit": {}}}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 12, "type": "VEC3"},
                      {"bufferView": 0, "byteOffset": 144, "componentType": 5126, "count": 12, "type": "VEC4"},
                      {"bufferView": 0, "byteOffset": 336, "componentType": 5126, "count": 12, "type": "VEC4"},
                      {"bufferView": 0, "byteOffset": 656, "componentType": 5121, "count": 12, "type": "VEC4"},
                      {"bufferView": 0, "byteOffset": 528, "componentType": 5126, "count": 2, "type": "MAT4"}],
        "buffers": [{}], "bufferViews": [{"buffer": 0}]})");
    document["buffers"][0]["byteLength"] = document["bufferViews"][0]["byteLength"] = buffer.size();
    return Glb(document, buffer);
}

/// The camera sees from -5 to 5 both ways, ten pixels to a unit, from 10 units away.
class WorldTest : public EngineTest {
protected:
    WorldTest() { options.width = options.height = 100; }

    void SetUp() override {
        EngineTest::SetUp();
        camera = Node::Create("Camera").Add<Camera>();
        camera->orthographic = true;
        camera->Owner().SetPosition({0, 0, -10});
        environment = Node::Create("Environment").Add<Environment>();
        // The light runs the way the camera looks, so it meets a square that faces -z head-on.
        // `kLitRed` holds for this direction and a white key colour.
        environment->lightDirection = {0, 0, 1};
        environment->keyColor = Color::White();
    }
    static ModelRenderer& AddSquare() {
        auto& renderer = Node::Create("Square").Add<ModelRenderer>();
        renderer.SetModel(Model::Parse(Glb(Square())));
        return renderer;
    }
    /// In units from the middle of the screen.
    glm::u8vec4 PixelAt(float x, float y = 0) {
        Step();
        // Picture rows count downwards, so y is turned over: (-3, 3) is read at pixel (20, 20).
        return Renderer::Capture().At(glm::ivec2(glm::floor(Vec2(50 + x * 10, 50 - y * 10))));
    }

    static constexpr std::uint32_t kBlack = 0x000000FF, kLitRed = 0xF20000FF;
    Ref<Camera> camera;
    Ref<Environment> environment;
};

TEST_F(WorldTest, ACopyIsSkinnedToItsOwnBonesAndMirroredIntoOurSpace) {
    ModelRenderer& original = AddSquare();
    Node& copy = Instantiate(original.Owner());
    copy.SetPosition({0, 3, 0});
    // The last key moves the copy's bone 3 along the file's x, which is -3 here, so its square
    // goes from (0, 3) to (-3, 3). The original would leave the middle as well if both shared
    // bones.
    Pose().Apply(copy, {.tracks = original.GetModel()->clips.at("Slide")}, 1);
    EXPECT_THAT(PixelAt(0), IsColor(kLitRed));
    EXPECT_THAT(PixelAt(-3, 3), IsColor(kLitRed));
    EXPECT_THAT(PixelAt(0, 3), IsColor(kBlack));
}

TEST_F(WorldTest, AVertexBetweenTwoJointsFollowsBothAsWeighted) {
    auto& renderer = Node::Create("Strip").Add<ModelRenderer>();
    renderer.SetModel(Model::Parse(Strip()));
    EXPECT_THAT(PixelAt(0.5f, -0.5f), IsColor(0x00FF00FF));
    EXPECT_THAT(PixelAt(0.5f, 0.5f), IsColor(0xFF0000FF)) << "the bind pose leaves the skin where it was";
    EXPECT_THAT(PixelAt(0.5f, 1.5f), IsColor(kBlack));

    Node& top = renderer.Owner().Child("Root/Top");
    // The top edge takes the whole move and goes from 1 to 3, the middle row takes half and goes
    // from 0 to 1, and the bottom stays at -1. Green then covers -1 to 1 and red 1 to 3.
    top.SetLocalPosition(top.LocalPosition() + Vec3(0, 2, 0));
    EXPECT_THAT(PixelAt(0.5f, 0.5f), IsColor(0x00FF00FF)) << "the middle row goes half as far";
    EXPECT_THAT(PixelAt(0.5f, 2.5f), IsColor(0xFF0000FF));
    EXPECT_THAT(PixelAt(0.5f, 3.5f), IsColor(kBlack));
    // Half a turn about the origin takes the red part from between 1 and 3 to between -1 and -3.
    renderer.Owner().Child("Root").SetLocalEuler({0, 0, 180});
    EXPECT_THAT(PixelAt(-0.5f, -2.5f), IsColor(0xFF0000FF)) << "a joint carries its children";
    EXPECT_THAT(PixelAt(-0.5f, 2.5f), IsColor(kBlack));
}

TEST_F(WorldTest, CullsByLayerFrustumAndFacing) {
    Node& square = AddSquare().Owner();
    square.SetPosition({50, 0, 0});
    Step(true);
    EXPECT_EQ(Renderer::DrawCalls(), 0);
    // The square's own node stays at x = 50, far outside the view. Culling by that node instead of
    // the bone would lose the skin.
    square.Child("Bone").SetPosition(Vec3(0));
    EXPECT_THAT(PixelAt(0), IsColor(kLitRed)) << "a skin is where its bones are";
    camera->cullingMask = MaskOf(LayerNamed("Box"));
    EXPECT_THAT(PixelAt(0), IsColor(kBlack));
    // The mask is opened again first, so the black that follows can come only from the turned
    // bone.
    camera->cullingMask = LayerMask::All;
    square.Child("Bone").SetLocalEuler({0, 180, 0});
    EXPECT_THAT(PixelAt(0), IsColor(kBlack));
}

TEST_F(WorldTest, FogGrowsWithDistanceAndMeshesHideEffectsBehindThem) {
    AddSquare();
    // The beam lies 1 behind the square and crosses the whole view. Neither the red square nor the
    // blue fog has any green, so green at x = 3 must be the beam's.
    Node::Create("Beam").Add<LineRenderer>().positions = {{-5, 0, 1}, {5, 0, 1}};
    // The square is 10 from the camera, about half of 20.2, so red falls from 0xF2 to 0x79 and
    // blue rises to 0x80.
    environment->fogEnd = 20.2f;
    environment->fogColor = {0, 0, 1};
    EXPECT_THAT(PixelAt(0), IsColor(0x790080FF));
    EXPECT_GT(PixelAt(3).g, 100);
}

TEST_F(WorldTest, ATextureTargetKeepsItsOwnDepthAndIsClearWhereNothingIsDrawn) {
    const auto target = RenderTexture::Create({100, 100}, true);
    camera->targetTexture = target;
    camera->background = Color::Clear();
    AddSquare().Owner().SetPosition({0, 0, 2});
    ModelRenderer& near = AddSquare();
    near.Owner().SetPosition({1, 0, 0});
    near.tint = {0.5f, 0.5f, 0.5f, 1};
    Step(true);
    const Picture picture = target->ToPicture();
    // The far square covers x from -1 to 1 and the near one 0 to 2, so the reads below meet the
    // far one alone, the overlap, the near one alone and the empty background. Half the tint turns
    // 0xF2 into 0x79.
    const auto at = [&](float x, float y) { return picture.At(glm::ivec2(50 + x * 10, 50 - y * 10)); };
    EXPECT_THAT(at(-0.5f, 0), IsColor(kLitRed));
    EXPECT_THAT(at(0.5f, 0), IsColor(0x790000FF)) << "the nearer square hides the other";
    EXPECT_THAT(at(1.5f, 0), IsColor(0x790000FF));
    EXPECT_EQ(at(3, 3).a, 0);
}

TEST_F(WorldTest, CorruptModelsAreRefused) {
    // Each entry breaks one thing in a sound file. A count of 600 needs 7200 of 104 bytes,
    // accessor 2 leaves two key times with one value, node 1 becomes its own child, and joint 5
    // does not exist.
    const std::pair<const char*, json> damages[] = {{"/accessors/0/count", 600},
                                                    {"/accessors/0/byteOffset", 100},
                                                    {"/accessors/0/bufferView", 7},
                                                    {"/accessors/2/count", 1},
                                                    {"/bufferViews/0/byteLength", 9999},
                                                    {"/nodes/1/children", {1}},
                                                    {"/skins/0/joints", {5}},
                                                    {"/buffers/0/uri", "other.bin"},
                                                    {"/meshes/0/primitives/0/indices", 2},
                                                    {"/meshes/0/primitives/0/attributes/POSITION", 9999},
                                                    {"/buffers/1", {{"byteLength", 104}}}};
    for (const auto& [where, value] : damages) {
        json document = Square();
        // A pointer to a missing member creates it, and "/buffers/1" appends to the array, so the
        // same line can both change and add.
        document[json::json_pointer(where)] = value;
        EXPECT_ANY_THROW(Model::Parse(Glb(document))) << where;
    }
    // Primitives that share one long list of indices, each read whole.
    constexpr int kIndices = 300'000;
    json shared = Square();
    shared["buffers"][0]["byteLength"] = 104 + kIndices;
    shared["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", 104}, {"byteLength", kIndices}});
    shared["accessors"].push_back(
        {{"bufferView", 1}, {"componentType", 5121}, {"count", kIndices}, {"type", "SCALAR"}});
    // The new accessor follows accessors 0 to 2. With the copies below, four primitives unfold one
    // list of 300,000 bytes into 1,200,000 indices.
    shared["meshes"][0]["primitives"][0]["indices"] = 3;
    for (int copy = 0; copy < 3; ++copy)
        shared["meshes"][0]["primitives"].push_back(shared["meshes"][0]["primitives"][0]);
    EXPECT_ANY_THROW(Model::Parse(Glb(shared, SquareNumbers() + std::string(kIndices, '\0'))));
    // Written as text: a tree this deep could not even be copied.
    constexpr std::size_t kDeep = 100'000;
    std::string deep = Square().dump();
    // The search relies on `dump` writing no spaces. The brackets balance and the comma joins the
    // new member to the next, so the text stays valid JSON and differs in its depth alone.
    deep.replace(deep.find(R"("version":"2.0")"), 0,
                 R"("extras":)" + std::string(kDeep, '[') + std::string(kDeep, ']') + ",");
    EXPECT_ANY_THROW(Model::Parse(Glb(deep, SquareNumbers())));
    const std::string whole = Glb(Square());
    // Steps of 7 cut at all four positions within a word, starting with an empty file and stopping
    // short of the whole one.
    for (std::size_t length = 0; length < whole.size(); length += 7) {
        EXPECT_ANY_THROW(Model::Parse(whole.substr(0, length))) << length;
    }
}

TEST_F(WorldTest, ParticlesFreezeAndRunOutOnceLoopingStops) {
    auto& system = Build(R"({"name": "Fire", "components": [{"type": "ParticleSystem", "loop": true, "rate": 10,
        "bursts": [{"count": 5}], "lifetime": 2}]})")
                       .Get<ParticleSystem>();
    Wait(1.55);
    // Two bursts of 5 fit a cycle that starts again after 1 second, and the rate adds 15 in 1.5
    // seconds. With a lifetime of 2, none has died yet.
    EXPECT_EQ(system.ParticleCount(), 2 * 5 + 15);
    system.simulationSpeed = 0;
    Wait(5);
    EXPECT_EQ(system.ParticleCount(), 25);
    system.simulationSpeed = 1;
    system.loop = false;
    // The particles' own clock stood still at 1.55 and now reaches 3.55. The cycle under way ends
    // at 2 and its last particles live until 4, so the system still plays here and has stopped at
    // 4.15.
    Wait(2);
    EXPECT_TRUE(system.IsPlaying());
    Wait(0.6);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(WorldTest, ParticlesShareADrawCallAndInWorldSpaceStayBehind) {
    Node& first = Build(R"({"name": "Spark", "components": [{"type": "ParticleSystem", "bursts": [{"count": 1}],
        "stamp": "Square", "size": 1, "startColor": "#00FF00"}]})");
    Node& second = Instantiate(first);
    second.Get<ParticleSystem>().worldSpace = true;
    // Both particles have to be born at the origin before their nodes move. Afterwards the first
    // follows its node to 3, while the second stays at 0.
    Step();
    first.SetPosition({3, 0, 0});
    second.SetPosition({-3, 0, 0});
    EXPECT_THAT(PixelAt(3), IsColor(0x00FF00FF));
    EXPECT_THAT(PixelAt(0), IsColor(0x00FF00FF));
    EXPECT_THAT(PixelAt(-3), IsColor(kBlack));
    EXPECT_EQ(Renderer::DrawCalls(), 1);
}

}  // namespace
}  // namespace Yoln::Testing
