/*
 * Answers a request with the bytes of a file below a root folder and a content type chosen by its
 * extension; a path that cannot be resolved or opened gives a 404 reply.
 */
#include "servers/http/RemoteFiles.h"

#include <fstream>
#include <map>

namespace Yoln::Servers {
namespace {

namespace fs = std::filesystem;

std::string ContentType(const fs::path& file) {
    static const std::map<std::string, std::string> kTypes{{".json", "application/json"},
                                                           {".txt", "text/plain; charset=utf-8"},
                                                           {".html", "text/html; charset=utf-8"},
                                                           {".png", "image/png"},
                                                           {".jpg", "image/jpeg"}};
    const auto found = kTypes.find(file.extension());
    return found == kTypes.end() ? "application/octet-stream" : found->second;
}

}  // namespace

HttpReply ServeFile(const fs::path& root, const std::string& path) {
    std::error_code error;
    const fs::path folder = fs::canonical(root, error);
    if (error) return {HttpReply::kNotFound};
    // The leading slash has to go, since appending an absolute path would replace `folder`.
    // Resolving ".." and links here lets the next check compare real locations.
    fs::path file = fs::canonical(folder / fs::path(path).relative_path(), error);
    // Compares component by component: under /srv/a, /srv/a/x passes but /srv/ab/x does not.
    if (error || std::ranges::mismatch(folder, file).in1 != folder.end()) return {HttpReply::kNotFound};

    if (fs::is_directory(file, error)) file /= "index.html";
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return {HttpReply::kNotFound};
    return {HttpReply::kOk, ContentType(file), std::string(std::istreambuf_iterator<char>(stream), {})};
}

}  // namespace Yoln::Servers
