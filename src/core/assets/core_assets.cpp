/*
 * Add registers each table with GameData as a file path paired with its reader. The readers turn a
 * parsed root node into a table, one entry per array element in file order.
 */
#include "core/assets/core_assets.h"

namespace pelorin {

void CoreAssets::Add(GameData& data) {
    data.Add<ColorData>(ColorDataFile, &ReadColorData);
    data.Add<CurrencyImage>(CurrencyImageFile, &ReadCurrencyImage);
}

ColorData CoreAssets::ReadColorData(const AssetNode& root) {
    ColorData table;
    for (const AssetNode& e : root.Array("_ColorProperties"))
        table._ColorProperties.push_back({e.Int("Level"), e.Colour("Color")});
    return table;
}

CurrencyImage CoreAssets::ReadCurrencyImage(const AssetNode& root) {
    CurrencyImage table;
    // The currency is written by name in the file and matched through CurrencyIdNames, so a new id
    // needs its name there before a row can use it.
    for (const AssetNode& e : root.Array("_CurrencyProperties"))
        table._CurrencyProperties.push_back(
            {e.Enum<CurrencyEnums::CurrencyId>("CurrencyId", CurrencyIdNames), e.Text("IconCurrency")});
    return table;
}

}  // namespace pelorin
