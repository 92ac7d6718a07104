#pragma once
// The coca exchange: the amount of coca to buy for coins at 10,000 coins each, its cost, and the
// exchange itself. The panel's dialog.
#include "core/entry/entry_point.h"
#include "core/singleton.h"
#include "platform/ref.h"
#include "shell/i_dialog.h"

namespace pelorin {

class UICocaManager;

class CocaManager : public Singleton<CocaManager>, public IDialog {
public:
    Ref<UICocaManager> _UiCocaManager;
    double _ExchangeValue = 0;
    int _ExchangeUnit = 0;
    double _Coin = 0;
    int _CoinUnit = 0;
    double _CoinExchange = 10000.0;
    int _Exchanges = 0;  // exchanges made in this run (the headless summary counts them)

    void EnableHud() override;
    void DisableHud() override;
    void MinValue();
    void PlusValue();
    void MinusValue();
    void MaxValue();
    void ExchangeValue();
    // The coin balance pays the selected amount.
    bool IsAffordable() const;
    bool IsOpen() const;

    void Awake() override;

private:
    void Display();
    EntryToken entry_;
    EntryToken panel_;
    bool open_ = false;
};

}  // namespace pelorin
