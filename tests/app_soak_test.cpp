// The soak: the scripted player plays the house several times in one process through the
// soak tool, and what the game holds at the house each time stays flat; the tool's check
// refuses a run whose objects, sequences, textures or memory go on growing.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "support/GameCommand.h"
#include "support/TempDir.h"

namespace {

const std::string kSoak = std::string(TIDY_ASSETS) + "/../tools/soak/soak.sh";

// Holds both output streams of the script in one text, along with its exit code, or -1 if the
// shell did not exit normally.
struct Result {
    int code = -1;
    std::string out;
};

// The arguments are pasted into the shell line unchanged, so callers put quotes around their own
// paths. 2>&1 has to come after the redirection to the file: the other way round, stderr would
// still go to where stdout went before.
Result Soak(const testing_support::TempDir& dir, const std::string& args) {
    std::string out = (dir.path / "soak-out.txt").string();
    int status = std::system(("bash '" + kSoak + "' " + args + " >'" + out + "' 2>&1").c_str());
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

TEST(Soak, ThreePlaysInOneProcessStayFlat) {
    testing_support::TempDir dir("tidy-soak");
    // The script is given the program to run, the number of plays and a folder for the run, in
    // that order.
    Result r = Soak(dir, "'" + testing_support::GameProgram(dir.path) + "' 3 '" + (dir.path / "run").string() + "'");
    EXPECT_EQ(r.code, 0) << r.out;
    // The text stops before the object count, so the test does not have to change when the house
    // gets more or fewer objects.
    EXPECT_NE(r.out.find("soak: 3 plays; objects "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(": flat\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(", 3 plays\n"), std::string::npos) << r.out;
}

// One input for the script's check. The name becomes part of the test's name, so it must be unique
// among the cases and made of letters and digits.
struct CheckCase {
    const char* name;
    std::string lines;
    std::string fault;  // empty: flat
};

class SoakCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(SoakCheck, RefusesWhatGrows) {
    testing_support::TempDir dir("tidy-soak-check");
    // With --check the script judges lines that are already written, so growth can be made up here
    // without playing the game.
    dir.Write("out.txt", GetParam().lines);
    Result r = Soak(dir, "--check '" + (dir.path / "out.txt").string() + "'");
    if (GetParam().fault.empty()) {
        EXPECT_EQ(r.code, 0) << r.out;
    } else {
        // A non-zero code alone could come from the script failing for another reason, so the
        // message must also name what grew.
        EXPECT_NE(r.code, 0) << r.out;
        EXPECT_NE(r.out.find(GetParam().fault), std::string::npos) << r.out;
    }
}

// Builds the line that reports one play, in the form the script's check reads. If that form
// changes, this has to change with it, or the cases no longer test the limits they are about.
std::string Play(int n, int objects, int sequences, int textures, int kb, int textureKb = 9000) {
    return "soak: play " + std::to_string(n) + ": objects " + std::to_string(objects) + ", sequences " +
           std::to_string(sequences) + ", textures " + std::to_string(textures) + ", memory " + std::to_string(kb) +
           " KB, texture memory " + std::to_string(textureKb) + " KB\n";
}

// Six plays with these texture counts and texture memory, all else flat.
std::string Textures(std::vector<int> counts, std::vector<int> kb) {
    // The plays are numbered from 1 while the lists start at 0. kb must be at least as long as
    // counts, because kb[i] is not checked.
    std::string lines;
    for (std::size_t i = 0; i < counts.size(); ++i)
        lines += Play(static_cast<int>(i) + 1, 600, 4, counts[i], 80000, kb[i]);
    return lines;
}

// One more object or sequence is refused at once, but textures and memory may rise early on: Flat
// goes from 40 to 250 textures and from 70000 to 80500 KB. TexturesWander goes up and down without
// a trend. In TexturesNeverStop the most over plays 4 and 5, 320, is set against 360 in play 6.
// TextureMemoryGrows keeps the count at 100, so only the size can give it away. MemoryGrows jumps
// by 10000 KB between plays 3 and 4. A single play leaves nothing to compare.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoakCheck,
    ::testing::Values(
        CheckCase{"Flat", Play(1, 600, 4, 40, 70000) + Play(2, 600, 4, 200, 80000) + Play(3, 600, 4, 250, 80500) +
                              Play(4, 600, 4, 250, 80100),
                  ""},
        CheckCase{"TexturesWander", Textures({40, 120, 104, 125, 103, 117}, {8000, 12000, 10600, 11000, 12200, 10100}), ""},
        CheckCase{"ObjectsGrow", Play(1, 600, 4, 40, 70000) + Play(2, 601, 4, 40, 70000), "play 2 holds 601 objects"},
        CheckCase{"SequencesPileUp", Play(1, 600, 4, 40, 70000) + Play(2, 600, 4, 40, 70000) + Play(3, 600, 5, 40, 70000),
                  "play 3 holds 600 objects and 5 sequences"},
        CheckCase{"TexturesNeverStop", Textures({40, 230, 260, 290, 320, 360}, {9000, 9000, 9000, 9000, 9000, 9000}),
                  "textures went on growing, at most 320 over plays 4 to 5, 360 over plays 6 to 6"},
        CheckCase{"TextureMemoryGrows", Textures({40, 100, 100, 100, 100, 100}, {9000, 9000, 9000, 9000, 9000, 12000}),
                  "texture memory went on growing"},
        CheckCase{"MemoryGrows", Play(1, 600, 4, 40, 70000) + Play(2, 600, 4, 40, 70000) + Play(3, 600, 4, 40, 70000) +
                                     Play(4, 600, 4, 40, 80000),
                  "memory grew from 70000 KB (play 3) to 80000 KB (play 4)"},
        CheckCase{"OnePlayOnly", Play(1, 600, 4, 40, 70000), "fewer than two plays"}),
    [](const ::testing::TestParamInfo<CheckCase>& p) { return std::string(p.param.name); });

// These cases call the parser directly, without starting the game, so the whole error text can be
// compared.
TEST(SoakOptions, PlaysNeedTheScriptedPlayer) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    for (const Case& c : {Case{{"--autoplay", "--plays", "3"}, ""},
                          Case{{"--plays", "3"}, "--plays: needs --autoplay, which does the playing"},
                          Case{{"--autoplay", "--plays", "0"}, "--plays: expected a number of plays above 0, got '0'"}}) {
        app::ParseResult p = app::ParseOptions(c.args);
        // An empty error in a case stands for an accepted command line, which must then leave no
        // error text behind either.
        EXPECT_EQ(p.ok, c.error.empty()) << c.args.back();
        EXPECT_EQ(p.error, c.error);
    }
}

}  // namespace
