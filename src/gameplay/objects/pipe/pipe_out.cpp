/*
 * Binds an exit to its room and, where there is no pipe, moves the hero there within one call.
 */
#include "gameplay/objects/pipe/pipe_out.h"

#include "gameplay/hero/nubo_control.h"
#include "gameplay/map_control.h"

namespace nubo {

void PipeOut::Init(MapControl& room) { map = &room; }

void PipeOut::SetMap(MapControl* room) { map = room; }

void PipeOutPoint::PipeAction(NuboControl& nubo) {
  nubo.OnBegin_MovePipe();
  nubo.OnChange_Map(Position(), Map());
  nubo.OnEnd_MovePipe();
}

}  // namespace nubo
