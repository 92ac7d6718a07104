#pragma once
// Diamonds won (a prize, a claim, a video, a share): credited and saved at once; the diamonds
// flying to the counter are only the picture, and the counter redraws when they land (at once
// when the scene has no reward effects).
namespace pelorin {

class Component;

void GrantDiamonds(const Component* anchor, int count);

}  // namespace pelorin
