#include "platform/engine/DataFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string Errno() { return std::strerror(errno); }

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest says enough.
// The library quotes what it read last, which may be anything the file held.
std::string JsonMessage(const std::string& what) {
    auto close = what.find("] ");
    return Excerpt(close == std::string::npos ? what : what.substr(close + 2), 200);
}

// Reads the text once, building the value as it goes and keeping the depth, the keys of each
// object and where the reading is, to name the JSON path of what it refuses. Nesting too deep
// is refused before anything that deep is built.
class Reader : public nlohmann::json_sax<json> {
public:
    Reader(const JsonRules& rules, json& out) : rules_(rules), out_(out) {}

    std::string problem, path;

    bool null() override { return Value(nullptr); }
    bool boolean(bool b) override { return Value(b); }
    bool number_integer(number_integer_t n) override { return Value(n); }
    bool number_unsigned(number_unsigned_t n) override { return Value(n); }
    bool number_float(number_float_t n, const string_t&) override { return Value(n); }
    bool string(string_t& s) override { return Value(std::move(s)); }
    bool binary(binary_t& b) override { return Value(json::binary_t(std::move(b))); }
    bool start_object(std::size_t) override { return Open(false); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& k) override {
        Level& top = stack_.back();
        auto [member, fresh] = top.value->get_ref<json::object_t&>().try_emplace(k);
        if (!fresh && rules_.refuseDuplicates) {
            path = Path(stack_.size() - 1);
            problem = "the key " + json(k).dump(-1, ' ', true, json::error_handler_t::replace) + " is given twice";
            return false;
        }
        member_ = &member->second;  // a key given again, where that is allowed: the last value stays
        top.key = std::move(k);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        problem = JsonMessage(e.what());
        return false;
    }

private:
    struct Level {
        bool array = false;
        std::size_t index = 0;
        std::string key;
        json* value = nullptr;
    };

    // Where a value goes: the whole document, the end of the open array or the member whose
    // key came last.
    json* Place(json&& v) {
        if (stack_.empty()) {
            out_ = std::move(v);
            return &out_;
        }
        Level& top = stack_.back();
        if (!top.array) {
            *member_ = std::move(v);
            return member_;
        }
        auto& array = top.value->get_ref<json::array_t&>();
        array.push_back(std::move(v));
        return &array.back();
    }
    // An array's index counts its values read whole, so a refusal inside one names its place.
    void Counted() {
        if (!stack_.empty() && stack_.back().array) ++stack_.back().index;
    }
    bool Value(json&& v) {
        Place(std::move(v));
        Counted();
        return true;
    }
    bool Open(bool array) {
        if (static_cast<int>(stack_.size()) >= rules_.maxDepth) {
            path = Path(stack_.size());
            problem = "nested deeper than " + std::to_string(rules_.maxDepth) + " levels";
            return false;
        }
        json* value = Place(array ? json::array() : json::object());
        stack_.push_back(Level{array, 0, {}, value});
        return true;
    }
    bool Close() {
        stack_.pop_back();
        Counted();
        return true;
    }
    std::string Path(std::size_t levels) const {
        std::string out;
        for (std::size_t i = 0; i < levels && i < stack_.size(); ++i) {
            if (stack_[i].array) out += "[" + std::to_string(stack_[i].index) + "]";
            else out += (out.empty() ? "" : ".") + stack_[i].key;
        }
        return out;
    }

    const JsonRules& rules_;
    json& out_;
    std::vector<Level> stack_;
    json* member_ = nullptr;
};

bool WriteAll(std::FILE* f, const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0 &&
           ::fsync(::fileno(f)) == 0;
}

// Best effort: without it the rename may not survive a power cut, but the file is never broken.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

ReadStatus ReadDataFile(const std::string& path, std::uintmax_t maxBytes, std::string& text, std::string& problem) {
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (ec) {
        if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) {
            // A dangling link is something there that cannot be used; no entry at all is a first run.
            std::error_code lec;
            if (!fs::is_symlink(fs::symlink_status(path, lec))) return ReadStatus::Missing;
            problem = "it is a link to nothing";
        } else if (ec == std::errc::too_many_symbolic_link_levels) {
            problem = "it is a loop of links";
        } else {
            problem = "it cannot be looked at: " + ec.message();
        }
        return ReadStatus::Failed;
    }
    if (status.type() == fs::file_type::not_found) return ReadStatus::Missing;
    if (status.type() == fs::file_type::directory) {
        problem = "it is a folder, not a file";
        return ReadStatus::Failed;
    }
    if (status.type() != fs::file_type::regular) {
        problem = "it is not a regular file";
        return ReadStatus::Failed;
    }
    std::uintmax_t size = fs::file_size(path, ec);
    if (!ec && size > maxBytes) {
        problem = "it holds " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) +
                  " such a file may hold";
        return ReadStatus::Failed;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "it cannot be opened: " + Errno();
        return ReadStatus::Failed;
    }
    // Read no more than the cap, even if the file grew since it was measured.
    std::string buffer(static_cast<std::size_t>(std::min<std::uintmax_t>(maxBytes, size)) + 1, '\0');
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    if (in.bad()) {
        problem = "it cannot be read: " + Errno();
        return ReadStatus::Failed;
    }
    buffer.resize(static_cast<std::size_t>(in.gcount()));
    if (buffer.size() > maxBytes) {
        problem = "it holds more than the " + std::to_string(maxBytes) + " bytes such a file may hold";
        return ReadStatus::Failed;
    }
    text = std::move(buffer);
    return ReadStatus::Ok;
}

bool ParseJson(const std::string& text, const JsonRules& rules, json& out, std::string& problem,
               std::string* problemPath) {
    json doc;
    Reader reader(rules, doc);
    bool ok = false;
    try {
        ok = json::sax_parse(text, &reader);
    } catch (const json::exception& e) {
        reader.problem = JsonMessage(e.what());
    }
    if (!ok) {
        problem = reader.problem.empty() ? "not valid JSON" : reader.problem;
        if (problemPath) *problemPath = reader.path;
        return false;
    }
    out = std::move(doc);
    return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& problem) {
    fs::path folder = fs::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) {
            problem = "the folder " + folder.string() + " cannot be created: " + ec.message();
            return false;
        }
    }
    std::string tmp = path + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        problem = tmp + " cannot be created: " + Errno();
        return false;
    }
    bool written = WriteAll(f, text);
    std::string writeError = Errno();
    bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        problem = tmp + " cannot be written: " + writeError;
        std::remove(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        problem = tmp + " cannot replace the file: " + Errno();
        std::remove(tmp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

std::string Excerpt(std::string_view value, std::size_t max) {
    std::string out;
    for (std::size_t i = 0; i < value.size() && out.size() < max; ++i) {
        auto c = static_cast<unsigned char>(value[i]);
        out += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
    }
    if (value.size() > out.size()) out += "...";
    return out;
}

std::string JsonExcerpt(const json& value, std::size_t max) {
    if (value.is_string()) return "\"" + Excerpt(std::string_view(value.get_ref<const std::string&>()), max) + "\"";
    return Excerpt(std::string_view(value.dump(-1, ' ', false, json::error_handler_t::replace)), max);
}

}  // namespace engine
