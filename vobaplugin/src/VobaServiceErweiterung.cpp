/*
 * Defines the destructor of VobaServiceErweiterung out of line, with default behaviour.
 */
#include "vobaplugin/VobaServiceErweiterung.h"

VobaServiceErweiterung::~VobaServiceErweiterung() = default;
