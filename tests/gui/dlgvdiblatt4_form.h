#ifndef DLGVDIBLATT4_FORM_H
#define DLGVDIBLATT4_FORM_H

// Die Designer-Form des Dialogs der Ableitbedingungen fuer die Tests (der
// Dialog haelt sie nur ueber einen Zeiger).
#include "ui_dlgvdiblatt4.h"

#endif // DLGVDIBLATT4_FORM_H
