#pragma once
// The coin amount that rises from the end line after a lap, then goes back to its pool.
#include <string>

#include "board/i_fx_coin.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/render/world_text.h"
#include "core/ids/pool_enums.h"

namespace pelorin {

class FXCoin : public Component, public IFxCoin {
public:
    static constexpr float RiseHeight = 1.0f;

    // Set in the template.
    Ref<WorldText> _TextCoins;
    PoolEnums::PoolId _PoolId = PoolEnums::PoolId::FxRaiseGold;

    // Shows `value` as a gain ("+26") rising from `position`.
    void Enable(Vector3 position, const std::string& value) override;
};

}  // namespace pelorin
