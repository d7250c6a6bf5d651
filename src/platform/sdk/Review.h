#pragma once
// The store's in-app review flow: request it, then launch it. Completions come on the main
// thread.

#include <functional>
#include <string>

namespace sdk {

enum class ReviewErrorCode { NoError, NoPlayStore, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow, Unknown };

struct ReviewResult {
    bool success = false;
    bool done = false;  // the flow finished (whatever the player did)
    ReviewErrorCode error = ReviewErrorCode::NoError;
};

class IReviewService {
public:
    virtual ~IReviewService() = default;
    virtual void RequestReviewFlow(std::function<void(ReviewResult)> done) = 0;
    virtual void LaunchReviewFlow(std::function<void(ReviewResult)> done) = 0;  // after a successful request
};

}  // namespace sdk
