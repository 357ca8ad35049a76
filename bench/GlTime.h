#pragma once

namespace Yoln::Testing {

/// The seconds that the calling thread has spent inside OpenGL.
double GlSeconds();

}  // namespace Yoln::Testing
