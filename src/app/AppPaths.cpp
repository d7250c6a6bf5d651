/*
 * Works out folder paths from the disk and the environment; only EnsureFolder creates anything, so
 * a path from DefaultDataDir may not exist yet.
 */
#include "app/AppPaths.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <cstdlib>
#include <filesystem>

namespace app {

namespace fs = std::filesystem;

namespace {
std::string ExecutableFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::string out = base;
    SDL_free(base);
    return out;
}

bool IsFolder(const fs::path& p) {
    // With an error code the check does not throw: a missing or unreadable path counts as no
    // folder.
    std::error_code ec;
    return fs::is_directory(p, ec);
}
}  // namespace

AssetRoots FindAssetRoots() {
    AssetRoots roots;
    fs::path beside = ExecutableFolder();
    if (!beside.empty() && IsFolder(beside / "assets")) {
        roots.root = (beside / "assets").string();
        // Optional: without it extra stays empty, and the build's own folders are not mixed in.
        if (IsFolder(beside / "generated-assets")) roots.extra.push_back((beside / "generated-assets").string());
        return roots;
    }
    roots.root = TIDY_SOURCE_ASSETS;
    roots.extra.push_back(TIDY_GENERATED_ASSETS);
    return roots;
}

std::string DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over: "data" with HOME=/home/u gives
    // /home/u/.local/share/tidyhouse.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "tidyhouse").string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (fs::path(home) / ".local" / "share" / "tidyhouse").string();
    return {};
}

bool EnsureFolder(const std::string& path, const std::string& what, std::string& error) {
    std::error_code ec;
    if (IsFolder(path)) return true;
    fs::create_directories(path, ec);
    // The folder's presence decides, not ec, so one created meanwhile by another process counts as
    // success.
    if (IsFolder(path)) return true;
    error = what + ": cannot create the folder " + path + (ec ? " (" + ec.message() + ")" : "");
    return false;
}

}  // namespace app
