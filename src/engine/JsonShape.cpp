/*
 * Scans JSON text once, without building a tree, and stops at the first container or member over a
 * limit.
 */
#include "engine/JsonShape.h"

#include <vector>

namespace Yoln::Engine {

bool HasModestShape(std::string_view json, std::size_t mostDepth, int mostMembers) {
    std::vector<int> members;  // of each open container
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            if (c == '\\') ++i;
        } else if (c == '{' || c == '[') {
            members.push_back(0);
            if (members.size() > mostDepth) return false;
        } else if (!members.empty()) {
            // Colons outside strings count the members: {"a":1,"b":2} counts 2, while the elements
            // of an array are not counted.
            if (c == ':' && ++members.back() > mostMembers) return false;
            if (c == '}' || c == ']') members.pop_back();
        }
    }
    return true;
}

}  // namespace Yoln::Engine
