/*
 * Passes the item's own duration to the hero when collected.
 */
#include "gameplay/objects/item_mega.h"

#include "gameplay/hero/nubo_control.h"

namespace nubo {

void ItemMega::GiveTo(NuboControl& nubo) { nubo.OnItem_Mega(megaTime); }

}  // namespace nubo
