/*
 * Plays a remote configuration service with three sets of integers: defaults, fetched and active.
 * A fetch reads its answer from the settings file at once but applies it only after the simulated
 * latency; activation then copies the fetched set over the active one, and lookups try the active
 * set before the defaults. Callbacks go through the dispatcher instead of running inside the call.
 * The posted work holds a bare pointer to this object, which must still exist when that work runs.
 */
#include "platform/sdk/StandInRemoteConfig.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/engine/DataFile.h"
#include "platform/sdk/Device.h"
#include "platform/sdk/StandInConfig.h"
#include "platform/sdk/StandInDispatcher.h"

namespace sdk {

namespace {
using Clock = std::chrono::system_clock;
constexpr std::chrono::seconds kDefaultThrottle{3600};

constexpr const char* kTooBig = "does not fit in a 64-bit integer";
constexpr const char* kNotInteger = "is not an integer";

// The reason a value stands for no 64-bit integer, or nullptr when `out` holds it.
const char* ReadInt64(const nlohmann::json& v, std::int64_t& out) {
    // Asked first because the JSON library counts unsigned numbers as integers too: a value above
    // the signed maximum has to be caught here, before it is read as signed.
    if (v.is_number_unsigned()) {
        if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return kTooBig;
        out = v.get<std::int64_t>();
        return nullptr;
    }
    if (v.is_number_integer()) {
        out = v.get<std::int64_t>();
        return nullptr;
    }
    if (v.is_number_float()) {
        // Integers beyond 64 bits reach here: the parser keeps them as floating point.
        constexpr double kTwo63 = 9223372036854775808.0;
        // No floating-point value is accepted, not even 90.0; the test only chooses the message.
        // 1e19 is whole and beyond the range, so it is too big, while 90.0 and 2.5 are reported as
        // not an integer.
        double d = v.get<double>();
        bool integral = std::isfinite(d) && std::trunc(d) == d;
        return integral && (d >= kTwo63 || d < -kTwo63) ? kTooBig : kNotInteger;
    }
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        // The number must use up the whole string: "90" passes, "90s" and " 90" do not. In the
        // case of "90s" `out` has already been written, so callers must go by the returned reason.
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        if (ec == std::errc::result_out_of_range) return kTooBig;
        return ec == std::errc() && end == s.data() + s.size() && !s.empty() ? nullptr : kNotInteger;
    }
    return kNotInteger;
}

struct StatusName {
    const char* name;
    LastFetchStatus status;
    FetchFailureReason reason;
};
// Throttled is a failure that differs only in its reason; Invalid fills the reason where nothing
// failed.
constexpr StatusName kStatuses[] = {
    {"success", LastFetchStatus::Success, FetchFailureReason::Invalid},
    {"failure", LastFetchStatus::Failure, FetchFailureReason::Error},
    {"throttled", LastFetchStatus::Failure, FetchFailureReason::Throttled},
    {"pending", LastFetchStatus::Pending, FetchFailureReason::Invalid},
};

// An unknown name leaves both outputs untouched, so ReadAnswer keeps the success it started with
// after warning.
bool ParseStatus(const std::string& name, LastFetchStatus& status, FetchFailureReason& reason) {
    for (const StatusName& s : kStatuses) {
        if (name != s.name) continue;
        status = s.status;
        reason = s.reason;
        return true;
    }
    return false;
}

bool ParseOutcome(const std::string& name, TaskOutcome& out) {
    if (name == "completed") out = TaskOutcome::Completed;
    else if (name == "faulted") out = TaskOutcome::Faulted;
    else if (name == "canceled") out = TaskOutcome::Canceled;
    else return false;
    return true;
}
}  // namespace

StandInRemoteConfig::StandInRemoteConfig(StandInDispatcher& dispatcher, const IDevice& device, std::string dataDir)
    : dispatcher_(dispatcher), device_(device), dataDir_(std::move(dataDir)) {}

void StandInRemoteConfig::SetDefaultsAsync(const std::map<std::string, std::int64_t>& defaults, std::function<void()> done) {
    // Replaces the whole set at once, so GetLong sees the new defaults before `done` is called.
    defaults_ = defaults;
    if (done) dispatcher_.Post(0, std::move(done));
}

StandInRemoteConfig::Answer StandInRemoteConfig::ReadAnswer() const {
    Answer a;
    StandInConfig c = StandInConfig::Load(dataDir_, "remote_config.json");
    c.WarnUnknownKeys({"values", "status", "throttledUntil", "latency", "outcome"});
    a.latency = c.Number("latency", a.latency, 0, 3600);

    std::string status = c.String("status", "success");
    if (!ParseStatus(status, a.status, a.reason)) c.WarnBadValue("status", "must be success, failure, throttled or pending, not \"" + status + "\"");
    // The outcome follows the status unless the file names a valid one, which then wins: a failed
    // status can be paired with a completed task to try that combination.
    a.outcome = a.status == LastFetchStatus::Failure ? TaskOutcome::Faulted : TaskOutcome::Completed;
    std::string outcome = c.String("outcome", "");
    if (!outcome.empty() && !ParseOutcome(outcome, a.outcome))
        c.WarnBadValue("outcome", "must be completed, faulted or canceled, not \"" + outcome + "\"");

    // Stays in force when the key is absent or unreadable, since ParseIsoTime writes its output
    // only on success.
    a.throttledUntil = device_.UtcNow() + kDefaultThrottle;
    if (const nlohmann::json* t = c.Find("throttledUntil")) {
        // A number counts from the moment of the fetch call, so 90 means a minute and a half from
        // now. A negative one fails this test, is no string either, and ends in the warning.
        if (t->is_number() && t->get<double>() >= 0)
            a.throttledUntil = device_.UtcNow() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(t->get<double>()));
        else if (!t->is_string() || !ParseIsoTime(t->get<std::string>(), a.throttledUntil))
            c.WarnBadValue("throttledUntil", "must be an ISO time (2030-01-01T00:00:00Z) or seconds from now, not " + t->dump());
    }

    // Serves only to report bad values under their own keys; the loop walks the raw object.
    StandInConfig values = c.Section("values");
    if (const nlohmann::json* all = c.Find("values"); all && all->is_object()) {
        for (auto it = all->begin(); it != all->end(); ++it) {
            std::int64_t v = 0;
            if (const char* problem = ReadInt64(it.value(), v)) values.WarnBadValue(it.key(), std::string(problem) + " (" + engine::JsonExcerpt(it.value()) + ")");
            else a.values[it.key()] = v;
        }
    }
    return a;
}

void StandInRemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(TaskOutcome)> done) {
    // An expiration of zero forces a new read. With 3600 seconds and a success completed at 10:00,
    // calls before 11:00 finish at once and leave the fetched values and the info as they are.
    bool cached = cacheExpiration.count() > 0 && info_.lastFetchStatus == LastFetchStatus::Success &&
                  device_.UtcNow() < info_.fetchTime + cacheExpiration;
    if (cached) {
        if (done) dispatcher_.Post(0, [done = std::move(done)] { done(TaskOutcome::Completed); });
        return;
    }
    // The answer is fixed here, before the latency: changes to the file or the connection while
    // the fetch is under way do not affect it.
    Answer a = ReadAnswer();
    if (!device_.InternetReachable()) {
        // Being offline overrides whatever status and outcome the file asks for, but keeps its
        // latency.
        a.status = LastFetchStatus::Failure;
        a.reason = FetchFailureReason::Error;
        a.outcome = TaskOutcome::Faulted;
    }
    // Complete runs before the callback, so `done` already finds the new info and can go on to
    // activate the values.
    dispatcher_.Post(a.latency, [this, a, done = std::move(done)] {
        Complete(a);
        if (done) done(a.outcome);
    });
}

void StandInRemoteConfig::Complete(const Answer& a) {
    info_.lastFetchStatus = a.status;
    info_.lastFetchFailureReason = a.status == LastFetchStatus::Failure ? a.reason : FetchFailureReason::Invalid;
    if (a.reason == FetchFailureReason::Throttled) info_.throttledEndTime = a.throttledUntil;
    if (a.status == LastFetchStatus::Success) {
        // Cache age counts from completion, not from the call. A failed or pending answer leaves
        // the earlier time and values in place.
        info_.fetchTime = device_.UtcNow();
        // Replaces the set rather than merging: a key gone from the answer falls back to its
        // default after activation.
        fetched_ = a.values;
        unactivated_ = true;
    }
}

void StandInRemoteConfig::ActivateAsync(std::function<void(bool changed)> done) {
    // The sets are compared when the posted step runs, so a fetch that completes before then is
    // included. A fetch that brought the same values as the active ones reports no change.
    dispatcher_.Post(0, [this, done = std::move(done)] {
        // Only a successful fetch replaces the fetched set, so activating again changes nothing.
        bool changed = unactivated_ && fetched_ != active_;
        active_ = fetched_;
        unactivated_ = false;
        if (done) done(changed);
    });
}

std::int64_t StandInRemoteConfig::GetLong(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    // An unknown key cannot be told from one that holds 0.
    return 0;
}

bool StandInRemoteConfig::ParseIsoTime(std::string_view text, Clock::time_point& out) {
    std::string s(text);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, used = 0;
    // %n stores the number of characters read and is not counted among the six fields, so `used`
    // marks where the fraction or zone begins.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &sec, &used) != 6) return false;
    std::string_view rest = text.substr(static_cast<std::size_t>(used));
    double fraction = 0;
    if (!rest.empty() && rest[0] == '.') {
        std::size_t n = 1;
        while (n < rest.size() && rest[n] >= '0' && rest[n] <= '9') ++n;
        if (n == 1) return false;
        // The piece taken still has its dot: ".25" becomes "0.25".
        fraction = std::stod("0" + std::string(rest.substr(0, n)));
        rest.remove_prefix(n);
    }
    int offsetMinutes = 0;
    if (rest == "Z") rest.remove_prefix(1);
    if (rest.empty()) {
        // UTC
    } else if (rest.size() == 6 && (rest[0] == '+' || rest[0] == '-') && rest[3] == ':') {
        int oh = 0, om = 0;
        if (std::sscanf(std::string(rest.substr(1)).c_str(), "%2d:%2d", &oh, &om) != 2) return false;
        offsetMinutes = (rest[0] == '-' ? -1 : 1) * (oh * 60 + om);
    } else {
        return false;
    }
    using namespace std::chrono;
    year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ok() refuses dates such as 30 February. Second 60 is let through for leap seconds and rolls
    // over: 23:59:60 becomes midnight of the next day.
    if (!ymd.ok() || h > 23 || mi > 59 || sec > 60 || h < 0 || mi < 0 || sec < 0) return false;
    // Local time minus its offset gives UTC: 12:00:00+02:00 has an offset of 120 minutes and
    // becomes 10:00:00.
    auto whole = sys_days{ymd} + hours{h} + minutes{mi} + seconds{sec} - minutes{offsetMinutes};
    out = time_point_cast<Clock::duration>(whole) + duration_cast<Clock::duration>(duration<double>(fraction));
    return true;
}

}  // namespace sdk
