#pragma once
// The formatter lives with the language tables now; the HUD's includes keep working.
#include "localization/text_format.h"
