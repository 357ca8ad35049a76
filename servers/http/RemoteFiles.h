#pragma once

#include <filesystem>
#include <string>

#include "servers/http/HttpHost.h"

namespace Yoln::Servers {

/// The file that a request's path names under `root`. A path that leads out of that folder is not found.
HttpReply ServeFile(const std::filesystem::path& root, const std::string& path);

}  // namespace Yoln::Servers
