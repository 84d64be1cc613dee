/*
 * Draws one picture over a whole window with bare OpenGL ES 2. The constructor opens the display,
 * window and context, then compiles the shaders, uploads the picture and leaves program, buffer,
 * texture and blending set, so that a frame needs only a clear and three draw calls. Nothing else
 * may change that state between frames.
 */
#include "floor/Floor.hpp"

#include <stdexcept>
#include <string>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

namespace bench {
namespace {

// Corners run from 0 to 1 and are stretched to GL's -1 to 1. The picture's first row is its top
// but has texture coordinate 0, hence the flip: corner (0, 1) lands at the top left (-1, 1) and
// reads the picture at (0, 0).
constexpr const char* vertexShader = R"(
attribute vec2 corner;
varying vec2 place;
void main() {
    place = vec2(corner.x, 1.0 - corner.y);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* fragmentShader = R"(
precision mediump float;
uniform sampler2D picture;
varying vec2 place;
void main() { gl_FragColor = texture2D(picture, place); })";

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

GLuint compiled(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled != GL_TRUE) throw std::runtime_error("cannot compile a shader");
    return shader;
}

GLuint linkedProgram() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, compiled(GL_VERTEX_SHADER, vertexShader));
    glAttachShader(program, compiled(GL_FRAGMENT_SHADER, fragmentShader));
    // A location takes effect only at the next link, so this must come before it; the constructor
    // feeds the corners to attribute 0.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked != GL_TRUE) throw std::runtime_error("cannot link the shaders");
    return program;
}

GLuint uploaded(const std::filesystem::path& picture) {
    SDL_Surface* loaded = IMG_Load(picture.c_str());
    if (loaded == nullptr) fail("cannot read " + picture.string());
    // On a little-endian machine this format lies in memory as red, green, blue, alpha, the byte
    // order that glTexImage2D is told to expect.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (pixels == nullptr) fail("cannot convert " + picture.string());
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // ES 2 samples a picture whose sides are not powers of two only without mipmaps and with
    // clamped edges; the defaults are otherwise.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels->w, pixels->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels->pixels);
    SDL_FreeSurface(pixels);
    return texture;
}

}  // namespace

Floor::Floor(int width, int height, const std::filesystem::path& picture, bool offscreen) {
    if (SDL_VideoInit(offscreen ? "offscreen" : nullptr) != 0) fail("cannot open a display");
    // SDL applies these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_ =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_OPENGL);
    if (window_ != nullptr) context_ = SDL_GL_CreateContext(window_);
    // The context also stays null when the window could not be made, so one check covers both
    // failures.
    if (context_ == nullptr) fail("cannot start OpenGL ES 2");
    SDL_GL_SetSwapInterval(1);

    program_ = linkedProgram();
    texture_ = uploaded(picture);
    constexpr GLfloat corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    // The null pointer means offset 0 in the buffer bound above, so that buffer must be bound at
    // this call.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "picture"), 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, width, height);
}

Floor::~Floor() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_VideoQuit();
}

void Floor::drawFrame() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (int layer = 0; layer < 3; ++layer) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // Waiting before the swap makes a caller's timing of this method include the drawing of all
    // three layers.
    glFinish();
    SDL_GL_SwapWindow(window_);
}

}  // namespace bench
