#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Json.hpp"

namespace qb {

enum class LogLevel { info, warning, error, critical };

inline constexpr LogLevel kLoggerDebug = LogLevel::info;
inline constexpr LogLevel kLoggerInfo = LogLevel::info;
inline constexpr LogLevel kLoggerWarning = LogLevel::warning;
inline constexpr LogLevel kLoggerError = LogLevel::error;
inline constexpr LogLevel kLoggerCritical = LogLevel::critical;

/// Prints each value, up to the first null, after the label and its position. All but tables go to "log.txt" too.
void customPrint(std::string_view label, const std::vector<engine::Json>& values);

/// Logs to the console and to "log.txt" in debug builds, and does nothing in release builds.
class QBLogger {
public:
    QBLogger();

    /// Each logs every argument at its level.
    void info(const auto&... values) const { log(LogLevel::info, values...); }
    void warning(const auto&... values) const { log(LogLevel::warning, values...); }
    void error(const auto&... values) const { log(LogLevel::error, values...); }

    /// Logs every value at that level.
    void log(LogLevel level, const auto&... values) const {
        if (!isEnabled_) return;
        std::vector<engine::Json> list;
        (list.emplace_back(values), ...);
        customPrint(labelOf(level), list);
    }
    /// Logs one message as information.
    void log(std::string_view message) const { info(message); }

private:
    static std::string_view labelOf(LogLevel level);

    bool isEnabled_;
};

}  // namespace qb
