#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/sdk/StandIns.h"
#include "support/Harness.h"
#include "support/TempDir.h"

using namespace engine;
using testing_support::Harness;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;

struct TempDir : testing_support::TempDir {
    TempDir() : testing_support::TempDir("tidy-standin-device") {}
    // Gives the first line without its newline, so a trailing newline in the file does not disturb
    // comparisons. A missing file gives an empty string.
    std::string Read(const std::string& name) const {
        std::ifstream in(path / name);
        std::string s;
        std::getline(in, s);
        return s;
    }
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

class StandInDeviceTest : public ::testing::Test {
protected:
    TempDir dir, otherDir;
    Harness h;

    std::string IdIn(const TempDir& d) {
        Random::Seed(1);  // the same seed everywhere: the ids must still differ
        return sdk::StandIns::Create(h.engine, d.path.string())->device().UniqueIdentifier();
    }
};

TEST_F(StandInDeviceTest, TheIdentifierIsMadeOnceAndKeptInTheDataDir) {
    std::string first = IdIn(dir);
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(dir.Read("device_id.txt"), first);
    // Equal seeds alone could explain this match; the next check rules that out, since the other
    // directory gets the same seed and must still give another identifier.
    EXPECT_EQ(IdIn(dir), first);
    EXPECT_NE(IdIn(otherDir), first);
}

TEST_F(StandInDeviceTest, AGarbledIdentifierFileIsReplacedWithAWarning) {
    std::ofstream(dir.path / "device_id.txt") << "not an id\n";
    std::string id = IdIn(dir);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(dir.Read("device_id.txt"), id);
    EXPECT_TRUE(h.log.ContainsPart("device_id.txt: holds no identifier of 32 hexadecimal digits"));
}

TEST_F(StandInDeviceTest, ReachabilityFollowsTheOfflineOption) {
    auto online = sdk::StandIns::Create(h.engine, dir.path.string(), {.offline = false});
    EXPECT_TRUE(online->device().InternetReachable());
    online.reset();
    auto offline = sdk::StandIns::Create(h.engine, dir.path.string(), {.offline = true});
    EXPECT_FALSE(offline->device().InternetReachable());
    EXPECT_EQ(offline->device().RunningPlatform(), sdk::Platform::Desktop);
}

TEST_F(StandInDeviceTest, FixedStepClocks) {
    auto sdks = sdk::StandIns::Create(h.engine, dir.path.string(), {.fixedStep = true});
    const sdk::IDevice& device = sdks->device();
    Clock::time_point utc0 = device.UtcNow();
    EXPECT_LE(std::chrono::abs(utc0 - Clock::now()), std::chrono::seconds(5)) << "starts at the wall clock";
    double real0 = device.RealtimeSinceStartup();

    h.Step(50);
    h.engine.SetPaused(true);
    h.Step(50);  // game time stands still, the device's clocks do not
    double simulated = Time::RealtimeSinceStartup();
    // 50 running steps and 50 paused ones all count, hence 100 times the step length.
    EXPECT_NEAR(simulated - real0, 100 * h.dt, 1e-6);
    EXPECT_DOUBLE_EQ(device.RealtimeSinceStartup(), simulated);
    EXPECT_NEAR(Seconds(device.UtcNow() - utc0), simulated - real0, 1e-6);
    // Real time passes between the two calls, so they are equal only if the clock moves with the
    // frames.
    EXPECT_EQ(device.UtcNow(), device.UtcNow()) << "no wall clock creeps in between frames";

    std::time_t t = Clock::to_time_t(device.UtcNow());
    std::tm local{};
    ASSERT_NE(localtime_r(&t, &local), nullptr);
    // tm_gmtoff is the offset east of UTC in seconds at that instant, daylight saving included, so
    // the check holds in any time zone: two hours east gives 7200.
    EXPECT_EQ(device.LocalNow() - device.UtcNow(), std::chrono::seconds(local.tm_gmtoff));
}

TEST_F(StandInDeviceTest, WithoutFixedStepTheClocksAreTheRealOnes) {
    auto sdks = sdk::StandIns::Create(h.engine, dir.path.string(), {.fixedStep = false});
    h.Step(100);  // two simulated seconds that take almost no real time
    // A simulated clock would be two seconds ahead by now and miss both this bound and the next.
    EXPECT_LE(std::chrono::abs(sdks->device().UtcNow() - Clock::now()), std::chrono::seconds(1));
    EXPECT_LT(sdks->device().RealtimeSinceStartup(), 1.0);
}

TEST(StandInLanguage, TheLocaleNamesTheLanguage) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // The rows cover a locale with and without encoding, a bare language code, and the names that
    // fall back to English: C, POSIX, the empty string and an unknown code.
    for (Case c : {Case{"en_US.UTF-8", "English"}, Case{"ru_RU.UTF-8", "Russian"}, Case{"de_DE", "German"},
                   Case{"pt_BR.utf8", "Portuguese"}, Case{"zh_CN.UTF-8", "Chinese"}, Case{"nb_NO", "Norwegian"},
                   Case{"fr", "French"}, Case{"C", "English"}, Case{"POSIX", "English"}, Case{"", "English"},
                   Case{"xx_YY", "English"}})
        EXPECT_EQ(sdk::StandInDevice::LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(StandInLanguage, LcAllComesBeforeLang) {
    // The environment belongs to the whole process, so the old values are put back on every way
    // out of the test. An empty optional means the variable was unset, which differs from set but
    // empty.
    struct Restore {
        std::optional<std::string> lcAll, lcMessages, lang;
        static std::optional<std::string> Get(const char* n) {
            const char* v = std::getenv(n);
            return v ? std::optional<std::string>(v) : std::nullopt;
        }
        static void Put(const char* n, const std::optional<std::string>& v) {
            if (v) setenv(n, v->c_str(), 1);
            else unsetenv(n);
        }
        Restore() : lcAll(Get("LC_ALL")), lcMessages(Get("LC_MESSAGES")), lang(Get("LANG")) {}
        ~Restore() {
            Put("LC_ALL", lcAll);
            Put("LC_MESSAGES", lcMessages);
            Put("LANG", lang);
        }
    } restore;
    unsetenv("LC_MESSAGES");
    setenv("LANG", "de_DE.UTF-8", 1);
    unsetenv("LC_ALL");
    EXPECT_EQ(sdk::StandInDevice::SystemLocale(), "de_DE.UTF-8");
    setenv("LC_ALL", "it_IT.UTF-8", 1);
    EXPECT_EQ(sdk::StandInDevice::SystemLocale(), "it_IT.UTF-8");
    TempDir d;
    EXPECT_EQ(sdk::StandInDevice(d.path.string(), false, false).SystemLanguage(), "Italian");
}

}  // namespace
