#pragma once

#include <cstddef>
#include <string_view>

namespace Yoln::Engine {

/// Whether a JSON text nests no deeper than `mostDepth` containers and gives no object more than `mostMembers`
/// members. Readers, copies and writers of a tree recurse, and each member of an ordered object is found by a linear
/// search, so a hostile shape has to be refused before any tree is built. A text that is not JSON may pass: the
/// parser refuses it.
bool HasModestShape(std::string_view json, std::size_t mostDepth, int mostMembers);

}  // namespace Yoln::Engine
