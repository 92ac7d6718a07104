#pragma once
// The HUD as the flight track and earning see it. The HUD implements it; flight code finds it in
// the loaded scenes, so the track works (and pays) with no HUD at all.
namespace pelorin {

class IEarningDisplay {
public:
    virtual ~IEarningDisplay() = default;

    virtual void UpdateTextCoins(bool IsAnimation) = 0;
    virtual void UpdateTextProfitPerSec() = 0;

    // The first active display of the loaded scenes, or null.
    static IEarningDisplay* Find();
};

}  // namespace pelorin
