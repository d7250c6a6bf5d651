// Reading and writing the game's small files: what is refused and why, JSON that is too deep
// or repeats a key, the atomic write, and the excerpts messages show.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/DataFile.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::ReadStatus;

// One kind of directory entry and how reading it must end. Each row builds its own entry through
// make, so a new kind of refusal needs only a new row.
struct ReadCase {
    const char* label;
    // A plain function pointer: the lambdas below can capture nothing and get the path as their
    // argument.
    void (*make)(const fs::path& at);
    ReadStatus status;
    const char* reason;  // part of the problem, for failures
};

// The size limit in these cases is 100 bytes, so the file of 101 x's is one byte over it. An empty
// file counts as read, while a name with nothing behind it is Missing and not Failed. The link to
// nothing is a failure too, because the link itself exists.
TEST(DataFile, ReadRefusesWhatIsNoFile) {
    const ReadCase cases[] = {
        {"nothing there", [](const fs::path&) {}, ReadStatus::Missing, ""},
        {"a small file", [](const fs::path& p) { std::ofstream(p) << "hello"; }, ReadStatus::Ok, ""},
        {"an empty file", [](const fs::path& p) { std::ofstream{p}; }, ReadStatus::Ok, ""},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, ReadStatus::Failed, "folder"},
        {"a loop of links", [](const fs::path& p) { fs::create_symlink(p, p); }, ReadStatus::Failed, "loop"},
        {"a link to nothing", [](const fs::path& p) { fs::create_symlink(p.string() + ".gone", p); }, ReadStatus::Failed, "nothing"},
        {"too large", [](const fs::path& p) { std::ofstream(p) << std::string(101, 'x'); }, ReadStatus::Failed, "more than the 100"},
        {"a pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }, ReadStatus::Failed, "not a regular file"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh folder for each row, since all rows use the same file name and a leftover pipe
        // or link would spoil the next one.
        testing_support::TempDir dir;
        fs::path file = dir.path / "data.json";
        c.make(file);
        // The starting text is a marker: a failed read has to leave the caller's string as it was,
        // which an empty string could not show.
        std::string text = "untouched", problem;
        EXPECT_EQ(engine::ReadDataFile(file.string(), 100, text, problem), c.status);
        if (c.status == ReadStatus::Failed) {
            EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
            EXPECT_EQ(text, "untouched");
        }
    }
}

// The depth cap is 3, and the outermost value counts as level 1. In {"a": [[1]]} the object is 1,
// the outer array 2 and the inner array 3, so it passes. One more bracket makes the array at
// a[0][0] level 4, and that is the path reported.
TEST(DataFile, JsonTooDeepOrRepeatedIsRefusedWithItsPath) {
    struct Case {
        const char* label;
        std::string text;
        bool refuseDuplicates;
        const char* reason;  // empty: accepted
        // Compared only when it is not empty, so a row with a reason but no path leaves the
        // reported path unchecked.
        const char* path;
    };
    const Case cases[] = {
        {"flat", R"({"a": 1, "b": [1, 2]})", false, "", ""},
        {"every kind of value", R"({"s": "x", "n": null, "t": true, "i": -3, "u": 18446744073709551615, "f": 1.5,
                                   "a": [[], {}, [1, 2], {"k": "v"}], "o": {"p": {}}})", true, "", ""},
        {"twice after nested values", R"({"a": [1, [2, 3], {"b": 1, "b": 2}]})", true, "\"b\" is given twice", "a[2]"},
        {"at the cap", R"({"a": [[1]]})", false, "", ""},
        {"one deeper", R"({"a": [[[1]]]})", false, "nested deeper than 3", "a[0][0]"},
        {"very deep", "[" + std::string(200000, '[') + std::string(200000, ']') + "]", false, "nested deeper", "[0][0]"},
        {"a key twice", R"({"objects": [{"name": "a"}, {"name": "b", "name": "c"}]})", true, "\"name\" is given twice", "objects[1]"},
        {"twice, allowed", R"({"a": 1, "a": 2})", false, "", ""},
        {"a number too large", R"({"a": 1e400})", false, "number overflow", ""},
        {"truncated", R"({"a": )", false, "syntax error", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        nlohmann::json out;
        std::string problem, path;
        bool ok = engine::ParseJson(c.text, engine::JsonRules{3, c.refuseDuplicates}, out, problem, &path);
        // An empty reason marks a row that must be accepted. The problem text is printed if the
        // outcome is the other one.
        EXPECT_EQ(ok, *c.reason == '\0') << problem;
        if (ok) {
            // The result must equal what the library's own parser gives without these rules. For
            // the allowed repeat {"a": 1, "a": 2} that means the last value, 2, stays.
            EXPECT_EQ(out, nlohmann::json::parse(c.text));
        }
        if (*c.reason) {
            EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
            if (*c.path) {
                // Only the start of the path is compared. The very deep text breaks the cap at its
                // fourth bracket, inside [0][0], and the row pins just those first six characters.
                EXPECT_EQ(path.substr(0, std::string(c.path).size()), c.path);
            }
            // The message must stay short even for the text of some 400,000 brackets, so neither
            // the input nor a long path may be copied into it whole.
            EXPECT_LT(problem.size(), 250u);
        }
    }
}

TEST(DataFile, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
    testing_support::TempDir dir;
    // Nothing in the test creates the sub folder, so the first write has to make it; the second
    // write then meets an existing file.
    fs::path file = dir.path / "sub" / "id.txt";
    std::string problem;
    ASSERT_TRUE(engine::WriteFileAtomically(file.string(), "first\n", problem)) << problem;
    ASSERT_TRUE(engine::WriteFileAtomically(file.string(), "second\n", problem)) << problem;
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "second\n");
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));

    // A folder at the target path cannot be replaced by a file, which forces the write to fail at
    // a place where something already stands.
    fs::create_directory(dir.path / "folder");
    EXPECT_FALSE(engine::WriteFileAtomically((dir.path / "folder").string(), "x", problem));
    EXPECT_FALSE(problem.empty());
    EXPECT_TRUE(fs::is_directory(dir.path / "folder")) << "a failed write leaves what was there";
    // The temporary's name is the target's name with .tmp added, so a leftover would lie right
    // beside the folder. The failing path must clear it just as the successful one does.
    EXPECT_FALSE(fs::exists((dir.path / "folder").string() + ".tmp"));
}

TEST(DataFile, ExcerptsAreShortAndPrintable) {
    EXPECT_EQ(engine::Excerpt("short"), "short");
    // The limit counts the characters kept, not the dots: 100 x's with a limit of 10 give 10 x's
    // and then three dots, 13 characters in all.
    EXPECT_EQ(engine::Excerpt(std::string(100, 'x'), 10), "xxxxxxxxxx...");
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xff escape. Each of the two unprintable bytes becomes one question mark.
    EXPECT_EQ(engine::Excerpt(std::string("a\x01\xff" "b")), "a??b");
    // The JSON library would write the tab as a backslash and a t. The excerpt shows a question
    // mark in its place and keeps the quotes round the string.
    EXPECT_EQ(engine::JsonExcerpt(nlohmann::json("tab\there")), "\"tab?here\"");
    EXPECT_EQ(engine::JsonExcerpt(nlohmann::json{{"k", 1}}), "{\"k\":1}");
}

}  // namespace
