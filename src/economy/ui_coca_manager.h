#pragma once
// The coca exchange panel: the amount in a number field (blue when the coins cover it, red when
// not), its coin cost, the Min, -, +, Max and Exchange buttons.
#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace pelorin {

class NumberField;
class SceneObject;
class Text;

class UICocaManager : public Component {
public:
    Ref<SceneObject> _TransformHud;
    Ref<NumberField> _IPValueExchange;
    Ref<Text> _TextCost;  // the coins the amount costs
    Ref<Text> _LabelCurrencyExchange;
    Ref<Text> _LabelExchange;
    Ref<Text> _LabelMax;
    Ref<Text> _LabelMin;

    void Init() {}
    void EnableHud();
    void RefreshLanguage();
    void UpdateTextExchangeValue(const std::string& text, Color color, const std::string& cost);
    void Close();
    void Minus();
    void Plus();
    void Max();
    void Min();
    void Exchange();
};

}  // namespace pelorin
