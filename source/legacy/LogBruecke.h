// The log bridge of the older plain functions: one line of the user's log
// through the logger "vobabasis.vkuti", unless TEST.NO_VKCALLS in "tdf.dii"
// reads "TRUE" in any case (read anew on every call).
#pragma once

// Hands the texts, the level and the number unchanged to the logger's
// vobaLog; a null text becomes "NULL".
void vkUti_Dologme(const char* text, short level, const char* text2, int number);

// vkUti_Dologme(text, 99, "", 99).
void Dologme(const char* text);
