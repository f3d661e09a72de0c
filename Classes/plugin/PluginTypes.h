#pragma once

namespace bluvarin::plugin {

// Plug-in numbers by category; BluvarinPluginManager maps each to the Java
// plug-in name the framework loads. A number without a name loads nothing.
enum class AnalyticsPluginType { Flurry = 0, Google = 1 };
enum class AdsPluginType { AdColony = 0, Admob = 1, Chartboost = 2, Facebook = 3, Flurry = 4, Vungle = 5, Unity = 6 };
enum class BaaSPluginType { Baasbox = 0, Parse = 1 };
enum class DataPluginType { GooglePlay = 0 };
enum class SocialPluginType { Facebook = 0, GameCenter = 1, GooglePlay = 2 };
enum class UserPluginType { Facebook = 0, GameCenter = 1, GooglePlay = 2, GooglePlus = 3, GoogleSignIn = 4 };
enum class SharePluginType { Facebook = 0, GooglePlus = 1 };
enum class IAPPluginType {};

// The framework's ad positions.
enum class AdPosition { Center = 0, Top = 1, TopLeft = 2, TopRight = 3, Bottom = 4, BottomLeft = 5, BottomRight = 6 };

}  // namespace bluvarin::plugin
