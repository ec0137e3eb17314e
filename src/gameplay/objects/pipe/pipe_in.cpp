/*
 * Links an entry pipe to its exit and room, and lets the child with the trigger find the entry on
 * its parent.
 */
#include "gameplay/objects/pipe/pipe_in.h"

#include "gameplay/map_control.h"
#include "gameplay/objects/pipe/pipe_out.h"

namespace nubo {

void PipeIn::Describe(engine::Fields& fields) {
  fields("pipeOut", pipeOut);
  fields("isActive", isActive);
}

nubo::PipeOut* PipeIn::PipeOut() const { return pipeOut.Get(); }

void PipeIn::SetPipeOut(nubo::PipeOut* exit) { pipeOut = exit; }

void PipeIn::Init(MapControl& room) { map = &room; }

void PipeIn::SetMap(MapControl* room) { map = room; }

PipeIn* PipeInCollider::GetPipeIn() const {
  if (!looked) {
    if (const engine::Object* parent = GetObject().Parent()) pipeIn = parent->Find<PipeIn>();
    // Set even when nothing was found, so an entry added to the parent later goes unnoticed.
    looked = true;
  }
  return pipeIn.Get();
}

}  // namespace nubo
