#!/usr/bin/env python3
"""Erzeugt die kleinen Projektdateien der Vergleichsfaelle in tests/data/
aus den Beispielprojekten, indem es einzelne Schluessel aendert.

Aufruf:  python3 tests/referenz/faelle_erzeugen.py
Die erzeugten Dateien liegen im Repository; das Skript zeigt nur, woraus
sie entstanden sind.
"""
import os
import re

HIER = os.path.dirname(os.path.abspath(__file__))
BEISPIELE = os.path.join(HIER, '..', '..', 'examples')
ZIEL = os.path.join(HIER, '..', 'data')


def lies(name):
    with open(os.path.join(BEISPIELE, name), 'rb') as f:
        return f.read().decode('cp1252')


def setze(text, abschnitt, schluessel, wert):
    """Setzt schluessel=wert im Block <abschnitt>; fehlt der Schluessel,
    kommt er ans Ende des Blocks."""
    anfang = text.index('<%s>\n' % abschnitt)
    ende = text.index('</%s>' % abschnitt, anfang)
    block = text[anfang:ende]
    muster = re.compile(r'^%s=.*$' % re.escape(schluessel), re.M)
    if muster.search(block):
        block = muster.sub(lambda m: '%s=%s' % (schluessel, wert), block, count=1)
    else:
        block += '%s=%s\n' % (schluessel, wert)
    return text[:anfang] + block + text[ende:]


def block(text, abschnitt):
    anfang = text.index('<%s>\n' % abschnitt)
    ende = text.index('</%s>' % abschnitt, anfang) + len('</%s>\n' % abschnitt)
    return text[anfang:ende]


def schreibe(name, text):
    with open(os.path.join(ZIEL, name), 'wb') as f:
        f.write(text.encode('cp1252'))


def main():
    kamin = lies('kaminofen_edelstahl.zef')
    einsatz = lies('einsatzrohr_nlv.zef')

    # Die kleine Anlage der ganzen Laeufe in tst_berechnung13384: Stahlrohr
    # als System (WdW 0, r 1 mm), 1 m lang, 0,5 m hoch; Schornstein 7 m, davon
    # 1 m im Freien und 6 m warm
    t = kamin
    for k, v in (('istSystem', '1'), ('Hersteller', 'Test'), ('Typ', 'Stahlrohr 150'), ('WdW', '0'),
                 ('WRauhigkeit', '0.001'), ('Laenge', '1'), ('Hoehe', '0.5'), ('AnteileWarm', '1')):
        t = setze(t, 'VS0', k, v)
    t = setze(t, 'Schornstein', 'Lage', '0')
    for k, v in (('Laenge', '7'), ('Hoehe', '7'), ('AnteileFrei', '1'), ('AnteileWarm', '6')):
        t = setze(t, 'SCH0', k, v)
    schreibe('ref_einfache_anlage.zef', t)

    # Kopfdaemmung: Schornstein im Gebaeude, die oberen 1,5 m im Freien sind
    # mit 50 mm Mineralfaser gedaemmt; die Temperaturbedingung gilt am
    # unteren Ende der Daemmung (vierte Zeile T_irb - T_g)
    t = setze(kamin, 'Schornstein', 'Lage', '0')
    t = setze(t, 'Schornstein', 'DaemmungArt', '1')
    t = setze(t, 'Schornstein', 'Daemmschichten', 'Mineralfaser (allgemein):50:185;')
    t = setze(t, 'SCH0', 'AnteileFrei', '1.5')
    t = setze(t, 'SCH0', 'AnteileWarm', '6')
    schreibe('ref_kopfdaemmung.zef', t)

    # Kaeltester innerer Abschnitt: unten ein duennwandiges System im
    # Freien, oben ein gut gedaemmtes im Warmen; die Innenwand unten ist
    # kaelter als an der Muendung (vierte Zeile aus mintiMassgebend)
    t = setze(kamin, 'Projekt', 'anzSchAbsch', '2')
    t = setze(t, 'Schornstein', 'Lage', '0')
    s0 = block(t, 'SCH0')
    s1 = s0.replace('<SCH0>', '<SCH1>').replace('</SCH0>', '</SCH1>')
    t = t.replace(s0, s0 + s1)
    for k, v in (('Laenge', '4'), ('Hoehe', '4'), ('AnteileFrei', '4'), ('AnteileWarm', '0'),
                 ('istSystem', '1'), ('WdW', '0.05'), ('WRauhigkeit', '0.001'), ('MantelDicke', '0.001'),
                 ('Hersteller', 'Musterkamin'), ('Typ', 'EW 150')):
        t = setze(t, 'SCH0', k, v)
    for k, v in (('Laenge', '3.5'), ('Hoehe', '3.5'), ('AnteileFrei', '0'), ('AnteileWarm', '3.5'),
                 ('istSystem', '1'), ('WdW', '1.0'), ('WRauhigkeit', '0.001'), ('MantelDicke', '0.08'),
                 ('Hersteller', 'Musterkamin'), ('Typ', 'DW 150')):
        t = setze(t, 'SCH1', k, v)
    schreibe('ref_minti.zef', t)

    # Winddruck (Region mit 40 Pa): Muendung weniger als 0,4 m ueber dem
    # First, weniger als 2,3 m vom Dach, Dachneigung ueber 40 Grad
    t = setze(kamin, 'Schornstein', 'MLage1', '1')
    t = setze(t, 'Schornstein', 'MLage2', '1')
    t = setze(t, 'Schornstein', 'MLage3', '1')
    t = setze(t, 'Schornstein', 'istWinddruck1', '1')
    t = setze(t, 'Schornstein', 'Region', '1')
    schreibe('ref_winddruck.zef', t)

    # feste Brennstoffe mit Saeuretaupunkterhoehung: Koks, Anthrazit, Braunkohle
    for bst, name in ((14, 'koks'), (15, 'anthrazit'), (16, 'braunkohle')):
        t = setze(kamin, 'Feuerst', 'Brennstoff', str(bst))
        t = setze(t, 'Feuerst', 'CO2', '11')
        t = setze(t, 'WE', 'CO2-0', '11')
        t = setze(t, 'WE', 'Brst', str(bst))
        schreibe('ref_brennstoff_%s.zef' % name, t)

    # Zuluftleitung: ein Rohr DN 100, 3 m, zwei Boegen
    t = setze(kamin, 'ZLGlobal', 'Vorhanden', '1')
    for k, v in (('Seite1', '0.1'), ('Laenge', '3'), ('Hoehe', '0'), ('Rauhigkeit', '6'),
                 ('ZetaAnzahl', '2'), ('Zeta0', '115#Bogen 90\xb0#0.4'), ('Zeta1', '115#Bogen 90\xb0#0.4')):
        t = setze(t, 'ZLAbschnitt', k, v)
    schreibe('ref_zuluftleitung.zef', t)

    # Einsatzrohr ohne Nebenluft, hinterlueftet im Gleich- und Gegenstrom
    ohne = setze(einsatz, 'NLV', 'Vorhanden', '0')
    schreibe('ref_einsatzrohr.zef', ohne)
    for art, name in ((1, 'gleichstrom'), (2, 'gegenstrom')):
        t = setze(ohne, 'Schornstein', 'Hinterlueftung', str(art))
        schreibe('ref_hinterlueftung_%s.zef' % name, t)

    # Nebenluftvorrichtung im Verbindungsstueck am zweiten Abschnitt
    t = setze(einsatz, 'Projekt', 'anzVSAbsch', '2')
    t = setze(t, 'Projekt', 'vorhandenNLV', '1')
    t = setze(t, 'NLV', 'Pos', '1')
    v0 = block(t, 'VS0')
    v1 = v0.replace('<VS0>', '<VS1>').replace('</VS0>', '</VS1>')
    t = t.replace(v0, v0 + v1)
    t = setze(t, 'VS0', 'Laenge', '0.5')
    t = setze(t, 'VS0', 'Hoehe', '0.5')
    t = setze(t, 'VS0', 'AnteileWarm', '0.5')
    # der erste Abschnitt ohne Einzelwiderstaende: die Anzahl und keine Zeilen
    t = setze(t, 'VS0', 'ZetaAnzahl', '0')
    v0 = block(t, 'VS0')
    t = t.replace(v0, re.sub(r'^Zeta\d+=.*\n', '', v0, flags=re.M))
    t = setze(t, 'VS1', 'Laenge', '1')
    t = setze(t, 'VS1', 'Hoehe', '0.3')
    t = setze(t, 'VS1', 'AnteileWarm', '1')
    schreibe('ref_nlv_verbindungsstueck.zef', t)

    # Ueberdruckgeraet mit Nebenluftvorrichtung: gerechnet ohne Nebenluft
    t = setze(einsatz, 'WE', 'ueberdruck', '1')
    t = setze(t, 'Feuerst', 'ueberdruck', '1')
    t = setze(t, 'Feuerst', 'Dpu', '50')
    t = setze(t, 'WE', 'Dpu-0', '50')
    # ein frueherer Lauf hat die Nebenluft als aktiv gespeichert
    t = setze(t, 'NLV', 'Aktiv', '1')
    t = setze(t, 'NLV', 'mNL', '0.004')
    schreibe('ref_ueberdruck_nlv.zef', t)

    # Luft-Abgas-System mit Luftschacht neben dem Abgasrohr (Bauart 4):
    # der Luftschacht 0,2 m quadratisch, 12 m hoch wie der Schornstein
    las = lies('gasgeraet_las.zef')
    t = setze(las, 'Schornstein', 'Bauart', '4')
    t = setze(t, 'LASSenkrecht', 'Laenge', '12')
    t = setze(t, 'LASSenkrecht', 'Hoehe', '12')
    # waagerecht getrennt: die Zuluftleitung DN 125, 1 m, ein Bogen
    t = setze(t, 'ZLGlobal', 'Vorhanden', '1')
    for k, v in (('Seite1', '0.125'), ('Laenge', '1'), ('Hoehe', '0'), ('Rauhigkeit', '3'),
                 ('ZetaAnzahl', '1'), ('Zeta0', '115#Bogen 90\xb0#0.4')):
        t = setze(t, 'ZLAbschnitt', k, v)
    schreibe('ref_las_nebenliegend.zef', t)
    # dieselbe Anlage mit dickerer Trennwand (WdW 0,7): die Luft kommt mit
    # der Zulufttemperatur, und mit Gitter am Lufteintritt
    for k, v in (('istSystem', '1'), ('WdW', '0.7'), ('WRauhigkeit', '0.001'),
                 ('Hersteller', 'Musterkamin'), ('Typ', 'LAS 80/200')):
        t = setze(t, 'SCH0', k, v)
    t = setze(t, 'Schornstein', 'EintrittLuftGitter', '1')
    schreibe('ref_las_nebenliegend_dicht.zef', t)

    # Luft-Abgas-System senkrecht konzentrisch, waagerecht getrennt
    # (Bauart 2): Zuluftleitung DN 125 vom Schacht zum Geraet
    t = setze(las, 'Schornstein', 'Bauart', '2')
    t = setze(t, 'ZLGlobal', 'Vorhanden', '1')
    for k, v in (('Seite1', '0.125'), ('Laenge', '1'), ('Hoehe', '0'), ('Rauhigkeit', '3'),
                 ('ZetaAnzahl', '1'), ('Zeta0', '115#Bogen 90\xb0#0.4')):
        t = setze(t, 'ZLAbschnitt', k, v)
    schreibe('ref_las_konzentrisch_senkrecht.zef', t)

    # senkrecht nebenliegend, waagerecht konzentrisch (Bauart 5)
    t = setze(las, 'Schornstein', 'Bauart', '5')
    schreibe('ref_las_nebenliegend_waagerecht_konzentrisch.zef', t)

    # Die Brennwerttherme bei Teillast (ihr zweiter Betriebsfall, 8,75 kW,
    # 33 Grad am Stutzen) an derselben Anlage: PP-System im hinterluefteten
    # Schacht
    bwk = lies('brennwertkessel.zef')
    schreibe('ref_brennwertkessel_teillast.zef', setze(bwk, 'WE', 'BW', '1'))

    # Grundofen nach DIN EN 15544: ovaler Brennraum; und auf 1500 m mit
    # einer Verbrennungsluftleitung (der Luftbedarf ist ein Normvolumen)
    ofen = lies('grundofen_15544.zef')
    schreibe('ref_grundofen_oval.zef', setze(ofen, 'Grundofen15544', 'Oval', '1'))
    t = setze(ofen, 'Umgebung', 'GeoHoehe', '1500')
    t = setze(t, 'ZLGlobal', 'Vorhanden', '1')
    for k, v in (('Seite1', '0.125'), ('Laenge', '4'), ('Hoehe', '0'), ('Rauhigkeit', '6'),
                 ('ZetaAnzahl', '2'), ('Zeta0', '115#Bogen 90\xb0#0.4'), ('Zeta1', '115#Bogen 90\xb0#0.4')):
        t = setze(t, 'ZLAbschnitt', k, v)
    schreibe('ref_grundofen_1500_zuluft.zef', t)


if __name__ == '__main__':
    main()
