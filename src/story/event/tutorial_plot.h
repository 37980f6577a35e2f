/*
 * Names the map's first facility as the tutorial's plot; the manager, the map and at least one
 * facility must exist.
 */
#pragma once

#include "core/manager.h"
#include "world/map.h"

namespace bm {

inline Facility& TutorialPlot() { return *Manager::instance->map->facility_list.front(); }

}  // namespace bm
