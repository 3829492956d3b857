#ifndef WIDGETRESSOURCEN_H
#define WIDGETRESSOURCEN_H

// Laedt die Bilder der Eingabe-Widgets (images/widgets.qrc) einmal; die
// Oberflaeche ist eine statische Bibliothek, daher von Hand.
void initWidgetRessourcen();

#endif // WIDGETRESSOURCEN_H
