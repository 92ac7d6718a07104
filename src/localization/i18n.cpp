/*
 * Fills the label on its own object from the XML text table, and holds the palette of named
 * colours. Awake finds the Text and calls ChangeTextByFormat, which sets the font and then looks
 * up m_tag through ConfigFileMgr.
 */
#include "localization/i18n.h"

#include "localization/config_file_mgr.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace pelorin {

void i18n::Awake() {
    m_text = GetObject().GetComponent<Text>();
    ChangeTextByFormat({});
}

// The font is set before the tag is tested, so a label without a tag still gets it and keeps its
// text.
void i18n::ChangeTextByFormat(std::any obj) {
    Text* label = m_text.Get();
    if (const std::string* font = GetTextFont(); font && label) label->font = *font;
    if (m_tag.empty()) return;
    param = std::move(obj);
    bool filled = ConfigFileMgr::GetSysLanguage() == "Arabic" ? ConfigFileMgr::SetArabicUIText(label, m_tag, 0)
                                                              : ConfigFileMgr::SetUIText(label, m_tag);
    // Also logged when the object has no Text, since the setters answer false for that as well.
    if (!filled) Log::Error("content missing " + m_tag);
}

// A null result means the label keeps its own font, which is the case on an English system.
const std::string* i18n::GetTextFont() {
    if (Engine::Current().GetServices().application->SystemLanguage() == "English") return nullptr;
    if (arabicFont.empty()) arabicFont = ArabicFontResource;
    return &arabicFont;
}

// Scales channels from 0-255 to 0-1 with full opacity: 30, 144, 255 becomes about 0.12, 0.56, 1.
Color i18n::GetColor(float r, float g, float b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// Built on the first call and shared by all instances afterwards.
const std::map<ColorType, Color>& i18n::GetColorDic() {
    static const std::map<ColorType, Color> table{
        {ColorType::COLOR_WHITE, GetColor(255, 255, 255)},
        {ColorType::COLOR_WHITE_ASH, GetColor(247, 247, 237)},
        {ColorType::COLOR_PASTEL_YELLOW, GetColor(253, 233, 164)},
        {ColorType::COLOR_COIR_BROWNNESS, GetColor(200, 187, 160)},
        {ColorType::COLOR_ONDINE, GetColor(114, 222, 50)},
        {ColorType::COLOR_LIGHT_GRASS_GREEN, GetColor(106, 152, 75)},
        {ColorType::COLOR_CROCI, GetColor(253, 110, 14)},
        {ColorType::COLOR_LIGHT_RED, GetColor(222, 50, 50)},
        {ColorType::COLOR_LIGHT_GRAY, GetColor(167, 167, 155)},
        {ColorType::COLOR_LIGHT_YELLOW, GetColor(244, 225, 145)},
        {ColorType::COLOR_DARK_YELLOW, GetColor(253, 110, 14)},
        {ColorType::COLOR_BLUE, GetColor(30, 144, 255)},
        {ColorType::COLOR_PURPLE, GetColor(117, 1, 189)},
        {ColorType::COLOR_DARK_GRASS, GetColor(139, 255, 120)},
        {ColorType::COLOR_LIGHT_PURPLE, GetColor(255, 120, 244)},
        {ColorType::COLOR_LITTLE_YELLOW, GetColor(253, 241, 193)},
        {ColorType::COLOR_CITY_MONSTER_1, GetColor(185, 193, 216)},
    };
    return table;
}

// A value without a row, such as a number cast to the enum, gives white.
Color i18n::GetColor(ColorType colorType) const {
    auto it = GetColorDic().find(colorType);
    return it != GetColorDic().end() ? it->second : Color::White();
}

}  // namespace pelorin
