#pragma once
// A fresh folder for one test, removed with everything in it when the test ends. Names are
// random, so cases that ctest runs side by side never share one.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace testing_support {

struct TempDir {
    std::filesystem::path path;
    explicit TempDir(const std::string& prefix = "tidy-test") {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    void Write(const std::string& name, const std::string& text) const { std::ofstream(path / name) << text; }
};

}  // namespace testing_support
