/*
 * Saves and loads whole files for the tool. writeWhole creates the target's folders, writes all
 * bytes to a ".part" file beside the target, and renames it onto the target only after the write,
 * flush and close succeed. On failure it deletes the ".part" file. writeText sends a string's
 * bytes down the same path. Every function returns false with a message in *error when it fails.
 */
#include "output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

bool makeFolderFor(const std::string& path, std::string* error)
{
    std::error_code ec;
    std::filesystem::path target(path);
    // A bare file name has no parent path, so nothing is created and ec stays clear.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    if (ec) *error = "cannot create the folder of " + path + ": " + ec.message();
    return !ec;
}

bool writeWhole(const std::string& path, const Bytes& bytes, std::string* error)
{
    if (!makeFolderFor(path, error)) return false;
    std::string temporary = path + ".part";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        *error = "cannot write " + temporary + ": " + std::strerror(errno);
        return false;
    }
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The flush and close run even after a failed write, so the handle is always closed, and ok
    // holds only if every step succeeded.
    ok = (std::fflush(file) == 0) && ok;
    ok = (std::fclose(file) == 0) && ok;
    if (ok) ok = std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        *error = "cannot write " + path + ": " + std::strerror(errno);
        std::remove(temporary.c_str());
    }
    return ok;
}

bool writeText(const std::string& path, const std::string& text, std::string* error)
{
    return writeWhole(path, Bytes(text.begin(), text.end()), error);
}

bool readText(const std::string& path, std::string* text, std::string* error)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        *error = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    text->clear();
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text->append(buffer, n);
    bool ok = !std::ferror(file);
    std::fclose(file);
    if (!ok) *error = "cannot read " + path;
    return ok;
}
