// The kill campaign's tool: its checks catch what a kill can do to each data file, and a short
// campaign of kills against the built game leaves every file whole.

#include <gtest/gtest.h>

#ifdef TIDY_KILLTEST

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "killtest/StoreCheck.h"
#include "support/TempDir.h"

namespace {

using killtest::Completed;
using killtest::Snapshot;
using killtest::Store;

// Feeds pairs of file states, before and after a kill, to killtest::CheckAfterKill and compares
// the faults it returns with what a table row expects, then runs the tool itself as a child
// process against the built game. Files makes a state out of four optional texts and Done says
// what had been written before the kill; a CheckCase joins them for one run of KillCheck. The rows
// share no state, so their order is free. The campaign test judges the tool by its exit status and
// its printed summary.
const std::string kId = "0123456789abcdef0123456789abcdef\n";
// 43 characters, so 44 bytes with the newline the rows add. The byte counts given to Done rest on
// this length and must change with the text.
const std::string kEvent = R"({"name":"login","parameters":[],"time":1.5})";

// An argument of {} becomes an empty optional, a file that is not there, while "" is a file with
// nothing in it. The table needs the difference: a missing identifier passes when none was
// written, an empty one is a fault.
Snapshot Files(std::optional<std::string> settings, std::optional<std::string> id, std::optional<std::string> events,
               std::optional<std::string> log) {
    // Filled by position, so the order of the four must stay that of Snapshot's members.
    return {std::move(settings), std::move(id), std::move(events), std::move(log)};
}

// The store's number is the index into both lists; the other stores keep the values a new
// Completed starts with.
Completed Done(Store store, bool committed, std::uint64_t appended = 0) {
    Completed c;
    c.committed[static_cast<int>(store)] = committed;
    c.appended[static_cast<int>(store)] = appended;
    return c;
}

// One row of the table. Its name ends the test's name, so it must be unique and hold nothing but
// letters, digits and underscores.
struct CheckCase {
    const char* name;
    Snapshot before, after;
    Completed done;
    std::string fault;  // a part of the one fault expected; empty: none
};

class KillCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(KillCheck, FindsWhatTheKillBroke) {
    const CheckCase& c = GetParam();
    std::vector<std::string> faults = killtest::CheckAfterKill(c.before, c.after, c.done);
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    if (c.fault.empty()) {
        EXPECT_TRUE(faults.empty()) << all;
    } else {
        // Fatal, because faults[0] is read next. One damaged file must give one fault, not a
        // second one for the same damage or for another store.
        ASSERT_EQ(faults.size(), 1u) << all;
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    }
}

const std::string kSettings = "{\"rate\": 1, \"select_age\": 0}";
const std::string kLog = "Seed 3\nRenderer headless\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, KillCheck,
    ::testing::Values(
        CheckCase{"NothingWritten", Files(kSettings, kId, kEvent + "\n", kLog), Files(kSettings, kId, kEvent + "\n", kLog), {}, ""},
        CheckCase{"SettingsReplaced", Files(kSettings, kId, {}, {}), Files("{\"rate\": 1, \"select_age\": 1}", kId, {}, {}),
                  Done(Store::Settings, true), ""},
        CheckCase{"SettingsCutShort", Files(kSettings, kId, {}, {}), Files("{\"rate\": 1, \"sel", kId, {}, {}), {},
                  "cannot read it"},
        CheckCase{"SettingsLostAValue", Files(kSettings, kId, {}, {}), Files("{\"select_age\": 1}", kId, {}, {}),
                  Done(Store::Settings, true), "\"rate\" was 1 and is gone"},
        CheckCase{"SettingsGone", Files(kSettings, kId, {}, {}), Files({}, kId, {}, {}), {}, "is gone"},
        CheckCase{"SettingsWriteDidNotLand", Files(kSettings, kId, {}, {}), Files(kSettings, kId, {}, {}),
                  Done(Store::Settings, true), "does not hold it"},
        CheckCase{"NewIdWhole", Files({}, {}, {}, {}), Files({}, kId, {}, {}), Done(Store::DeviceId, true), ""},
        CheckCase{"NewIdNotYetThere", Files({}, {}, {}, {}), Files({}, {}, {}, {}), {}, ""},
        CheckCase{"NewIdEmpty", Files({}, {}, {}, {}), Files({}, "", {}, {}), {}, "no whole identifier"},
        CheckCase{"IdChanged", Files({}, kId, {}, {}), Files({}, "fedcba9876543210fedcba9876543210\n", {}, {}), {},
                  "identifier changed"},
        CheckCase{"IdWriteDidNotLand", Files({}, {}, {}, {}), Files({}, {}, {}, {}), Done(Store::DeviceId, true),
                  "no file"},
        CheckCase{"EventCutByTheKill", Files({}, {}, kEvent + "\n", {}), Files({}, {}, kEvent + "\n{\"na", {}),
                  Done(Store::Analytics, false, 4), ""},
        CheckCase{"CutEventDroppedAndOnAfresh", Files({}, {}, kEvent + "\n{\"na", {}),
                  Files({}, {}, kEvent + "\n" + kEvent + "\n", {}), Done(Store::Analytics, false, 44), ""},
        CheckCase{"NextEventGluedToTheCutOne", Files({}, {}, kEvent + "\n{\"na", {}),
                  Files({}, {}, kEvent + "\n{\"na" + kEvent + "\n", {}), Done(Store::Analytics, false, 44),
                  "analytics.jsonl:2: not an event"},
        CheckCase{"CompletedEventMissing", Files({}, {}, kEvent + "\n", {}), Files({}, {}, kEvent + "\n", {}),
                  Done(Store::Analytics, false, 44), "44 bytes were written, but only 0"},
        CheckCase{"EventsRewritten", Files({}, {}, kEvent + "\n" + kEvent + "\n", {}), Files({}, {}, kEvent + "\n", {}), {},
                  "no longer all there"},
        CheckCase{"CutLogLineEndedThenOn", Files({}, {}, {}, kLog + "Interst"), Files({}, {}, {}, kLog + "Interst\nSeed 4\n"),
                  Done(Store::Log, false, 8), ""},
        CheckCase{"LogWentOnOnTheCutLine", Files({}, {}, {}, kLog + "Interst"), Files({}, {}, {}, kLog + "InterstSeed 4\n"),
                  Done(Store::Log, false, 7), "went on writing on the line"},
        CheckCase{"LogShortened", Files({}, {}, {}, kLog), Files({}, {}, {}, "Seed 3\n"), {}, "no longer all there"}),
    [](const ::testing::TestParamInfo<CheckCase>& p) { return std::string(p.param.name); });

// A short campaign; the long one (1,000 kills) is run by hand the same way.
TEST(KillCampaign, TwentyKillsWhileWritingLeaveEveryFileWhole) {
    testing_support::TempDir dir("tidy-kills");
    // The output file lies beside the data directory, not in it, and takes both the normal and the
    // error output.
    std::string out = (dir.path / "out.txt").string();
    std::string cmd = std::string(TIDY_KILLTEST) + " --game '" + TIDY_BINARY + "' --data-dir '" + (dir.path / "data").string() +
                      "' --kills 20 --seed 7 >'" + out + "' 2>&1";
    int status = std::system(cmd.c_str());
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    // WEXITSTATUS has a meaning only after a normal exit, so this check comes first and is fatal.
    ASSERT_TRUE(WIFEXITED(status)) << text.str();
    EXPECT_EQ(WEXITSTATUS(status), 0) << text.str();
    EXPECT_NE(text.str().find("killtest: 20 kills ("), std::string::npos) << text.str();
    // The leading comma and space keep a count such as 10 or 20 from passing as 0.
    EXPECT_NE(text.str().find(", 0 with a fault\n"), std::string::npos) << text.str();
}

}  // namespace

#endif
