#pragma once
// A scene label whose text comes from the XML text table by key, in the device's language; on
// any device not in English the label takes the font "arabicfont". Also the table of named
// colours.
#include <any>
#include <map>
#include <string>

#include "localization/color_type.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/ui/text.h"

namespace pelorin {

class i18n : public Component {
public:
    static constexpr const char* ArabicFontResource = "arabicfont";

    static inline std::string arabicFont;  // the font's name once asked for
    std::string m_tag;                     // set in the scene; empty leaves the text alone
    Ref<Text> m_text;
    std::any param;

    // Fills the label again; a key with no text leaves it as it is and logs "content missing <tag>".
    void ChangeTextByFormat(std::any obj);
    Color GetColor(ColorType colorType) const;

    // Null on an English device (labels keep their font); else the font "arabicfont".
    static const std::string* GetTextFont();
    static const std::map<ColorType, Color>& GetColorDic();
    static Color GetColor(float r, float g, float b);

    void Awake() override;
};

}  // namespace pelorin
