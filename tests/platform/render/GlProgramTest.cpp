/*
 * Counts how often the graphics driver is asked for a compile or link log, by defining the two log
 * functions here and passing each call on. The fixture draws a floor, first with working shaders
 * and then with a broken one. The counter is shared by the whole process, so a test sets it to 0
 * before it draws.
 */
#include "platform/core/Errors.h"
#include "platform/host/desktop/GlWindow.h"
#include "platform/render/Renderer.h"
#include "platform/render/drawables/MeshRenderer.h"
#include "support/RuntimeTest.h"

#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <gmock/gmock.h>

namespace {

int infoLogsRead = 0;

// RTLD_NEXT skips the definition in this program; finding that one would make the function call
// itself without end. The first argument serves only to deduce the type.
template <class Function>
Function DriversOwn(Function, const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// The driver's own, counted: reading a log waits for its compiler.
extern "C" void glGetShaderInfoLog(GLuint shader, GLsizei size, GLsizei* length, GLchar* log) {
    ++infoLogsRead;
    static const auto driver = DriversOwn(&glGetShaderInfoLog, "glGetShaderInfoLog");
    driver(shader, size, length, log);
}

extern "C" void glGetProgramInfoLog(GLuint program, GLsizei size, GLsizei* length, GLchar* log) {
    ++infoLogsRead;
    static const auto driver = DriversOwn(&glGetProgramInfoLog, "glGetProgramInfoLog");
    driver(program, size, length, log);
}

namespace hearthline {
namespace {

constexpr int kFloorScreen = 16;

/// A lit floor, whose surface a test may replace.
class GlProgramTest : public RuntimeTest {
protected:
    // No test here reads the picture, so one object can be both camera and floor.
    GlProgramTest() {
        host.assets["Floor.mesh"] = "box size 8 1 8 at 0 -1 0 tint 1";
        floor = &Build<MeshRenderer>(R"({"components": {
            "Camera": {"orthographic": true}, "MeshFilter": {"mesh": "Floor"}, "MeshRenderer": {"material": {}}}})");
    }

    void Draw() { renderer.Draw(kFloorScreen, kFloorScreen); }

    GlWindow window{"", IntVec2(kFloorScreen), GlWindow::Kind::Offscreen};
    Renderer renderer;
    MeshRenderer* floor = nullptr;
};

TEST_F(GlProgramTest, ItsLogsAreReadOnlyWhenItFailsToBuildAndThenNameItsFiles) {
    infoLogsRead = 0;
    Draw();
    // Programs were really built, so the count of 0 below is not for want of work.
    EXPECT_GE(renderer.ProgramsMade(), 3);
    EXPECT_EQ(infoLogsRead, 0);

    // The parameter is color, so colour is undeclared and the shader cannot compile.
    host.assets["Shaders/Surfaces/Broken.frag"] = "vec4 Surface(vec4 color, vec2 uv, vec3 world) { return colour; }";
    floor->material->surface = "Broken";
    EXPECT_THAT([&] { Draw(); }, testing::ThrowsMessage<DataError>(
                                     testing::HasSubstr("Shaders/Surfaces/Broken.frag + Shaders/Solid.frag: ")));
    // This also shows that the counting functions are reached, without which the 0 above would
    // prove nothing.
    EXPECT_GT(infoLogsRead, 0);
}

}  // namespace
}  // namespace hearthline
