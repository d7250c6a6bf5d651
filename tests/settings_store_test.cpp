/*
 * Tests the process-wide integer settings store against real files in a temporary folder. Opening
 * reads the JSON file into memory, and a change is saved right away, so the tests look at both the
 * getters and the bytes on disk. Damaged content brings a warning at opening, but the file stays
 * untouched until the first write, which moves it aside before saving. The store is static: the
 * fixture closes it after each test, and a path must be open before changes can reach disk. The
 * last test kills a writing process to check that the file stays whole.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "platform/engine/Log.h"
#include "platform/engine/SettingsStore.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsStore;

// Reads raw bytes without newline translation. A file that cannot be opened gives an empty string,
// not an error.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderr(false);
        // mkdtemp overwrites the six X characters in place, so it needs a writable string that
        // outlives the call.
        std::string templ = (fs::temp_directory_path() / "settings-store-XXXXXX").string();
        ASSERT_NE(::mkdtemp(templ.data()), nullptr);
        dir_ = templ;
        file_ = dir_ / "settings.json";
    }
    // Closes first, so the static store is no longer open on the folder being deleted. The
    // error_code form of remove_all reports a failure without throwing, so cleanup cannot fail the
    // test.
    void TearDown() override {
        SettingsStore::Close();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    fs::path dir_;
    fs::path file_;
};

TEST_F(SettingsStoreTest, ValuesSurviveCloseAndReopen) {
    SettingsStore::Open(file_.string());
    SettingsStore::SetInt("select_age", 1);
    SettingsStore::SetInt("rate", 0);
    SettingsStore::SetInt("low", INT_MIN);
    SettingsStore::SetInt("high", INT_MAX);
    SettingsStore::SetInt("gone", 7);
    SettingsStore::DeleteKey("gone");
    SettingsStore::Close();
    // Closing also forgets the values in memory, so the reads after reopening must come from the
    // file.
    EXPECT_FALSE(SettingsStore::HasKey("select_age"));

    LogCapture log;
    SettingsStore::Open(file_.string());
    EXPECT_EQ(SettingsStore::GetInt("select_age"), 1);
    EXPECT_TRUE(SettingsStore::HasKey("rate"));
    // A stored 0 must win over the default 5; the deleted key further down returns its default 42.
    EXPECT_EQ(SettingsStore::GetInt("rate", 5), 0);
    EXPECT_EQ(SettingsStore::GetInt("low"), INT_MIN);
    EXPECT_EQ(SettingsStore::GetInt("high"), INT_MAX);
    EXPECT_FALSE(SettingsStore::HasKey("gone"));
    EXPECT_EQ(SettingsStore::GetInt("gone", 42), 42);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_FALSE(fs::exists(file_.string() + ".tmp"));
}

TEST_F(SettingsStoreTest, DeleteAllEmptiesTheFile) {
    SettingsStore::Open(file_.string());
    SettingsStore::SetInt("a", 1);
    SettingsStore::SetInt("b", 2);
    SettingsStore::DeleteAll();
    EXPECT_FALSE(SettingsStore::HasKey("a"));
    EXPECT_EQ(nlohmann::json::parse(ReadFile(file_)), nlohmann::json::object());
}

// A missing file is a normal first run, unlike a file of zero bytes, which the corrupt cases treat
// as damaged.
TEST_F(SettingsStoreTest, MissingFileIsEmptyWithoutWarning) {
    LogCapture log;
    SettingsStore::Open(file_.string());
    EXPECT_FALSE(SettingsStore::HasKey("select_age"));
    EXPECT_EQ(SettingsStore::GetInt("select_age", -3), -3);
    EXPECT_EQ(SettingsStore::FilePath(), file_.string());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(fs::exists(file_)) << "opening alone must not create the file";
}

TEST_F(SettingsStoreTest, MissingFolderIsCreatedOnWrite) {
    fs::path deep = dir_ / "a" / "b" / "settings.json";
    SettingsStore::Open(deep.string());
    SettingsStore::SetInt("k", 3);
    EXPECT_EQ(nlohmann::json::parse(ReadFile(deep)), (nlohmann::json{{"k", 3}}));
}

TEST_F(SettingsStoreTest, KeysWithQuotesAndUnicodeRoundTrip) {
    const std::string keys[] = {"say \"hi\"", "back\\slash", "line\nbreak", "ключ", "日本語 🧹", "{\"a\":1}", ""};
    SettingsStore::Open(file_.string());
    int n = 0;
    for (const auto& k : keys) SettingsStore::SetInt(k, ++n);
    SettingsStore::Close();

    auto doc = nlohmann::json::parse(ReadFile(file_));
    // Equal counts mean that no two keys were merged on the way to the file.
    EXPECT_EQ(doc.size(), std::size(keys));
    SettingsStore::Open(file_.string());
    n = 0;
    for (const auto& k : keys) EXPECT_EQ(SettingsStore::GetInt(k), ++n) << k;
}

TEST_F(SettingsStoreTest, KeyThatIsNotUtf8IsRefusedWithWarning) {
    SettingsStore::Open(file_.string());
    SettingsStore::SetInt("ok", 1);
    LogCapture log;
    // The bytes FF and FE cannot occur in UTF-8. The write is dropped entirely: neither memory nor
    // the file may take the key.
    SettingsStore::SetInt(std::string("bad\xff\xfe"), 2);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.ContainsPart("UTF-8"));
    EXPECT_FALSE(SettingsStore::HasKey(std::string("bad\xff\xfe")));
    EXPECT_EQ(nlohmann::json::parse(ReadFile(file_)), (nlohmann::json{{"ok", 1}}));
}

struct CorruptCase {
    const char* name;
    std::string content;
    const char* reason;  // part of the warning
};

// gtest uses this to print a parameter, so messages show the short name and not content that
// reaches 200,000 brackets.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

class SettingsStoreCorruptTest : public SettingsStoreTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(SettingsStoreCorruptTest, KeptAside) {
    const CorruptCase& c = GetParam();
    WriteFile(file_, c.content);

    LogCapture log;
    SettingsStore::Open(file_.string());
    // Several rows contain an intact good entry, yet nothing is salvaged from a file that does not
    // parse.
    EXPECT_FALSE(SettingsStore::HasKey("good"));
    EXPECT_FALSE(SettingsStore::HasKey("bad"));
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    const std::string& warning = log.Lines().front().text;
    EXPECT_NE(warning.find(file_.string()), std::string::npos) << warning;
    EXPECT_NE(warning.find(c.reason), std::string::npos) << warning;
    EXPECT_EQ(ReadFile(file_), c.content) << "reading must not touch the file";

    SettingsStore::SetInt("fresh", 9);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(ReadFile(file_.string() + ".corrupt"), c.content);
    EXPECT_EQ(nlohmann::json::parse(ReadFile(file_)), (nlohmann::json{{"fresh", 9}}));

    // Only the first write after opening moves the file aside.
    SettingsStore::SetInt("fresh", 10);
    EXPECT_EQ(ReadFile(file_.string() + ".corrupt"), c.content);
}

// BinaryJunk passes its length of 8 because it starts with a zero byte, where a plain literal
// would end. 1e400 is too large for a double, so the parser rejects the entire file and not just
// that value. DeeplyNested has 100,000 levels of arrays and must end in a warning, not a crash.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsStoreCorruptTest,
    ::testing::Values(CorruptCase{"Truncated", R"({"good": 1, "bad)", "not valid JSON"},
                      CorruptCase{"NotAnObject", "[1, 2, 3]", "array, not an object"},
                      CorruptCase{"NumberAtTop", "5", "not an object"},
                      CorruptCase{"BinaryJunk", std::string("\x00\x9f\xff\x01PK\x03\x04", 8), "not valid JSON"},
                      CorruptCase{"TooLargeANumber", R"({"good": 1, "bad": 1e400})", "not valid JSON"},
                      CorruptCase{"DeeplyNested", R"({"good": 1, "bad": )" + std::string(100000, '[') +
                                                      std::string(100000, ']') + "}",
                                  "nested deeper than"},
                      CorruptCase{"Empty", "", "not valid JSON"}),
    [](const ::testing::TestParamInfo<CorruptCase>& p) { return std::string(p.param.name); });

// One bad value drops only itself: every valid value is kept, each bad one named, and the
// original file is still kept aside when the settings are next saved.
struct BadValueCase {
    const char* name;
    const char* value;
    const char* reason;
};

void PrintTo(const BadValueCase& c, std::ostream* os) { *os << c.name; }

class SettingsStoreBadValueTest : public SettingsStoreTest, public ::testing::WithParamInterface<BadValueCase> {};

TEST_P(SettingsStoreBadValueTest, KeepsEveryValidValue) {
    const BadValueCase& c = GetParam();
    // The bad entry sits between two valid ones, for example {"select_age": 1, "bad": 1.5, "rate":
    // 2}, so reading must go on past it.
    const std::string content = std::string(R"({"select_age": 1, "bad": )") + c.value + R"(, "rate": 2})";
    WriteFile(file_, content);

    LogCapture log;
    SettingsStore::Open(file_.string());
    EXPECT_EQ(SettingsStore::GetInt("select_age"), 1);
    EXPECT_EQ(SettingsStore::GetInt("rate"), 2);
    EXPECT_FALSE(SettingsStore::HasKey("bad"));
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    const std::string& warning = log.Lines().front().text;
    EXPECT_NE(warning.find(R"("bad")"), std::string::npos) << warning;
    EXPECT_NE(warning.find(c.reason), std::string::npos) << warning;
    EXPECT_LT(warning.size(), 300u) << "a bad value is shown as a short excerpt";

    SettingsStore::SetInt("fresh", 9);
    EXPECT_EQ(ReadFile(file_.string() + ".corrupt"), content);
    EXPECT_EQ(nlohmann::json::parse(ReadFile(file_)), (nlohmann::json{{"select_age", 1}, {"rate", 2}, {"fresh", 9}}));
}

// The integer rows lie one past each end of int: 2147483648 is INT_MAX + 1 and -2147483649 is
// INT_MIN - 1. 2.0 is refused although it is whole, because JSON parsing makes it a float.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsStoreBadValueTest,
    ::testing::Values(BadValueCase{"String", R"("2")", "int range"}, BadValueCase{"Float", "1.5", "int range"},
                      BadValueCase{"WholeFloat", "2.0", "int range"},
                      BadValueCase{"AboveInt", "2147483648", "int range"},
                      BadValueCase{"BelowInt", "-2147483649", "int range"},
                      BadValueCase{"Object", R"({"x": 1})", "int range"}),
    [](const ::testing::TestParamInfo<BadValueCase>& p) { return std::string(p.param.name); });

TEST_F(SettingsStoreTest, BadValuesAreShownAsShortPrintableExcerpts) {
    // Three awkward strings: 500,000 ordinary characters, 5,000 control characters followed by
    // bytes that are not UTF-8, and such bytes alone.
    for (const std::string& bad : {R"(")" + std::string(500000, 'x') + R"(")",
                                   R"(")" + std::string(5000, '\x01') + "\xff\xfe" + R"(")",
                                   std::string("\"\xff\xfe\x80\"")}) {
        WriteFile(file_, R"({"select_age": )" + bad + "}");
        LogCapture log;
        SettingsStore::Open(file_.string());
        ASSERT_EQ(log.Count(LogLevel::Warning), 1);
        const std::string& warning = log.Lines().front().text;
        EXPECT_LT(warning.size(), 400u) << warning.substr(0, 400);
        for (char ch : warning) {
            // char may be signed, so bytes from 0x80 up are converted before the range check,
            // which accepts printable ASCII, 0x20 to 0x7E.
            auto c = static_cast<unsigned char>(ch);
            EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "byte " << int(c) << " reached the log";
        }
        SettingsStore::Close();
    }
}

TEST_F(SettingsStoreTest, EarlierSetAsideFileIsNotOverwritten) {
    WriteFile(file_.string() + ".corrupt", "first");
    WriteFile(file_, "second");
    SettingsStore::Open(file_.string());
    SettingsStore::SetInt("k", 1);
    EXPECT_EQ(ReadFile(file_.string() + ".corrupt"), "first");
    // With .corrupt already taken, the next name is .corrupt.1, so both old files are kept.
    EXPECT_EQ(ReadFile(file_.string() + ".corrupt.1"), "second");
}

TEST_F(SettingsStoreTest, FolderInPlaceOfTheFileWarnsAndIsMovedAside) {
    fs::create_directory(file_);
    LogCapture log;
    SettingsStore::Open(file_.string());
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.ContainsPart("folder"));
    SettingsStore::SetInt("k", 4);
    EXPECT_TRUE(fs::is_directory(file_.string() + ".corrupt"));
    EXPECT_EQ(nlohmann::json::parse(ReadFile(file_)), (nlohmann::json{{"k", 4}}));
}

// The tests may run as root, for whom permissions do not stop a write; a plain file where the
// folder should be stops everyone.
TEST_F(SettingsStoreTest, UnwritableFolderWarnsOnceAndKeepsValues) {
    WriteFile(dir_ / "blocker", "not a folder");
    // The parent of this path is a plain file, so neither the folder nor the settings file can be
    // created.
    std::string path = (dir_ / "blocker" / "settings.json").string();

    LogCapture log;
    SettingsStore::Open(path);
    SettingsStore::SetInt("a", 1);
    SettingsStore::SetInt("b", 2);
    SettingsStore::DeleteKey("a");
    // Three changes fail to reach disk but share one warning. In memory they still take effect, as
    // the next checks show.
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.ContainsPart(path));
    EXPECT_FALSE(SettingsStore::HasKey("a"));
    EXPECT_EQ(SettingsStore::GetInt("b"), 2);
    EXPECT_EQ(ReadFile(dir_ / "blocker"), "not a folder");
}

TEST_F(SettingsStoreTest, WritesBeforeOpenWarnOnceAndStayInMemory) {
    SettingsStore::Close();
    LogCapture log;
    SettingsStore::SetInt("a", 1);
    SettingsStore::SetInt("a", 2);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(SettingsStore::GetInt("a"), 2);
}

// A child writes as fast as it can and is killed at a random moment; whatever moment it was,
// the file left behind parses and holds a state the child actually wrote.
TEST_F(SettingsStoreTest, KillDuringWritesLeavesAConsistentFile) {
    std::mt19937 rng(20240611u);
    std::uniform_int_distribution<int> delayMicros(0, 20000);
    int lastA = 0;
    for (int round = 0; round < 20; ++round) {
        // The child sends one byte through this pipe once its first pair is saved, so the parent
        // does not kill it before there is something to check.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            SettingsStore::Open(file_.string());
            // "b" is written after "a", so any saved state has b == 2a or b == 2(a - 1).
            for (int i = SettingsStore::GetInt("a") + 1; i < INT_MAX / 4; ++i) {
                // The loop's limit of INT_MAX / 4 keeps 2 * i within int.
                SettingsStore::SetInt("a", i);
                SettingsStore::SetInt("b", 2 * i);
                // Signalling after both writes matters. If the previous round ended with a=7 and
                // b=12, the new a=8 stands beside b=12 and breaks the rule until b=16 is saved; a
                // kill must not land there.
                if (ready[1] >= 0) {
                    (void)!::write(ready[1], "x", 1);
                    ::close(ready[1]);
                    ready[1] = -1;
                }
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        char byte = 0;
        // The parent has closed its own write end, so if the child dies early this read returns 0
        // and does not block.
        bool started = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        if (started) std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        // The child is reaped before the checks on how it went, so a failure there leaves no
        // process behind.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(started) << "the writer never got going";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;

        // With exceptions turned off, bad JSON yields a discarded value that is not an object, so
        // the next assertion can report the round.
        nlohmann::json doc = nlohmann::json::parse(ReadFile(file_), nullptr, false);
        ASSERT_TRUE(doc.is_object()) << "round " << round << ": " << ReadFile(file_);
        EXPECT_EQ(doc.size(), 2u) << doc.dump();

        LogCapture log;
        SettingsStore::Open(file_.string());
        EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "round " << round;
        int a = SettingsStore::GetInt("a", -1);
        int b = SettingsStore::GetInt("b", -1);
        // The child started from the saved a plus one and signalled after saving it, so the file
        // must show progress.
        EXPECT_GT(a, lastA) << "round " << round << ": a value written before the kill was lost";
        // With a=7, b is 14 if both writes landed, or 12 if the kill came between them.
        EXPECT_TRUE(b == 2 * a || b == 2 * (a - 1)) << "round " << round << ": a=" << a << " b=" << b;
        lastA = a;
        // The next fork copies this process, so the store is closed first and the child opens its
        // own.
        SettingsStore::Close();
    }
}

}  // namespace
