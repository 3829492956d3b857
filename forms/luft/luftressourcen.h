#ifndef LUFTRESSOURCEN_H
#define LUFTRESSOURCEN_H

// Laedt die Bilder der Seiten und Dialoge der Luftversorgung und der
// Anbauwand (Tueren und Fenster der Raumtabelle, Symbole der Auswahl und
// der Knoepfe); die Oberflaeche ist eine statische Bibliothek.
void initLuftRessourcen();

#endif // LUFTRESSOURCEN_H
