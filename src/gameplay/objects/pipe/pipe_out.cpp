#include "gameplay/objects/pipe/pipe_out.h"

#include "gameplay/hero/nubo_control.h"
#include "gameplay/map_control.h"

namespace nubo {

void PipeOut::PipeAction(NuboControl* nubo) {
  if (nubo) nubo->OnChange_Map(Position(), Map());
}

}  // namespace nubo
