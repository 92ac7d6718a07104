#pragma once
// Coins won (an offline payout, a merge reward): credited and saved at once; the coins flying
// to the counter are only the picture, and the counter redraws when they land (at once when
// the scene has no reward effects or no HUD to fly to).
namespace pelorin {

class Component;

void GrantCoins(const Component* anchor, double value, int unit, int flyingCoins);

}  // namespace pelorin
