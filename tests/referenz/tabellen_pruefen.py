#!/usr/bin/env python3
"""Rechnet die festen Zahlen der C++-Tests mit den unabhaengigen
Vergleichsrechnungen dieses Ordners nach, damit Tabellen und Skripte nicht
auseinanderlaufen. Gelesen werden die Tabellen selbst (die Zeilen
QTest::newRow(...) << ...) aus:

  tst_beispielwerte.cpp   nachweiswerte: vier Stellen, en13384_unabhaengig.py --voll
  tst_konsole.cpp         werteDerVergleichsrechnung: Ausgabe wie "zefrol -t"
  tst_ofenhandwerte.cpp   nachweiswerte: Konsolenwerte der gesetzten Oefen, ofen_gemauert.py
  tst_ofenbeispiele.cpp   grundofen15544: Brennraum, Zuege und Konsolenwerte, ofen_unabhaengig.py
  gui/tst_hauptfenster.cpp gespeichertWiederGerechnet: Ausgabe wie "zefrol -t"
  tst_ausdruck.cpp        kurzberichtJeBeispiel: Zahlen im Kurzausdruck

Jede Zeile jeder Tabelle wird gerechnet; eine Tabelle ohne Zeilen ist ein
Fehler (ein umbenannter Test fiele sonst still heraus).
Aufruf:  python3 tests/referenz/tabellen_pruefen.py   (Exit 0: alles passt)
Nur Standardbibliothek.
"""
import os
import re
import subprocess
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
TESTS = os.path.normpath(os.path.join(HIER, '..'))
BEISPIELE = os.path.normpath(os.path.join(TESTS, '..', 'examples'))
TESTDATEN = os.path.join(TESTS, 'data')

fehler = []
gerechnet = {}


def datei(name):
    # Beispiele stehen in examples/, Vergleichsfaelle und Sonderfaelle in tests/data/
    beispiel = os.path.join(BEISPIELE, name)
    if not name.startswith('ref_') and os.path.isfile(beispiel):
        return beispiel
    return os.path.join(TESTDATEN, name)


def skript(name, *argumente):
    schluessel = (name,) + argumente
    if schluessel not in gerechnet:
        lauf = subprocess.run([sys.executable, '-B', os.path.join(HIER, name)] + list(argumente),
                              capture_output=True, text=True, timeout=600)
        if lauf.returncode != 0:
            raise RuntimeError('%s %s: %s' % (name, ' '.join(argumente), lauf.stderr.strip()[-400:]))
        gerechnet[schluessel] = lauf.stdout
    return gerechnet[schluessel]


def projektart(name):
    with open(datei(name), 'rb') as f:
        m = re.search(rb'^AuswahlWE=(\d+)', f.read(), re.M)
    return int(m.group(1)) if m else -1


def konsolenwerte(name):
    """P_Z - P_Ze, P_Z - P_B, T_iob - T_g [, T_irb - T_g] mit sechs Stellen,
    aus dem Skript, das die Projektart rechnet."""
    art = projektart(name)
    if art in (3, 6):
        aus = skript('ofen_unabhaengig.py', datei(name))
    elif art in (0, 1, 4, 5):
        aus = skript('ofen_gemauert.py', datei(name))
    else:
        zeile = skript('en13384_unabhaengig.py', datei(name), '--voll').splitlines()[0].split()
        return [float(x) for x in zeile[1:]]
    m = re.search(r'Konsole ((?:-?\d+\.\d+ ?)+)', aus)
    return [float(x) for x in m.group(1).split()]


def zwei(x):
    s = '%.2f' % x
    return '0.00' if s == '-0.00' else s


def zeilen(quelle, funktion, muster):
    """Die Treffer von muster in den newRow-Zeilen der Datenfunktion."""
    with open(os.path.join(TESTS, quelle), encoding='utf-8') as f:
        text = f.read()
    anfang = text.find('::%s_data()' % funktion)
    if anfang < 0:
        fehler.append('%s: keine Datenfunktion %s_data' % (quelle, funktion))
        return []
    ende = text.find('\n}\n', anfang)
    treffer = list(re.finditer(muster, text[anfang:ende], re.S))
    if not treffer:
        fehler.append('%s: %s_data ohne lesbare Zeilen' % (quelle, funktion))
    print('%s %s: %d Zeilen' % (quelle, funktion, len(treffer)))
    return treffer


def nahe(wo, was, ist, soll, grenze):
    if abs(ist - soll) > grenze:
        fehler.append('%s: %s Vergleichsrechnung %.6f, Tabelle %.6f' % (wo, was, ist, soll))


ZAHL = r'(-?\d+(?:\.\d+)?)'
NAMEN = ['P_Z - P_Ze', 'P_Z - P_B', 'T_iob - T_g', 'T_irb - T_g']


def beispielwerte():
    muster = (r'newRow\("([^"]+)"\)\s*<< "([^"]+\.zef)" << ' + ZAHL + ' << ' + ZAHL + ' << ' + ZAHL
              + r' << (zaehltNicht|-?\d+\.\d+)')
    for m in zeilen('tst_beispielwerte.cpp', 'nachweiswerte', muster):
        ist = konsolenwerte(m.group(2))
        soll = [float(m.group(i)) for i in (3, 4, 5)]
        if m.group(6) != 'zaehltNicht':
            soll.append(float(m.group(6)))
        for i, s in enumerate(soll):
            nahe('tst_beispielwerte "%s"' % m.group(1), NAMEN[i], ist[i], s, 5.1e-5)


def ausgabe_vergleichen(quelle, funktion, muster):
    for m in zeilen(quelle, funktion, muster):
        name = os.path.basename(m.group(2))
        ist = '\n'.join(zwei(x) for x in konsolenwerte(name)) + '\n'
        soll = m.group(3).encode().decode('unicode_escape')
        if ist != soll:
            fehler.append('%s "%s": Vergleichsrechnung %r, Tabelle %r' % (quelle, m.group(1), ist, soll))


def ofenhandwerte():
    muster = (r'newRow\("([^"]+)"\)\s*<< "([^"]+\.zef)" << ' + ZAHL + ' << ' + ZAHL + ' << ' + ZAHL
              + ' << ' + ZAHL + ' << ' + ZAHL + ' << ' + ZAHL)
    for m in zeilen('tst_ofenhandwerte.cpp', 'nachweiswerte', muster):
        ist = konsolenwerte(m.group(2))
        for i in range(3):
            soll = m.group(6 + i)
            if zwei(ist[i]) != '%.2f' % float(soll):
                fehler.append('tst_ofenhandwerte "%s": %s Vergleichsrechnung %s, Tabelle %s'
                              % (m.group(1), NAMEN[i], zwei(ist[i]), soll))


def ofenbeispiele():
    muster = (r'newRow\("([^"]+)"\)\s*<< "([^"]+\.zef)"' + (r'\s*<< ' + ZAHL) * 10)
    namen = ['Breite', 'Hoehe', 'f', 'dpFeuer', 'tabAusFeuer', 'dpGesamt', 'wirkungsgrad']
    for m in zeilen('tst_ofenbeispiele.cpp', 'grundofen15544', muster):
        aus = skript('ofen_unabhaengig.py', datei(m.group(2)))
        for i, n in enumerate(namen):
            w = re.search(r'\b%s (-?\d+\.\d+)' % n, aus)
            soll = float(m.group(3 + i))
            stellen = len(m.group(3 + i).split('.')[1]) if '.' in m.group(3 + i) else 0
            nahe('tst_ofenbeispiele "%s"' % m.group(1), n, float(w.group(1)), soll, 0.51 * 10 ** -stellen)
        ist = konsolenwerte(m.group(2))
        for i in range(3):
            nahe('tst_ofenbeispiele "%s"' % m.group(1), NAMEN[i], ist[i], float(m.group(10 + i)), 5.1e-5)


def kurzbericht():
    # Je Zeile die Zahlen der Bedingungen, nach dem Namen ihres Satzes: pz...
    # P_Z - P_Ze (im Ueberdruck P_ZOe - P_ZO), pb... P_Z - P_B, tiob...
    # T_iob - T_g. Eine Zeile endet vor der naechsten newRow; eine Zeile ohne
    # eine dieser Bedingungen (im Ueberdruck steht P_Z - P_B nicht da, ein
    # Satz ohne arg nennt keine Zahl der Konsole) prueft die uebrigen.
    muster = r'newRow\("([^"]+)"\)\s*<< "([^"]+\.zef)"\s*<< QStringList\{(.*?)(?=newRow|\Z)'
    art = {'pz': 0, 'pb': 1, 'tiob': 2}
    for m in zeilen('tst_ausdruck.cpp', 'kurzberichtJeBeispiel', muster):
        zahlen = [(art[re.match(r'[a-z]+', n).group(0)], z)
                  for n, z in re.findall(r'(\w+)\.arg\("([^"]+)"', m.group(3))
                  if re.match(r'[a-z]+', n) and re.match(r'[a-z]+', n).group(0) in art]
        if not zahlen:
            fehler.append('tst_ausdruck "%s": keine Zahl einer Bedingung' % m.group(1))
            continue
        ist = konsolenwerte(m.group(2))
        for i, soll in zahlen:
            # wie im Bericht: immer zwei Stellen, Dezimalkomma
            s = zwei(ist[i]).replace('.', ',')
            if s != soll:
                fehler.append('tst_ausdruck "%s": %s Vergleichsrechnung %s, Tabelle %s'
                              % (m.group(1), NAMEN[i], s, soll))


def main():
    beispielwerte()
    ausgabe_vergleichen('tst_konsole.cpp', 'werteDerVergleichsrechnung',
                        r'newRow\("([^"]+)"\)\s*<< (?:QStringLiteral\(ZEFROL_EXAMPLES_DIR "/|testDaten\(")'
                        r'([^"]+\.zef)"\)?\s*<< QByteArray\("([^"]+)"\)')
    ausgabe_vergleichen('gui/tst_hauptfenster.cpp', 'gespeichertWiederGerechnet',
                        r'newRow\("([^"]+)"\)\s*<< "([^"]+\.zef)" << QByteArray\("([^"]+)"\)')
    ofenhandwerte()
    ofenbeispiele()
    kurzbericht()
    for f in fehler:
        print(f)
    print('%d Rechnungen, %d Abweichungen' % (len(gerechnet), len(fehler)))
    return 1 if fehler else 0


if __name__ == '__main__':
    sys.exit(main())
