#pragma once

namespace mellotop {

/// The name of the reminder among the configured notifications.
inline constexpr const char* kReminder = "BasicLocalNotification";

/// Hands the library everything that makes its services this game's. It comes before the library's start-up.
void provideConfiguration();

}  // namespace mellotop
