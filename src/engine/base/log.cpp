/*
 * Sends every message through Write, which applies the switch and then picks the sink or standard
 * error. The switch and the sink are shared by the whole process.
 */
#include "engine/base/log.h"

#include <iostream>

namespace nocturo {
namespace {

bool isEnabled = true;
std::function<void(LogLevel, std::string_view)> currentSink;

void Write(LogLevel level, std::string_view prefix, std::string_view message) {
  if (!isEnabled && level != LogLevel::Report) return;
  // The sink gets the level in place of the prefix, and nothing goes to standard error as well.
  if (currentSink) return currentSink(level, message);
  std::cerr << prefix << message << '\n';
}

}  // namespace

void Log(std::string_view message) { Write(LogLevel::Info, "", message); }
void LogWarning(std::string_view message) { Write(LogLevel::Warning, "warning: ", message); }
void LogError(std::string_view message) { Write(LogLevel::Error, "error: ", message); }
void Report(std::string_view message) { Write(LogLevel::Report, "nocturo: ", message); }

void SetLogEnabled(bool enabled) { isEnabled = enabled; }
void SetLogSink(std::function<void(LogLevel, std::string_view)> sink) { currentSink = std::move(sink); }

}  // namespace nocturo
