/*
 * Ties each physics value to a text field and a change handler through a shared index. The name
 * table, the input array and the NuboValue enumeration must keep the same order, because the index
 * is cast straight to a value. An edit stores the parsed number or the default and then rewrites
 * all the fields, so refused text gives way to what is stored.
 */
#include "toolkit/hack/hack_nubo.h"

#include <fmt/format.h>

#include <string>

namespace nubo {

namespace {

using HackSettings::NuboValue;

/// Each value's field and handler, in the order of the values.
struct NuboNames {
  const char* field;
  const char* handler;
};
// A row too many fails to compile, but a missing one leaves null names at the end, so each new
// value needs its row here, in order.
constexpr NuboNames kNames[HackSettings::kNuboValueCount] = {
    {"inputMoveMass", "OnChange_MoveMass"},
    {"inputMoveGravity", "OnChange_MoveGravity"},
    {"inputMoveLinear", "OnChange_MoveLinear"},
    {"inputMoveVelocity", "OnChange_MoveVelocity"},
    {"inputMoveJumpForce", "OnChange_MoveJumpForce"},
    {"inputMoveJumpAttackForce", "OnChange_MoveJumpAttackForce"},
    {"inputSwimMass", "OnChange_SwimMass"},
    {"inputSwimGravity", "OnChange_SwimGravity"},
    {"inputSwimLinear", "OnChange_SwimLinear"},
    {"inputSwimVelocityWalk", "OnChange_SwimVelocityWalk"},
    {"inputSwimVelocitySwim", "OnChange_SwimVelocitySwim"},
    {"inputSwimJumpForce", "OnChange_SwimJumpForce"},
};

bool IsMass(NuboValue value) { return value == NuboValue::MoveMass || value == NuboValue::SwimMass; }

}  // namespace

void HackNubo::Describe(engine::Fields& fields) {
  for (int i = 0; i < HackSettings::kNuboValueCount; ++i) {
    fields(kNames[i].field, inputs[i]);
    // The index is captured by value so that each handler keeps its own; a reference would dangle
    // once the loop ends.
    fields.Handler(kNames[i].handler, [this, i] { OnChange(static_cast<NuboValue>(i)); });
  }
}

void HackNubo::OnShow() {
  for (int i = 0; i < HackSettings::kNuboValueCount; ++i)
    if (engine::InputField* input = inputs[i].Get())
      input->SetTextWithoutNotify(fmt::format("{}", HackSettings::Get(static_cast<NuboValue>(i))));
}

void HackNubo::OnChange(NuboValue value) {
  const engine::InputField* input = Input(value);
  if (!input) return;
  std::optional<float> typed = ParseDecimal(input->GetText());
  // A mass must be above 0: typing -2 for MoveMass falls back to its default, while -2 for
  // MoveVelocity is passed on as typed.
  if (typed && IsMass(value) && *typed <= 0) typed.reset();
  HackSettings::Set(value, typed.value_or(HackSettings::DefaultOf(value)));
  OnShow();
}

}  // namespace nubo
