/*
 * Builds the SDK services as members of one object and hands out pointers to them, which hold only
 * while that object lives. The dispatcher and device come first because later members keep using
 * them.
 */
#include "platform/sdk/StandIns.h"

#include <filesystem>

#include "platform/engine/Log.h"

namespace sdk {

namespace {
// Returns its argument so it can run inside the initialiser list, before the members that use the
// directory are built. A failure only warns.
const std::string& EnsureDir(const std::string& dir) {
    std::error_code ec;
    if (!dir.empty() && !std::filesystem::is_directory(dir, ec)) {
        std::filesystem::create_directories(dir, ec);
        if (ec) engine::Log::Warning(dir + ": the data dir cannot be created (" + ec.message() + ")");
    }
    return dir;
}
}  // namespace

std::unique_ptr<StandIns> StandIns::Create(engine::Engine& engine, const std::string& dataDir, StandInOptions options) {
    return std::make_unique<StandIns>(engine, dataDir, options);
}

StandIns::StandIns(engine::Engine& engine, const std::string& dataDir, StandInOptions options)
    : dispatcher_(engine),
      device_(EnsureDir(dataDir), options.offline, options.fixedStep),
      ads_(engine, dispatcher_, device_, dataDir, options.fullscreenAutoClose),
      analytics_(dispatcher_, device_, dataDir),
      remoteConfig_(dispatcher_, device_, dataDir),
      review_(engine, dispatcher_, dataDir) {}

StandIns::~StandIns() {
    // The ads pointer tells whose services are installed; another object's set stays in place.
    if (Current().ads == &ads_) Install({});
}

Services StandIns::services() { return {&ads_, &analytics_, &remoteConfig_, &review_, &device_}; }

}  // namespace sdk
