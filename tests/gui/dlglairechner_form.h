#ifndef DLGLAIRECHNER_FORM_H
#define DLGLAIRECHNER_FORM_H

// Die Designer-Form des Leistungsrechners fuer die Tests (der Dialog haelt
// sie nur ueber einen Zeiger).
#include "ui_dlglairechner.h"

#endif // DLGLAIRECHNER_FORM_H
