#pragma once
// The Java names the plugin speaks to on Android.

namespace QPlugins::Common {

class Utils {
public:
    Utils() = delete;

    static constexpr const char* quiloPluginClassName = "com.quiloads.quiloplugin.QuiloSDK";
    static constexpr const char* IAdUnitOnMethod = "com.quiloads.quiloplugin.IAdNotifier";
    static constexpr const char* Support = "com.ririredazev.support.Support";
    static constexpr const char* IPopups = "com.ririredazev.support.IPopups";
    // The engine's Java player class: its static getContext() is the current activity.
    static constexpr const char* enginePlayerClassName = "org.libsdl.app.SDLActivity";
};

}  // namespace QPlugins::Common
