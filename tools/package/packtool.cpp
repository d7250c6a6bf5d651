// Writes the game's assets in shipping form: JSON compact, SVG minified, anything else copied.
//
//   packtool OUT_FOLDER IN_FOLDER...
//
// Every file under each IN_FOLDER goes to the same place under OUT_FOLDER; a later folder may
// not hold a file an earlier one holds. A JSON file must read back as the same value, an SVG
// must stay well formed; any file that cannot be read or written stops the run with its name.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "svgmin.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw std::runtime_error(p.string() + ": cannot be opened");
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) throw std::runtime_error(p.string() + ": cannot be read");
    return ss.str();
}

void WriteAll(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) throw std::runtime_error(p.string() + ": cannot be written");
}

// The same value with no white space; key order and number spelling are kept as parsed, and
// the text is UTF-8 as it came.
std::string CompactJson(const std::string& text, const fs::path& where) {
    nlohmann::ordered_json doc;
    try {
        doc = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(where.string() + ": not valid JSON: " + e.what());
    }
    std::string out = doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
    if (nlohmann::json::parse(out) != nlohmann::json::parse(text))
        throw std::runtime_error(where.string() + ": the compact form reads as another value");
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: packtool OUT_FOLDER IN_FOLDER...\n";
        return 2;
    }
    try {
        fs::path out = argv[1];
        std::set<fs::path> written;
        std::uintmax_t before = 0, after = 0;
        for (int i = 2; i < argc; ++i) {
            fs::path in = argv[i];
            if (!fs::is_directory(in)) throw std::runtime_error(in.string() + ": not a folder");
            std::vector<fs::path> files;
            for (const auto& e : fs::recursive_directory_iterator(in))
                if (e.is_regular_file()) files.push_back(e.path());
            std::sort(files.begin(), files.end());
            for (const fs::path& file : files) {
                fs::path rel = fs::relative(file, in);
                if (!written.insert(rel).second)
                    throw std::runtime_error(file.string() + ": " + rel.string() + " comes from an earlier folder too");
                std::string text = ReadAll(file), result;
                std::string ext = file.extension().string();
                if (ext == ".json") {
                    result = CompactJson(text, file);
                } else if (ext == ".svg") {
                    std::string problem;
                    if (!svgmin::Minify(text, result, problem)) throw std::runtime_error(file.string() + ": " + problem);
                } else {
                    result = std::move(text);
                }
                before += fs::file_size(file);
                after += result.size();
                WriteAll(out / rel, result);
            }
        }
        std::cout << "packtool: " << written.size() << " files, " << before << " bytes as written, " << after
                  << " bytes shipped\n";
    } catch (const std::exception& e) {
        std::cerr << "packtool: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
