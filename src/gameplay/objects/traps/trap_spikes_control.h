#pragma once
/// Still spikes.

#include "gameplay/objects/traps/trap_control.h"

namespace nubo {

/// Spikes that never move: they hurt by contact alone.
class TrapSpikesControl final : public TrapControl {};

}  // namespace nubo
