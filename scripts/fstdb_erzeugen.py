#!/usr/bin/env python3
"""Erzeugt den Inhalt der Feuerstaettendatenbanken (erfundene Hersteller und
Geraete mit stimmigen Werten):

  data/db/zefroldb_inhalt.sql   -> zefrolDB3.glo (mit zefroldb_schema.sql)
  data/db/palvask_inhalt.sql    -> zefrol3.glo   (mit palvask_schema.sql)

Aufruf (aus dem Wurzelordner): python3 scripts/fstdb_erzeugen.py

Die Abgaswerte folgen den Formeln der Abgasberechnung (classes/abgaswerte.cpp,
classes/abgaseigenschaften.cpp): Feuerungswaermeleistung QF = QN / Eta * 100,
Abgasmassenstrom Mab = (f_m1 / CO2 + f_m2) * QF in g/s (f_m1, f_m2 je
Brennstoff nach DIN EN 13384-1), O2 = 20,9 (1 - CO2 / CO2max),
Verbrennungsluft V = 3,6 / rho_L(15 Grad C) * Mab * beta. Der Zufall ist fest
gesaet: jeder Lauf erzeugt dieselben Dateien.

Einheiten der Geraete: Breite, Tiefe, Hoehe in m; Gitterquerschnitte in cm²;
Abstaende zur Heizkammerwand (AbstandHK) und zum Strahlungsschirm
(AbstandSTB) in mm.
"""
import math
import os
import random

ZIEL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "db")

# Brennstoff: CO2max, f_m1, f_m2 (Zeilen wie in abgaseigenschaften.cpp)
BRENNSTOFF = {
    2: (12.0, 3.75, 0.053),    # Erdgas H mit Geblaese
    6: (15.4, 4.94, 0.046),    # Heizoel EL
    11: (20.5, 6.89, 0.076),   # Holz 23,1 % Feuchte
    12: (20.5, 7.08, 0.09),    # Holz 33,3 % Feuchte
    13: (20.31, 6.66, 0.06),   # Pellets
    14: (20.6, 7.06, 0.033),   # Koks
    16: (19.48, 6.61, 0.055),  # Braunkohle(-briketts)
}
RHO_L15 = 101325.0 / (288.0 * 288.15)   # kg/m3


def mab(brst, qf, co2):
    _, fm1, fm2 = BRENNSTOFF[brst]
    return (fm1 / co2 + fm2) * qf


def o2(brst, co2):
    return 20.9 * (1.0 - co2 / BRENNSTOFF[brst][0])


def vluft(m, beta=0.9):
    return 3.6 / RHO_L15 * m * beta


def r(x, n=2):
    v = round(x, n)
    return ("%.*f" % (n, v)).rstrip("0").rstrip(".") if n else str(int(v))


def txt(s):
    return "'" + s.replace("'", "''") + "'"


def insert(tabelle, werte):
    spalten = ",".join(werte.keys())
    daten = []
    for v in werte.values():
        if isinstance(v, str):
            daten.append(txt(v))
        elif isinstance(v, bool):
            daten.append("1" if v else "0")
        elif v is None:
            daten.append("NULL")
        else:
            daten.append(str(v))
    return "INSERT INTO %s(%s) VALUES (%s);" % (tabelle, spalten, ",".join(daten))


HERSTELLER = [
    "Allgäuer Ofenwerk", "Brennwerk Nordheide", "Ofenbau Rhön", "Kaminwerk Sauerland", "Elbtal Heiztechnik",
    "Glutwerk", "Thermoflamm", "Schwarzwälder Wärmewerk", "Lausitzer Kachelofenbau", "Eifeler Herdmanufaktur",
    "Pelletec", "Harzer Holzfeuer", "Ofenschmiede Franken", "Flammreich", "Kesselbau Oberland",
    "Gasotherm", "Weser Ölwärme", "Spessart Feuerstellen", "Vogtland Heizwerk", "Westerwälder Kaminofen",
    "Lufterm", "Altmark Speicheröfen", "Bodensee Feuerkunst", "Uckermark Warmluft", "Moselfeuer",
    "Isartaler Ofenbau", "Heidekessel", "Ostsee Kamine", "Donautherm", "Feuerhaus Hunsrück",
]

KATEGORIEN = [
    (1, "Kaminofen", 78.0), (2, "Kamineinsatz", 78.0), (3, "Kachelofeneinsatz", 80.0),
    (4, "Pelletofen", 90.0), (5, "Küchenherd", 75.0), (6, "Holzvergaserkessel", 88.0),
    (7, "Pelletkessel", 92.0), (8, "Ölkessel (Niedertemperatur)", 93.0), (9, "Öl-Brennwertkessel", 100.0),
    (10, "Gas-Brennwerttherme", 104.0), (11, "Warmlufteinsatz", 78.0), (12, "Heizkamin", 75.0),
    (13, "Speicherofen", 82.0), (14, "Wasserführender Kaminofen", 83.0),
]

NORM = {
    1: "DIN EN 13240", 2: "DIN EN 13229", 3: "DIN EN 13229", 4: "DIN EN 14785", 5: "DIN EN 12815",
    6: "DIN EN 303-5", 7: "DIN EN 303-5", 8: "DIN EN 303-1", 9: "DIN EN 15035", 10: "DIN EN 15502-1",
    11: "DIN EN 13229", 12: "DIN EN 13229", 13: "DIN EN 15250", 14: "DIN EN 13240",
}

SERIEN = ["Nord", "Süd", "Classic", "Linea", "Piccolo", "Grande", "Rondo", "Quadro", "Terra", "Vento",
          "Aqua", "Luna", "Sol", "Stella", "Arktis", "Duo", "Forma", "Vista", "Kubus", "Alpin"]
VARIANTEN = ["Stahl", "Speckstein", "Sandstein", "Keramik", "Glas"]
PRUEFSTELLEN = [("Prüfstelle für Feuerstätten Süd", "1701"), ("Feuerungsprüfinstitut Nord", "1702"),
                ("Technisches Prüfamt Mitte", "1703")]


class Erzeuger:
    def __init__(self):
        self.z = random.Random(11)
        self.zeilen = []
        self.geraet_id = 0
        self.werte_id = 0
        self.dibt = {}

    def werte(self, geraet, brst, fall, qn, eta, co2, tw, pw, kat, datum, **extra):
        z = self.z
        qf = qn / eta * 100.0
        m = mab(brst, qf, co2)
        self.werte_id += 1
        w = {"WerteId": self.werte_id, "Geraet": geraet, "BRST": brst, "Bemerkung": extra.pop("bemerkung", ""),
             "DBGesch": int(fall == "g"), "DBOffen": int(fall == "o"), "DBTeilLast": int(fall == "t"),
             "WLO": int(fall == "wlo"), "ZWSH": int(fall == "zwsh"), "WLO2G": int(fall == "wlo2g"),
             "HYP": int(fall == "hyp"), "OPT_KAT": kat, "ERFASSDAT": datum,
             "QN": r(qn), "QF": r(qf), "M": r(m), "TW": r(tw, 0), "PW": r(pw, 1), "ETA": r(eta, 1),
             "CO2": r(co2, 1), "O2": r(o2(brst, co2), 1), "BETA": "0.9", "V_Luft": r(vluft(m), 1)}
        for k, v in extra.items():
            w[k] = v
        self.zeilen.append(insert("Werte", w))

    def offen(self, geraet, brst, afr, kat, datum):
        # Offener Betrieb: 139 g/s je m2 Feuerraumoeffnung, 80 Grad C, CO2 1 %
        self.werte_id += 1
        m = 139.0 * afr
        self.zeilen.append(insert("Werte", {
            "WerteId": self.werte_id, "Geraet": geraet, "BRST": brst, "DBOffen": 1, "OPT_KAT": kat,
            "ERFASSDAT": datum, "M": r(m), "TW": "80", "CO2": "1", "O2": r(o2(brst, 1.0), 1), "PW": "6",
            "V_Luft": r(vluft(m), 1)}))

    def geraet(self, hid, typ, kat, **g):
        self.geraet_id += 1
        z = self.z
        # Bild: die Skizze der Geraeteart, data/images4/Bild<Kategorie>_scaled.png
        g.update({"MirvaId": self.geraet_id, "HrstId": hid, "Typ": typ, "Mirva": 1, "CEZeichen": 1, "BildId": kat})
        stelle, nr = z.choice(PRUEFSTELLEN)
        g.setdefault("PruefStelle", stelle)
        g.setdefault("PruefStelleNr", nr)
        norm = NORM[kat]
        g["NormTypPr"] = "%s (CE-ID %s-CPR-%04d)" % (norm, nr, z.randint(1000, 9999)) if z.random() < 0.7 else norm
        self.zeilen.append(insert("Geraete", g))
        return self.geraet_id

    def datum(self):
        return "%02d.%02d.%d" % (self.z.randint(1, 28), self.z.randint(1, 12), self.z.randint(2012, 2025))

    def zulassung(self):
        nr = "Z-43.12-%d" % self.z.randint(200, 499)
        gueltig = "%02d.%02d.%d" % (self.z.randint(1, 28), self.z.randint(1, 12), self.z.randint(2027, 2031))
        self.dibt[nr] = gueltig
        # Im Geraet steht mitunter ein aelterer Stand der Gueltigkeit
        alt = "%s.%d" % (gueltig[:5], int(gueltig[6:]) - 3) if self.z.random() < 0.3 else gueltig
        return nr, alt


def kaminofen(e, hid, serie, n):
    z = e.z
    qn = z.choice([4, 5, 6, 7, 8, 9])
    eta = z.uniform(78, 84)
    co2 = z.uniform(8.5, 10.5)
    tw = z.uniform(230, 320)
    var = z.choice(VARIANTEN) if z.random() < 0.4 else ""
    rlu = z.random() < 0.35
    g = dict(Typ1="Kaminöfen", Typ2="Serie " + serie, Variante=var, QFORM=0, DHW=z.choice([0.12, 0.13, 0.15]),
             Breite=r(z.uniform(0.45, 0.7)), Tiefe=r(z.uniform(0.38, 0.55)), Hoehe=r(z.uniform(0.9, 1.4)),
             BImSchV=1, FLAG_M=int(z.random() < 0.7), DINPLUS=int(z.random() < 0.3), O_15a=int(z.random() < 0.5),
             CH_LRV11=int(z.random() < 0.2), BlauerEngel=int(z.random() < 0.05),
             TYPSOUND=z.choice(["A", "A+", "A+/A", "B"]), MirvaAlt=1 if z.random() < 0.08 else None)
    if g["DINPLUS"]:
        g["DINplusRegNr"] = "7F%03d" % z.randint(1, 999)
        g["DINPlusgueltig"] = "31.12.%d" % z.randint(2026, 2030)
    if rlu:
        g["RaumLuftUnabhengig"] = 1
        g["DIBtZulNr"], g["DIBtZulgueltig"] = e.zulassung()
        g["DHA"] = 0.1
    gid = e.geraet(hid, "%s %d" % (serie, n), 1, **g)
    d = e.datum()
    e.werte(gid, 11, "g", qn, eta, co2, tw, 12, 1, d, PruefJahr=d[6:], PruefBericht="PB-%d" % z.randint(100, 999),
            Mehrfachbeleg=int(not rlu))
    if z.random() < 0.3:
        # auch fuer Braunkohlebriketts geprueft
        e.werte(gid, 16, "g", qn * 0.9, eta - 2, co2 + 0.5, tw - 20, 12, 1, d, PruefJahr=d[6:])


def einsatz(e, hid, serie, n):
    z = e.z
    qn = z.choice([7, 8, 9, 10, 11, 12, 14])
    kat = 2
    offen = z.random() < 0.3
    breite = z.choice([0.55, 0.65, 0.75, 0.9])
    hoehe = z.choice([0.45, 0.5, 0.55])
    g = dict(Typ1="Kamineinsätze", Typ2="Serie " + serie, QFORM=0, DHW=z.choice([0.18, 0.2]),
             Breite=breite + 0.1, Tiefe=0.5, Hoehe=1.2, SCH_BR=breite, SCH_H=hoehe, BImSchV=1,
             FLAG_M=int(z.random() < 0.6), TYPSOUND=z.choice(["A", "A+"]))
    if offen:
        g["A_FR"] = r(breite * hoehe, 3)
        g["Typ1"] = "Heizkamine"
        kat = 12
    gid = e.geraet(hid, "%s %d/%d" % (serie, int(breite * 100), int(hoehe * 100)), kat, **g)
    d = e.datum()
    e.werte(gid, 11, "g", qn, z.uniform(77, 82), z.uniform(8.5, 10), z.uniform(260, 340), 12, kat, d)
    if offen:
        e.offen(gid, 11, breite * hoehe, kat, d)


def kacheleinsatz(e, hid, serie, n):
    # Heizeinsatz fuer Kachel- und Warmluftoefen: direkt und im Speicherbetrieb
    z = e.z
    qn = z.choice([8, 9, 10, 11, 12, 14, 15])
    keinkz = int(z.random() < 0.3)
    gid = e.geraet(hid, "HE %s %d" % (serie, qn), 3, Typ1="Kachelofeneinsätze", QFORM=0,
                   DHW=z.choice([0.16, 0.18, 0.2]), Breite=0.6, Tiefe=0.6, Hoehe=1.1, BImSchV=1,
                   FLAG_M=int(z.random() < 0.5), ZuGitter=r(z.uniform(450, 700), 0),
                   UlGitterVBL=r(z.uniform(500, 800), 0), UlGitterAUL=r(z.uniform(600, 900), 0),
                   AbstandHK=80, AbstandSTB=40)
    d = e.datum()
    eta = z.uniform(78, 83)
    e.werte(gid, 11, "g", qn, eta, z.uniform(8.5, 10), z.uniform(280, 360), 12, 3, d,
            QHE=r(z.uniform(0.4, 0.6)), QFR=r(z.uniform(0.1, 0.2)))
    # Speicherbetrieb mit keramischer Nachheizflaeche: niedrigere Abgastemperatur
    e.werte(gid, 11, "wlo", qn * 1.3, eta + 2, z.uniform(9, 11), z.uniform(160, 220), 10, 3, d,
            KEINKZ=keinkz, QHE=r(z.uniform(0.4, 0.6)))
    if z.random() < 0.4:
        e.werte(gid, 11, "zwsh", qn * 1.2, eta + 1, z.uniform(9, 11), z.uniform(180, 240), 10, 11, d, KEINKZ=keinkz)


# Breite und Tiefe (m) eines Warmlufteinsatzes nach seiner Nennwaermeleistung
# (kW); fest, damit die Zufallsfolge der uebrigen Geraete gleich bleibt.
WARMLUFT_MASSE = {10: (0.5, 0.45), 12: (0.55, 0.45), 14: (0.6, 0.5), 16: (0.65, 0.5), 18: (0.7, 0.55)}


def warmluft(e, hid, serie, n):
    z = e.z
    qn = z.choice([10, 12, 14, 16, 18])
    breite, tiefe = WARMLUFT_MASSE[qn]
    gid = e.geraet(hid, "WL %s %d" % (serie, qn), 11, Typ1="Warmlufteinsätze", QFORM=0, DHW=0.2, BImSchV=1,
                   Breite=breite, Tiefe=tiefe,
                   ZuGitter=r(z.uniform(500, 800), 0), UlGitterVBL=r(z.uniform(600, 900), 0),
                   UlGitterAUL=r(z.uniform(700, 1000), 0), AbstandHK=100, AbstandSTB=50)
    d = e.datum()
    eta = z.uniform(78, 82)
    for fall in ["wlo", "zwsh", "wlo2g", "hyp"]:
        if fall == "wlo" or z.random() < 0.5:
            e.werte(gid, 11, fall, qn, eta, z.uniform(9, 11), z.uniform(170, 250), 10, 11, d,
                    QHE=r(z.uniform(0.4, 0.55)))


def pelletofen(e, hid, serie, n):
    z = e.z
    qn = z.choice([6, 7, 8, 9, 10])
    ueber = z.random() < 0.3
    g = dict(Typ1="Pelletöfen", Typ2="Serie " + serie, QFORM=0, DHW=0.08, Breite=0.5, Tiefe=0.55, Hoehe=1.05,
             BImSchV=1, FLAG_M=1, DINPLUS=int(z.random() < 0.4), BlauerEngel=int(z.random() < 0.3),
             TYPSOUND="A+")
    if z.random() < 0.4:
        g["RaumLuftUnabhengig"] = 1
        g["DIBtZulNr"], g["DIBtZulgueltig"] = e.zulassung()
        g["DHA"] = 0.06
    gid = e.geraet(hid, "P %s %d" % (serie, qn), 4, **g)
    d = e.datum()
    pw = -z.choice([5, 8, 10]) if ueber else z.choice([0, 2, 3])
    extra = {"PWU": -pw} if ueber else {}
    e.werte(gid, 13, "g", qn, z.uniform(90, 94), z.uniform(11, 13), z.uniform(130, 170), pw, 4, d, **extra)
    e.werte(gid, 13, "t", qn * 0.3, z.uniform(91, 95), z.uniform(6.5, 8), z.uniform(75, 95), pw, 4, d, **extra)


def herd(e, hid, serie, n):
    z = e.z
    qn = z.choice([6, 7, 8, 9, 10, 12])
    zh = z.random() < 0.4
    gid = e.geraet(hid, "Herd %s %d" % (serie, n), 5, Typ1="Küchenherde", QFORM=z.choice([0, 2]),
                   DHW=0.13, L1=0.15, L2=0.1, Breite=z.choice([0.8, 0.9, 1.0]), Tiefe=0.6, Hoehe=0.85,
                   BImSchV=1, FLAG_M=int(z.random() < 0.4), TYPSOUND="A")
    d = e.datum()
    e.werte(gid, 11, "g", qn, z.uniform(75, 80), z.uniform(8, 10), z.uniform(240, 300), 12, 5, d,
            Zentralheizung=int(zh), QW=r(z.uniform(0.3, 0.5)) if zh else "0")
    if z.random() < 0.5:
        e.werte(gid, 16, "g", qn, z.uniform(74, 78), z.uniform(9, 10.5), z.uniform(230, 290), 12, 5, d)


def holzkessel(e, hid, serie, n):
    z = e.z
    qn = z.choice([15, 18, 20, 25, 30, 40])
    brst = z.choice([11, 12])
    gid = e.geraet(hid, "HV %s %d" % (serie, qn), 6, Typ1="Heizkessel", Typ2="Holzvergaser", QFORM=0,
                   DHW=z.choice([0.13, 0.15]), BImSchV=1, FLAG_M=1, TYPSOUND="A+")
    d = e.datum()
    e.werte(gid, brst, "g", qn, z.uniform(88, 92), z.uniform(13, 15), z.uniform(140, 180), 15, 6, d)
    if z.random() < 0.6:
        e.werte(gid, brst, "t", qn * 0.5, z.uniform(86, 90), z.uniform(10, 12), z.uniform(110, 140), 12, 6, d)


def pelletkessel(e, hid, serie, n):
    z = e.z
    qn = z.choice([10, 12, 15, 20, 25, 32])
    brennwert = z.random() < 0.25
    gid = e.geraet(hid, ("PK %s %d" % (serie, qn)) + (" BW" if brennwert else ""), 7, Typ1="Heizkessel",
                   Typ2="Pelletkessel", QFORM=0, DHW=z.choice([0.1, 0.13]), BImSchV=1, FLAG_M=1, TYPSOUND="A+")
    d = e.datum()
    if brennwert:
        e.werte(gid, 13, "g", qn, z.uniform(102, 105), z.uniform(12, 13.5), z.uniform(40, 55), -20, 7, d, PWU=20)
        e.werte(gid, 13, "t", qn * 0.3, z.uniform(103, 106), z.uniform(8, 9.5), z.uniform(32, 40), -20, 7, d, PWU=20)
    else:
        e.werte(gid, 13, "g", qn, z.uniform(92, 95), z.uniform(12, 13.5), z.uniform(120, 160), 5, 7, d)
        e.werte(gid, 13, "t", qn * 0.3, z.uniform(91, 94), z.uniform(7.5, 9), z.uniform(80, 100), 3, 7, d)


def oelkessel(e, hid, serie, n):
    z = e.z
    qn = z.choice([15, 18, 22, 27, 35])
    brennwert = z.random() < 0.6
    gid = e.geraet(hid, ("Öl %s %d" % (serie, qn)) + (" Brennwert" if brennwert else ""), 9 if brennwert else 8,
                   Typ1="Heizkessel", Typ2="Ölkessel", QFORM=0, DHW=z.choice([0.08, 0.1, 0.11]),
                   RaumLuftUnabhengig=int(brennwert))
    d = e.datum()
    if brennwert:
        e.werte(gid, 6, "g", qn, z.uniform(98, 101), z.uniform(12.5, 13.5), z.uniform(45, 60), -50, 9, d, PWU=50)
        e.werte(gid, 6, "t", qn * 0.4, z.uniform(100, 103), z.uniform(12, 13), z.uniform(35, 45), -25, 9, d, PWU=25)
    else:
        e.werte(gid, 6, "g", qn, z.uniform(92, 94), z.uniform(12.5, 13.5), z.uniform(150, 190), 5, 8, d)


def gastherme(e, hid, serie, n):
    z = e.z
    qn = z.choice([11, 14, 19, 24, 30, 35])
    gid = e.geraet(hid, "Gas %s %d" % (serie, qn), 10, Typ1="Gasgeräte", QFORM=0, DHW=z.choice([0.06, 0.08]),
                   RaumLuftUnabhengig=1)
    d = e.datum()
    e.werte(gid, 2, "g", qn, z.uniform(104, 108), z.uniform(8.8, 9.4), z.uniform(45, 60), -80, 10, d, PWU=80,
            Mehrfachbeleg=int(z.random() < 0.5))
    e.werte(gid, 2, "t", qn * 0.25, z.uniform(106, 109), z.uniform(8.5, 9.0), z.uniform(30, 38), -20, 10, d, PWU=20)


def speicherofen(e, hid, serie, n):
    z = e.z
    qn = z.choice([3, 4, 5, 6])
    gid = e.geraet(hid, "Speicher %s %d" % (serie, n), 13, Typ1="Speicheröfen", QFORM=0, DHW=0.15, BImSchV=1,
                   FLAG_M=1, Breite=0.6, Tiefe=0.5, Hoehe=1.6)
    d = e.datum()
    e.werte(gid, 11, "g", qn, z.uniform(82, 86), z.uniform(9, 11), z.uniform(180, 240), 12, 13, d)
    e.werte(gid, 11, "g", qn * 1.5, z.uniform(80, 84), z.uniform(9.5, 11), z.uniform(220, 280), 12, 13, d,
            bemerkung="Werte bei Auflage 3 kg")


def wasserofen(e, hid, serie, n):
    z = e.z
    qn = z.choice([8, 10, 12, 14])
    gid = e.geraet(hid, "%s Aqua %d" % (serie, qn), 14, Typ1="Kaminöfen", Typ2="wasserführend", QFORM=0,
                   DHW=0.15, BImSchV=1, FLAG_M=1)
    d = e.datum()
    e.werte(gid, 11, "g", qn, z.uniform(82, 86), z.uniform(9, 11), z.uniform(160, 220), 12, 14, d,
            QW=r(z.uniform(0.55, 0.7)), Zentralheizung=1)


ARTEN = {
    "kaminofen": kaminofen, "einsatz": einsatz, "kacheleinsatz": kacheleinsatz, "warmluft": warmluft,
    "pelletofen": pelletofen, "herd": herd, "holzkessel": holzkessel, "pelletkessel": pelletkessel,
    "oelkessel": oelkessel, "gastherme": gastherme, "speicherofen": speicherofen, "wasserofen": wasserofen,
}
# Sortiment je Hersteller (Arten), ergibt zusammen gut 300 Geraete
SORTIMENT = [
    ["kaminofen"] * 8 + ["einsatz"] * 3, ["kaminofen"] * 6 + ["pelletofen"] * 4, ["einsatz"] * 6 + ["kacheleinsatz"] * 4,
    ["kaminofen"] * 10, ["kaminofen"] * 5 + ["herd"] * 4, ["einsatz"] * 5 + ["kaminofen"] * 4,
    ["kaminofen"] * 6 + ["wasserofen"] * 4, ["kacheleinsatz"] * 6 + ["warmluft"] * 4, ["kacheleinsatz"] * 5 + ["speicherofen"] * 5,
    ["herd"] * 10, ["pelletofen"] * 6 + ["pelletkessel"] * 5, ["holzkessel"] * 6 + ["kaminofen"] * 4,
    ["kaminofen"] * 7 + ["einsatz"] * 3, ["einsatz"] * 8 + ["kaminofen"] * 2, ["holzkessel"] * 5 + ["pelletkessel"] * 5,
    ["gastherme"] * 10, ["oelkessel"] * 10, ["kaminofen"] * 6 + ["herd"] * 4, ["holzkessel"] * 4 + ["oelkessel"] * 4,
    ["kaminofen"] * 10, ["warmluft"] * 7 + ["kacheleinsatz"] * 3, ["speicherofen"] * 8 + ["kaminofen"] * 2,
    ["kaminofen"] * 5 + ["einsatz"] * 5, ["warmluft"] * 6 + ["kacheleinsatz"] * 4, ["kaminofen"] * 8 + ["pelletofen"] * 2,
    ["kaminofen"] * 6 + ["speicherofen"] * 4, ["pelletkessel"] * 6 + ["holzkessel"] * 4, ["einsatz"] * 6 + ["kaminofen"] * 4,
    ["gastherme"] * 5 + ["oelkessel"] * 5, ["kaminofen"] * 7 + ["herd"] * 3,
]


def gkostand(e):
    # Herstellerfeuerraeume fuer Grundoefen: Abbrand der Brennstoffauflage BS
    # in der Nennheizzeit tN (1,5 h ... 2 h), Holz 4,17 kWh/kg.
    zeilen = []
    z = e.z
    nr = 0
    for hid in (3, 9, 22, 26):
        for bs in (8, 10, 12, 15, 20):
            nr += 1
            tn = z.choice([1.5, 1.75, 2.0])
            qf = bs * 4.17 / tn
            co2 = z.uniform(9.5, 11.5)
            m = mab(11, qf, co2)
            br = round(0.3 + bs * 0.015, 2)
            zeilen.append(insert("Gkostand", {
                "ID": nr, "HERSTELLER": "", "HRSTID": hid, "TYP": "GF %d kg" % bs, "MAB": r(m), "TW": r(z.uniform(550, 700), 0),
                "PW": r(z.uniform(3, 6), 1), "QN": r(qf * 0.8), "QF": r(qf), "BS": bs, "MBS": r(bs / tn, 2), "tN": tn,
                "QFR": r(z.uniform(0.1, 0.2)), "BREITE": br, "TIEFE": round(br + 0.1, 2), "HOEHE": round(0.45 + bs * 0.01, 2),
                "FGBREITE": 0.3, "FGHOEHE": 0.25, "VLO": r(z.choice([120, 150, 180]), 0), "V_Luft": r(vluft(m), 1),
                "ALT": int(bs == 8 and hid == 26), "FGInfo": hid}))
    return zeilen


def zefroldb(e):
    out = ["-- Inhalt der Feuerstaettendatenbank zefrolDB3.glo, erzeugt von scripts/fstdb_erzeugen.py",
           "-- Eigene Daten des Projekts: Hersteller und Geraete sind erfunden.",
           "BEGIN TRANSACTION;",
           insert("Info", {"Id": 1, "Wert": "2026.12"}), insert("Info", {"Id": 2, "Wert": "Zefrol Feuerstättendatenbank"})]
    for k, name, eta in KATEGORIEN:
        out.append(insert("Kategorie", {"ID": k, "Bezeichnung": name, "Eta": eta}))
    for i, name in enumerate(HERSTELLER, start=1):
        out.append(insert("Hersteller", {"Id": i, "Name": name, "Mirva": 1, "Hand": 0, "VonWas": 1}))
    for i, arten in enumerate(SORTIMENT, start=1):
        serien = e.z.sample(SERIEN, 4)
        for n, art in enumerate(arten, start=1):
            ARTEN[art](e, i, serien[n % len(serien)], n)
    out += e.zeilen
    for nr, gueltig in sorted(e.dibt.items()):
        out.append(insert("DIBtZulassungen", {"DIBtZulNr": nr + "  ", "DIBtZulgueltig": gueltig}))
    out += gkostand(e)
    out.append("COMMIT;")
    return out


PALVASK_HERSTELLER = ["Nordlicht Öfen", "Kaminwerk Sauerland", "Brandt Feuertechnik", "Waldglut", "Heizfix",
                      "Pellino", "Ofenhaus Ems", "Thermoflamm", "Rhein-Kamin", "Feuerfalke"]


def las_kennwerte(q, stoffe):
    """Waermedurchlasswiderstand (m2K/W) und Wanddicke (m) von Abgasrohr und
    Zuluftschacht eines Luft-Abgas-Querschnitts aus seinen Schichten S1..S5/
    W1..W5 (Baustoff 40 trennt Rohr und Schacht): zylindrische Schichten nach
    DIN EN 13384-1, R = y * Dh / (2 lambda) * ln((Dh + 2 s) / Dh), Formbeiwert
    y = 1,1 fuer eckige, 1,0 fuer runde Querschnitte; ein Baustoff mit
    eigenem Wdw setzt den Widerstand. Auf 4 Stellen gerundet."""
    werte = {m: (wdw, wlz) for (m, _, wdw, wlz) in stoffe}
    dh = [q["WEITE1"], q["W1_S"]]          # rund: Durchmesser, quadratisch: Seite
    y = [1.1 if q["QFORM"] % 3 else 1.0, 1.1 if q["QFORM_S"] % 3 else 1.0]
    R = [0.0, 0.0]
    t = [0.0, 0.0]
    seite = 0
    for i in range(1, 6):
        m, d = q.get("S%d" % i, 0), q.get("W%d" % i, 0)
        if m == 0:
            break
        if m == 40:
            seite = 1
            continue
        wdw, wlz = werte[m]
        t[seite] += d
        if wdw > 0:
            R[seite] = wdw
        else:
            R[seite] += y[seite] * dh[seite] / (2.0 * wlz) * math.log((dh[seite] + 2.0 * d) / dh[seite])
            dh[seite] += 2.0 * d
    if not dh[1] > dh[0] + t[0]:
        # der Schacht nimmt das Rohr mit seiner Wand nicht auf
        return {"WdwInnen": 0, "WdwAussen": 0, "DickeInnen": 0, "DickeAussen": 0}
    return {"WdwInnen": round(R[0], 4), "WdwAussen": round(R[1], 4),
            "DickeInnen": round(t[0], 4), "DickeAussen": round(t[1], 4)}


def palvask(e):
    z = random.Random(12)
    out = ["-- Inhalt der zugemischten Herstellerdatenbank zefrol3.glo, erzeugt von scripts/fstdb_erzeugen.py",
           "-- Eigene Daten des Projekts: Hersteller, Geraete, Abgassysteme und Rauchsauger sind erfunden.",
           "BEGIN TRANSACTION;"]
    nr = 0
    for i, name in enumerate(PALVASK_HERSTELLER, start=1):
        hnr = 100 + i
        brst = set()
        for n in range(1, 7):
            nr += 1
            pellet = (i + n) % 4 == 0
            b = 13 if pellet else z.choice([11, 11, 12, 16])
            brst.add(b)
            qn = z.choice([5, 6, 7, 8, 9, 10])
            eta = z.uniform(90, 94) if pellet else z.uniform(77, 83)
            co2 = z.uniform(11, 13) if pellet else z.uniform(8.5, 10.5)
            qf = qn / eta * 100
            m = mab(b, qf, co2)
            w = {"Nr": nr, "Hersteller": name, "Typ": "%s %s %d" % ("Pellet" if pellet else "Kamin",
                                                                    z.choice(SERIEN), qn),
                 "BRST": b, "QFORM": 0, "DHW": z.choice([0.08, 0.12, 0.15]) if not pellet else 0.08,
                 "QN": r(qn), "QF": r(qf), "CO2": r(co2, 1), "O2": r(o2(b, co2), 1), "ETA": r(eta, 1),
                 "M": r(m / 1000.0, 5), "TW": r(z.uniform(140, 170) if pellet else z.uniform(230, 320), 0),
                 "PW": "3" if pellet else "12", "V_Luft": r(vluft(m), 1), "BETA": "0.9",
                 "ERFASSDAT": "%02d.%02d.%d" % (z.randint(1, 28), z.randint(1, 12), z.randint(2010, 2024)),
                 "BAUJAHR": str(z.randint(2008, 2024))}
            if pellet:
                qt = qn * 0.3
                etat = eta + 1
                co2t = co2 - 4.5
                qft = qt / etat * 100
                mt = mab(b, qft, co2t)
                w.update({"QN_TL": r(qt), "QF_TL": r(qft), "CO2_TL": r(co2t, 1), "O2_TL": r(o2(b, co2t), 1),
                          "ETA_TL": r(etat, 1), "M_TL": r(mt / 1000.0, 5), "TW_TL": r(z.uniform(80, 95), 0),
                          "PW_TL": "2"})
            out.append(insert("Waermedb", w))
            out.append(insert("waermedbfts", {"hersteller": name, "Typ": w["Typ"]}))
        out.append(insert("HERSTELLER", {"HNR": hnr, "HERSTELLER": name, "BRST": ";".join(str(b) for b in sorted(brst)),
                                         "VonWas": 1}))

    # Abgassysteme (VonWas 2)
    systeme = [
        (201, "Edelstahl-Schornsteinbau Main", [
            (1, "ES Doppelwand", "DW 25", "Edelstahl doppelwandig, 25 mm Dämmung", "T400 N1 D V2 L50050 G50", 0.025, 0.22, 0.001, 0, 1, 1, 0, 0),
            (2, "ES Einwand", "Verbindungsstück", "", "T600 N1 D V2 L50040 G", 0.001, 0.0, 0.001, 0, 1, 0, 0, 0),
            (3, "ES Sanierungsrohr", "flexibel", "Edelstahl-Flexrohr zur Sanierung", "T600 N1 W V2 L50010 G", 0.001, 0.0, 0.002, 1, 0, 0, 1, 0)]),
        (202, "Keramik-Systemschornstein Weser", [
            (4, "KS Uni", "", "Keramik-Innenrohr mit Dämmung und Mantelstein", "T400 N1 D 3 G50", 0.1, 0.65, 0.0015, 1, 0, 1, 0, 0),
            (5, "KS LAS", "Luft-Abgas-System", "Konzentrisches System für raumluftunabhängige Feuerstätten",
             "T200 P1 W 1 O00", 0.1, 0.45, 0.0015, 1, 1, 1, 0, 1),
            (8, "KS Zuluftschacht", "Formstein", "Leichtbeton-Formstein für Zuluftschächte neben dem Schornstein",
             "T400 N1 D 3 G50", 0.05, 0.14, 0.003, 0, 0, 0, 0, 0)]),
        (203, "Kunststoff-Abgas Hanse", [
            (6, "PP Abgasleitung", "starr", "Polypropylen für Brennwertgeräte", "T120 H1 W 1 O00 I", 0.002, 0.0, 0.001, 1, 1, 0, 1, 0),
            (7, "PP LAS konzentrisch", "", "Luft-Abgas-System PP/Stahl, Außenrohr mit 20 mm Dämmung", "T120 H1 W 1 O00 I", 0.002, 0.0, 0.001, 1, 1, 0, 0, 1)]),
    ]
    for hnr, name, syst in systeme:
        out.append(insert("HERSTELLER", {"HNR": hnr, "HERSTELLER": name, "BRST": "", "VonWas": 2}))
    # Baustoffe: Nr, Bezeichnung, WDW, WLZ; 40 trennt Innenrohr und Schacht
    stoffe = [(1, "Edelstahl", 0, 17.0), (2, "Mineralwolle", 0, 0.045), (3, "Keramik (Schamotte)", 0, 1.2),
              (4, "Leichtbeton", 0, 0.35), (5, "Polypropylen", 0, 0.22), (6, "Luftspalt ruhend", 0.17, 0),
              (40, "Luftschacht (Trennung)", 0, 0)]
    for i, (m, bez, wdw, wlz) in enumerate(stoffe, start=1):
        out.append(insert("MATKENNW", {"NR": i, "MATNR": m, "BEZEICHNUNG": bez, "WDW": wdw, "WLZ": wlz}))
    qnr = 0
    for hnr, name, syst in systeme:
        for (sysnr, bez, bez2, besch, klassi, wa, wdw, rauh, schorn, verb, _x, erohr, las) in syst:
            out.append(insert("BAUART", {
                "SYSNR": sysnr, "HERSTELLER": hnr, "BEZEICHNUN": bez, "BEZEICHNUN2": bez2, "BESCH": besch,
                "KLASSI": klassi, "WA": wa, "WDW": wdw, "RAUHIGKEIT": rauh, "FU": int("W" in klassi.split()),
                "PUE": int(" P1" in klassi or " H1" in klassi), "RAUSEN": 0.003 if las else 0,
                "RSCHACHT": 0.005 if las else 0, "VERB": verb, "SCHORN": schorn, "EROHR": erohr,
                "SCHACHT": int(sysnr == 8), "LAS_HL": las, "LAS_NHL": 0}))
            for d in (0.08, 0.1, 0.113, 0.13, 0.15, 0.18, 0.2, 0.25):
                if sysnr in (6, 7) and d > 0.2:
                    continue
                qnr += 1
                q = {"NR": qnr, "SYSNR": sysnr, "QFORM": 0, "WEITE1": d, "WEITE2": 0}
                if sysnr == 8:
                    # Zuluftschacht: quadratische Formsteine
                    q.update({"QFORM": 1, "WEITE1": round(d + 0.06, 3)})
                if las:
                    # Innenrohr, Trennung, Luftschacht und Mantel
                    innen = (3, 0.012) if sysnr == 5 else (5, 0.002)
                    mantel = (4, 0.05) if sysnr == 5 else (1, 0.0008)
                    q.update({"QFORM_S": 1 if sysnr == 5 else 0, "W1_S": round(d + 0.12, 3), "W2_S": 0,
                              "S1": innen[0], "W1": innen[1], "S2": 40, "W2": 0, "S3": mantel[0], "W3": mantel[1]})
                    if sysnr == 7:
                        # gedaemmtes Aussenrohr (fuer die Aufstellung im Freien)
                        q.update({"S4": 2, "W4": 0.02})
                    q.update(las_kennwerte(q, stoffe))
                elif wa > 0.02:
                    q.update({"S1": 1 if sysnr == 1 else 3, "W1": 0.0006 if sysnr == 1 else 0.01,
                              "S2": 2, "W2": 0.025 if sysnr == 1 else 0.04})
                out.append(insert("QUERSCHN", q))

    # Rauchsauger (VonWas 3): p(V) = A V^3 + B V^2 + C V + D, V in m3/h
    saugerhersteller = [(301, "zugtechnik Rhein"), (302, "Abgasventilatoren Süd")]
    for hnr, name in saugerhersteller:
        out.append(insert("HERSTELLER", {"HNR": hnr, "HERSTELLER": name, "BRST": "", "VonWas": 3}))
    sid = 0
    for hnr, _ in saugerhersteller:
        for vmax, p0 in ((300, 90), (500, 120), (800, 160), (1200, 200), (2000, 260), (3500, 320)):
            sid += 1
            b = -p0 / (vmax * vmax) * 0.9
            c = -p0 / vmax * 0.1
            out.append(insert("sauger", {
                "Id": sid, "Hersteller": hnr, "BEZEICHNUN": "RS %d" % vmax if vmax != 300 else "Injekt",
                "TYP": "EC" if sid % 2 else "", "VOLMIN": round(vmax * 0.1), "VOLMAX": vmax,
                "A": "0", "B": "%.8g" % b, "C": "%.6g" % c, "D": "%g" % p0, "LAND": "D", "BMP": "rs%d.png" % vmax,
                "EINSATZ": 1 if vmax <= 800 else 3, "OMEGA": 0.8}))
    sid += 1
    out.append(insert("sauger", {"Id": sid, "Hersteller": 302, "BEZEICHNUN": "RS Export", "VOLMIN": 50,
                                 "VOLMAX": 600, "B": "-0.0003", "D": "110", "LAND": "A"}))
    # Die Sauger der Beispielprojekte (examples/), mit genau den Werten, die
    # die Beispiele gespeichert haben: die Auswahl findet sie wieder.
    out.append(insert("HERSTELLER", {"HNR": 303, "HERSTELLER": "Zugtechnik", "BRST": "", "VonWas": 3}))
    for bez, typ, vmin, vmax, b, c, d, bmp in (("RS 200", "", 60, 600, "-0.00025", "-0.02", "110", "rs200.png"),
                                              ("RS 250", "EC", 20, 300, "-0.0003", "-0.05", "60", "rs250.bmp")):
        sid += 1
        out.append(insert("sauger", {
            "Id": sid, "Hersteller": 303, "BEZEICHNUN": bez, "TYP": typ, "VOLMIN": vmin, "VOLMAX": vmax,
            "A": "0", "B": b, "C": c, "D": d, "LAND": "D", "BMP": bmp, "EINSATZ": 1, "OMEGA": 0}))
    out.append("COMMIT;")
    return out


def schreibe(name, zeilen):
    with open(os.path.join(ZIEL, name), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(zeilen) + "\n")


def main():
    e = Erzeuger()
    z = zefroldb(e)
    schreibe("zefroldb_inhalt.sql", z)
    schreibe("palvask_inhalt.sql", palvask(e))
    print("Geraete: %d, Wertesaetze: %d" % (e.geraet_id, e.werte_id))


if __name__ == "__main__":
    main()
