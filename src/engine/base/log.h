#pragma once

#include <functional>
#include <string_view>

namespace nocturo {

enum class LogLevel { Info, Warning, Error, Report };

// The engine's log, which the game can switch off.
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void SetLogEnabled(bool enabled);

// For what must be heard even when the log is off, such as a failed save.
void Report(std::string_view message);

// Lines go to standard error unless a sink is set; an empty sink restores that.
void SetLogSink(std::function<void(LogLevel, std::string_view)> sink);

}  // namespace nocturo
