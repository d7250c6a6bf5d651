#pragma once
// The ad pacing durations in seconds, class-wide. Each is also the remote configuration key of
// the same name; RemoteConfig overwrites them once remote values have been fetched.

#include <span>
#include <string_view>

class GameConfig {
public:
    static inline int InterstitialAdDuration = 30;
    static inline int InterstitialAdDurationSomeTime = 60;
    static inline int InterstitialAdDurationStep1 = 15;
    static inline int InterstitialAdDurationStep2 = 20;
    static inline int InterstitialAdDurationStep3 = 30;
    static inline int InterstitialAdDurationInGame = 30;

    struct Key {
        std::string_view name;
        int* value;
        int defaultValue;
    };
    // Every duration with its key, in the order above.
    static std::span<const Key> Keys();

    // Back to the built-in defaults (tests run many app lifetimes in one process).
    static void ResetForTests();
};
