/*
 * Links one vertex shader with one of three fragment shaders and picks among the resulting
 * programs by Shading. The textured one is linked at construction, the others at first use, when
 * they are given the remembered design size. A current GL context is needed throughout.
 */
#include "engine/render/Programs.h"

#include <GLES2/gl2.h>

namespace mv {
namespace {

constexpr const char* kShared = R"(
  precision highp float;
  varying vec2 place;
  varying vec4 tint;
)";

constexpr const char* kCorners = R"(
  uniform vec2 designSize;
  attribute vec2 position;
  attribute vec2 uv;
  attribute vec4 color;
  void main() {
    gl_Position = vec4(2.0 * position / designSize - 1.0, 0.0, 1.0);
    place = uv;
    tint = color;
  }
)";

constexpr const char* kFlat = R"(
  void main() { gl_FragColor = tint; }
)";

constexpr const char* kTextured = R"(
  uniform sampler2D picture;
  void main() { gl_FragColor = texture2D(picture, place) * tint; }
)";

constexpr const char* kCutout = R"(
  uniform sampler2D picture;
  uniform float threshold;
  void main() {
    gl_FragColor = texture2D(picture, place) * tint;
    if (gl_FragColor.a <= threshold) discard;
  }
)";

void attachShader(GLuint program, GLenum stage, const char* source) {
  const std::array sources{kShared, source};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, sources.size(), sources.data(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // The shader lives on while it is attached and goes with the program.
  glDeleteShader(shader);
}

GLuint link(const char* pixels) {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, kCorners);
  attachShader(program, GL_FRAGMENT_SHADER, pixels);
  // Locations take effect only at linking. They are the same in each program, so one set of
  // attribute pointers serves them all.
  glBindAttribLocation(program, kPositionAttribute, "position");
  glBindAttribLocation(program, kUvAttribute, "uv");
  glBindAttribLocation(program, kColorAttribute, "color");
  glLinkProgram(program);
  return program;
}

void tellDesignSize(GLuint program, Size size) {
  glUseProgram(program);
  glUniform2f(glGetUniformLocation(program, "designSize"), size.width, size.height);
}

}  // namespace

Programs::Programs() : programs_{0, link(kTextured), 0} {}

// Programs never linked are still 0, which GL ignores.
Programs::~Programs() { std::ranges::for_each(programs_, glDeleteProgram); }

bool Programs::linked() const {
  GLint status = GL_FALSE;
  glGetProgramiv(programs_[static_cast<int>(Shading::Textured)], GL_LINK_STATUS, &status);
  return status == GL_TRUE;
}

void Programs::setDesignSize(Size size) {
  designSize_ = size;
  for (const GLuint program : programs_) {
    // This leaves the program in use, so `use` must come before the next draw.
    if (program) tellDesignSize(program, size);
  }
}

void Programs::use(Shading shading, float alphaThreshold) {
  GLuint& program = programs_[static_cast<int>(shading)];
  if (!program) {
    program = link(shading == Shading::Flat ? kFlat : kCutout);
    tellDesignSize(program, designSize_);
  }
  glUseProgram(program);
  if (shading == Shading::Cutout) glUniform1f(glGetUniformLocation(program, "threshold"), alphaThreshold);
}

}  // namespace mv
