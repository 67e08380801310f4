#pragma once

#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace nocturo {

using Json = nlohmann::ordered_json;

// The answer to `state`. Places are in window pixels.
Json ReportState(Engine& engine, const std::string& music, const std::vector<std::string>& sounds);

}  // namespace nocturo
