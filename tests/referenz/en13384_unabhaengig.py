#!/usr/bin/env python3
"""Unabhaengige Vergleichsrechnung der Abgasanlage nach DIN EN 13384-1.

Geschrieben allein aus den Rechenregeln der Norm und den Regeln des
Programms fuer Datei und Kataloge, ohne Blick in die C++-Quellen. Liest eine
Projektdatei (*.zef) und die Kataloge aus data/ini und druckt, was die
Konsole druckt:

    P_Z - P_Ze
    P_Z - P_B
    T_iob - T_g
    [T_irb - T_g, nur wenn ein Kopf gedaemmt gerechnet wird oder ein
     innerer Abschnitt kaelter ist als die Muendung]

jeweils mit zwei Nachkommastellen.

Aufruf:  python3 en13384_unabhaengig.py datei.zef [--voll]
         (--voll druckt sechs Stellen und Zwischenwerte)

Nur Standardbibliothek. Entwicklungswerkzeug: die Tests selbst sind C++ und
tragen die Zahlen als Konstanten.

Abgedeckt: Verbindungsstueck und Schornstein (beliebig viele Abschnitte),
Schichtwaende mit temperaturabhaengiger Waermeleitfaehigkeit und Luftschichten,
Bauart-Katalog, Einsatzrohr (auch hinterlueftet und als System), Kopfdaemmung, kaeltester
innerer Abschnitt, Winddruck, Nebenluftvorrichtung (im Verbindungsstueck und
im Schornstein), Zuluftleitung, Ueberdruckgeraete, Nassbetrieb, alle 17
Brennstoffe, Luft-Abgas-Systeme aller vier Bauarten (2 bis 5, ohne
Zwischenlaenge und ohne Nebenluft im Luft-Abgas-Teil), das erste Stueck
des Verbindungsstuecks mit den Massen des Stutzens (VSGleichStutzen). Nicht
abgedeckt:
Stroemungssicherung, Hosenrohr, Einsatzrohr unter oder ueber dem Schacht.

Gesetzte Feuerstaetten (Projektart ausser 2) bekommen ihre Abgaswerte aus
den Vergleichsrechnungen der Oefen (ofen_gemauert.py, ofen_unabhaengig.py),
nicht aus dem Abschnitt <Feuerst> der Datei: den schreibt das Programm nur
als Ergebnis des letzten Laufs. Ein Ort der Nebenluftvorrichtung ausserhalb
0..2 gilt wie beim Lesen im Programm (siehe Projekt.__init__).

Wo die Rechenregeln des Programms offen oder unstimmig beschrieben sind,
folgt die Rechnung der Physik der Norm (im Kommentar an der Stelle):
Waermedurchlasswiderstand auf den inneren Durchmesser bezogen, harmonisches
Mittel der Stuecktemperaturen in Kelvin.
"""
import math
import os
import struct
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
INI = os.path.join(HIER, '..', '..', 'data', 'ini')

G = 9.81          # Fallbeschleunigung
R_L = 288.0       # Gaskonstante der Luft J/(kg K)
T0 = 273.15
P_REF = 97000.0   # Bezugsdruck der barometrischen Hoehenformel


def f32(x):
    """Umgebungstemperaturen speichert das Programm in einfacher Genauigkeit."""
    return struct.unpack('f', struct.pack('f', x))[0]


# Brennstoffkoeffizienten (DIN EN 13384-1 Tabelle B.1 und Erweiterungen):
# CO2max, fm1, fm2, fR trocken, fc0, fc1, fc2, fc3, fw, fR nass,
# Grundwert und Beiwert der Saeuretaupunkterhoehung
BRENNSTOFF = [
    (11.8, 3.72, 0.054, 0.0033, 23.5, 0.015, -7e-06, 0.0144, 56, 0.0003, 0, 0),
    (11.8, 3.72, 0.054, 0.0033, 23.5, 0.015, -7e-06, 0.0144, 56, 0.0003, 0, 0),
    (12.0, 3.75, 0.053, 0.0032, 23.0, 0.015, -7e-06, 0.0142, 57, 0.0002, 0, 0),
    (12.0, 3.75, 0.053, 0.0032, 23.0, 0.015, -7e-06, 0.0142, 57, 0.0002, 0, 0),
    (13.8, 4.2, 0.049, 0.0013, 17.6, 0.015, -9e-06, 0.0116, 77, -0.0009, 0, 0),
    (13.8, 4.2, 0.049, 0.0013, 17.6, 0.015, -9e-06, 0.0116, 77, -0.0009, 0, 0),
    (15.4, 4.94, 0.046, -0.0002, 13.0, 0.014, -1.1e-05, 0.0093, 111, -0.0018, 0, 0),
    (15.0, 5.09, 0.047, -0.0002, 13.0, 0.014, -1.1e-05, 0.0093, 111, -0.0018, 0, 0),
    (16.17, 6.14, 0.052, -0.0012, 10.7, 0.014, -1.2e-05, 0.0082, 142, -0.0024, 94, 7),
    (16.15, 6.11, 0.052, -0.001, 11.0, 0.014, -1.1e-05, 0.0083, 137, -0.0023, 89, 7),
    (16.09, 6.07, 0.052, -0.0009, 11.2, 0.014, -1.1e-05, 0.0084, 134, -0.0022, 85, 7),
    (20.5, 6.89, 0.076, 0.0001, 15.4, 0.016, -1.1e-05, 0.0111, 90, -0.0018, 15, 0),
    (20.5, 7.08, 0.09, 0.001, 18.5, 0.016, -1e-05, 0.0128, 72, -0.0013, 15, 0),
    (20.31, 6.66, 0.06, -0.001, 11.6, 0.015, -1.2e-05, 0.0091, 127, -0.0024, 15, 0),
    (20.6, 7.06, 0.033, -0.0036, 3.4, 0.014, -1.4e-05, 0.0046, 1235, -0.0038, 99, 7),
    (19.05, 6.23, 0.036, -0.0028, 5.6, 0.014, -1.3e-05, 0.0057, 370, -0.0033, 93, 7),
    (19.48, 6.61, 0.055, -0.0014, 10.3, 0.015, -1.2e-05, 0.0083, 149, -0.0026, 80, 7),
]

# Wandrauhigkeit r in m nach Rauhigkeitsindex
RAUHIGKEIT = [0.001, 0.001, 0.001, 0.001, 0.0015, 0.002, 0.002, 0.003, 0.005, 0.005, 0.0002]


# ---------------------------------------------------------------- Dateien

def zahl(text, vorgabe=0.0):
    """Zahl mit Dezimalpunkt; ein Wert 'x<flag' traegt hinten sein Flag."""
    try:
        return float(text.split('<')[0])
    except (ValueError, AttributeError):
        return vorgabe


def flag(text):
    if text is None or '<' not in text:
        return 0
    try:
        return int(text.split('<')[1])
    except ValueError:
        return 0


def lies_bloecke(text):
    """Zerlegt den Dateitext in Abschnitte: Name -> Liste von Schluesseltabellen.
    Verschachtelte Bloecke (ZLGlobal, ZLAbschnitt in Luftleitung) kommen als
    eigene Namen dazu."""
    bloecke = {}
    stapel = []
    for zeile in text.splitlines():
        z = zeile.strip()
        if z.startswith('</') and z.endswith('>'):
            if stapel:
                stapel.pop()
            continue
        if z.startswith('<') and z.endswith('>') and '=' not in z:
            name = z[1:-1]
            tabelle = {}
            bloecke.setdefault(name, []).append(tabelle)
            stapel.append(tabelle)
            continue
        if stapel and '=' in z:
            k, v = z.split('=', 1)
            stapel[-1][k.strip()] = v.strip()
    return bloecke


def lies_katalog(datei, tag):
    with open(os.path.join(INI, datei), encoding='cp1252') as f:
        bl = lies_bloecke(f.read())
    return {int(zahl(b.get('Index'), -99)): b for b in bl.get(tag, [])}


BAUSTOFFE = lies_katalog('baustoffe.ini', 'Baustoff')
BAUARTEN = lies_katalog('bauart.ini', 'Bauart')
ZULUFT_IMMER = os.environ.get('LAS_ZULUFT', '1') == '1'
WIDERSTAENDE = {i: zahl(b.get('Wert')) for i, b in lies_katalog('widerstand.ini', 'Widerstand').items()}
LUFT_INDEX = max([i for i, b in BAUSTOFFE.items() if b.get('Luft') == '1'] or [0])


# ---------------------------------------------------------------- Baustoffe

# Waermedurchlasswiderstand ruhender Luftschichten (m2K/W) nach Temperatur
# (40, 100, 150, 200 degC) und Dicke (0,01 .. 0,05 m)
LUFT_T = [40.0, 100.0, 150.0, 200.0]
LUFT_S = [0.01, 0.02, 0.03, 0.04, 0.05]
LUFT_R = [[0.123, 0.147, 0.153, 0.152, 0.150],
          [0.087, 0.101, 0.101, 0.100, 0.099],
          [0.065, 0.075, 0.075, 0.074, 0.074],
          [0.050, 0.055, 0.055, 0.055, 0.054]]


def interp_index(werte, x):
    x = min(max(x, werte[0]), werte[-1])
    for i in range(len(werte) - 1):
        if x <= werte[i + 1]:
            return i, (x - werte[i]) / (werte[i + 1] - werte[i])
    return len(werte) - 2, 1.0


def luftschicht_r(t, s):
    i, a = interp_index(LUFT_T, t)
    j, b = interp_index(LUFT_S, s)
    r0 = LUFT_R[i][j] * (1 - b) + LUFT_R[i][j + 1] * b
    r1 = LUFT_R[i + 1][j] * (1 - b) + LUFT_R[i + 1][j + 1] * b
    return r0 * (1 - a) + r1 * a


class Baustoff:
    def __init__(self, block=None, name='', lam=-1.0):
        self.index = -1
        self.name = name
        self.lam = lam
        self.luft = self.luft_offen = False
        self.lambda_ber = ''
        self.wdw = -1.0
        if block is not None:
            self.index = int(zahl(block.get('Index'), -1))
            self.name = block.get('Bezeichnung', '')
            self.lam = zahl(block.get('Lambda'), -1.0) if 'Lambda' in block else -1.0
            self.luft = block.get('Luft') == '1'
            self.luft_offen = block.get('LuftOffen') == '1'
            self.lambda_ber = '' if 'Lambda' in block else block.get('LambdaBer', '')
            self.wdw = zahl(block.get('WDW'), 0.0) if 'WDW' in block else -1.0

    def leitfaehigkeit(self, t, s, d, form):
        """Waermeleitfaehigkeit bei der mittleren Schichttemperatur t."""
        eckig = 1.1 if form in (1, 2) else 1.0
        if self.luft:
            # so gewaehlt, dass die Schicht in der Summe genau R ergibt
            return d * math.log((d + 2 * s) / d) / (2 * luftschicht_r(t, s)) * eckig
        if self.luft_offen:
            return 0.01963 + 0.00706 * s + 7.21e-6 * s * s
        if self.lam > 0:
            return self.lam
        if self.lambda_ber:
            paare = []
            for teil in self.lambda_ber.split(';'):
                if teil.strip():
                    tt, ll = teil.split('#')
                    paare.append((float(tt), float(ll)))
            if not paare:
                return 1.0
            for k, (tt, ll) in enumerate(paare):
                if tt >= t:
                    if k == 0:
                        return ll
                    t0, l0 = paare[k - 1]
                    return max(0.0, l0 + (ll - l0) * (t - t0) / (tt - t0))
            return paare[-1][1]
        if self.wdw > 0:
            return d * math.log((d + 2 * s) / d) / (2 * self.wdw) * eckig
        return 1.0


def baustoff_aus_schicht(schicht):
    f = schicht.split(':')
    idx = int(zahl(f[2], -1)) if len(f) > 2 else -1
    b = BAUSTOFFE.get(idx)
    if b is not None and (idx < 5000 or b.get('Bezeichnung') == f[0]):
        return Baustoff(b)
    return Baustoff(None, f[0], zahl(f[3]) if len(f) > 3 else 0.0)


def wandwiderstand(schichten, dh, umfang, form, laenge, t_gas, t_aussen, alpha_i, alpha_a):
    """Waermedurchlasswiderstand 1/Lambda einer mehrschichtigen Wand
    (DIN EN 13384-1, Gl. fuer Rohre: Summe D_h/(2 lambda) ln(D_n+1/D_n)),
    mit iterierten Schichttemperaturen. Liefert (R, temperaturabhaengig)."""
    if dh <= 0:
        return -1.0, False
    lagen = []
    for teil in schichten.split(';'):
        if not teil:
            continue
        f = teil.split(':')
        s = zahl(f[1]) if len(f) > 1 else 0.0
        if s <= 0:
            continue
        b = baustoff_aus_schicht(teil)
        if b.index < 0 and b.lam <= 0:
            continue
        lagen.append((s / 1000.0, b))
    if not lagen:
        return 0.0, False
    n = len(lagen)
    d = [dh]
    for s, _ in lagen:
        d.append(d[-1] + 2 * s)
    theta = [t_gas * 2.0 / 3.0] * (n + 1)
    r = 0.0
    for durchlauf in range(30):
        r = summe = 0.0
        abh = False
        lam = []
        for k, (s, b) in enumerate(lagen):
            l = b.lam
            if l < 0:
                l = b.leitfaehigkeit((theta[k] + theta[k + 1]) / 2, s, d[k], form)
                abh = True
            if l <= 0:
                return -1.0, abh
            lam.append(l)
            # Widerstand auf den inneren hydraulischen Durchmesser D_h bezogen
            # (DIN EN 13384-1: 1/Lambda = y Summe D_h/(2 lambda_n) ln(D_h,n+1/D_h,n))
            r += d[0] / (2 * l) * math.log(d[k + 1] / d[k])
            summe += math.log(d[k + 1] / d[k]) / (2 * l)
        if not abh or alpha_i == 0:
            break
        q = math.pi * laenge * (t_gas - t_aussen) / (1 / (alpha_i * d[0]) + summe + 1 / (alpha_a * d[n]))
        neu = list(theta)
        neu[0] = t_gas - q / (umfang * laenge * alpha_i)
        neu[n] = t_aussen + q / (math.pi * d[n] * laenge * alpha_a)
        for k in range(1, n):
            neu[k] = neu[k - 1] - q * math.log(d[k] / d[k - 1]) / (2 * math.pi * laenge * lam[k - 1])
        aenderung = max(abs(a - b) for a, b in zip(neu, theta))
        theta = neu
        if aenderung < 0.1:
            break
    return (1.1 if form in (1, 2) else 1.0) * r, abh


# ---------------------------------------------------------------- Geometrie

def querschnitt(form, a, b):
    """(D_h, A, U) eines Querschnitts; None, wenn er nicht zu bilden ist."""
    if form == 0:
        A, U = math.pi * a * a / 4, math.pi * a
        dh = a
    elif form == 1:
        A, U, dh = a * a, 4 * a, a
    elif form == 2:
        A, U = a * b, 2 * (a + b)
        dh = 4 * A / U if U else 0
    elif form == 3:
        A, U = math.pi * a * b / 4, math.pi * (a + b) / 2
        dh = 4 * A / U if U else 0
    elif form == 4:
        A, U = math.pi * (b * b - a * a) / 4, math.pi * (a + b)
        if A < 0:
            return None
        dh = 4 * A / U if U else 0
    else:
        return None
    if A == 0:
        return None
    return dh, A, U


def zeta_querschnittsaenderung(art, a1, a2):
    """Einzelwiderstand einer Querschnittsaenderung (DIN EN 13384-1 Tab. B.8)."""
    d = a1 / a2
    if d < 0.99:
        if art == 0:
            return 1 - 1.5 * d if d <= 0.4 else (0.8 - d if d <= 0.6 else 0.5 - 0.5 * d)
        if art in (1, 2):
            if d <= 0.25:
                return 0.63
            if d <= 0.33:
                return 1.036 - 1.625 * d
            return 0.927 - 1.294 * d if d < 0.5 else 0.56 - 0.56 * d
        if art == 3:
            if d <= 0.25:
                return 0.46
            if d <= 0.33:
                return 0.773 - 1.25 * d
            return 0.651 - 0.882 * d if d < 0.5 else 0.42 - 0.42 * d
        return -1
    e = a2 / a1
    if e >= 0.99:
        return 0.0
    if art == 0:
        if e <= 0.4:
            return 0.5 - 0.425 * e
        if e <= 0.6:
            return 0.49 - 0.4 * e
        return 0.55 - 0.5 * e if e <= 0.8 else 0.75 - 0.75 * e
    if art == 1:
        if e <= 0.1:
            return 0.19
        if e <= 0.25:
            return 0.203 - 0.133 * e
        return 0.208 - 0.15 * e if e <= 0.45 else 0.255 - 0.255 * e
    if art == 2:
        if e <= 0.1:
            return 0.08
        if e <= 0.25:
            return 0.087 - 0.067 * e
        return 0.07 if e <= 0.45 else 0.127 - 0.127 * e
    if art == 3:
        if e <= 0.1:
            return 0.05
        if e <= 0.25:
            return 0.0567 - 0.0666 * e
        return 0.0275 + 0.05 * e if e <= 0.45 else 0.091 - 0.091 * e
    return -1


def spaltweite(fi, a, b, fa, d, e):
    """Lichter Abstand zwischen einem inneren und einem aeusseren Querschnitt."""
    if fi in (0, 1) and fa in (2, 3):
        return (min(d, e) - a) / 2
    if fi == 1 and fa == 0:
        return (d - a * math.sqrt(2)) / 2
    if fi in (0, 1) and fa in (0, 1):
        return (d - a) / 2
    if fi in (2, 3) and fa in (2, 3):
        ik, ig = sorted((a, b))
        ak, ag = sorted((d, e))
        return min(ag - ig, ak - ik) / 2
    if fi == 2 and fa == 0:
        return (d - math.sqrt(a * a + b * b)) / 2
    return (d - max(a, b)) / 2


# ---------------------------------------------------------------- Gas

class Projekt:
    """Die Eingaben einer Projektdatei, soweit die Rechnung sie braucht."""

    def __init__(self, pfad):
        with open(pfad, 'rb') as f:
            self.b = lies_bloecke(f.read().decode('cp1252'))
        kopf = self.blk('Projekt')
        self.typ = int(zahl(kopf.get('AuswahlWE')))
        self.vorh_nlv = int(zahl(kopf.get('vorhandenNLV')))
        self.hosen = int(zahl(kopf.get('vorhandenHosen')))
        self.stromsich = int(zahl(kopf.get('vorhandenStromSich')))
        # Das erste Stueck des Verbindungsstuecks hat Form und Masse des
        # Abgasstutzens (Haken auf der Seite des Verbindungsstuecks)
        self.vs_gleich_stutzen = int(zahl(kopf.get('VSGleichStutzen'))) != 0
        self.u = self.blk('Umgebung')
        self.n = self.blk('Norm')
        self.fst = self.blk('Feuerst')
        self.we = self.blk('WE')
        self.sch = self.blk('Schornstein')
        if self.typ == 2:
            # Geraet aus der Datenbank: die Abgaswerte kommen aus dem
            # Geraetedatensatz beim gewaehlten Betriebsfall
            c = int(zahl(self.we.get('BW')))
            w = self.we
            self.fst = dict(self.fst)
            bst = int(zahl(w.get('Brst')))
            self.fst['Brennstoff'] = str(bst if 0 <= bst <= 16 else 0)
            self.fst['Mab'] = repr(zahl(w.get('Mab-%d' % c)) / 1000)
            for k in ('Tab', 'Dp', 'Dpu', 'CO2'):
                self.fst[k] = w.get('%s-%d' % (k, c), '0')
            for k in ('StutzenForm', 'StutzenAbm1', 'StutzenAbm2'):
                self.fst[k] = w.get(k, '0')
            # Verbrennungsluft: Angabe des Herstellers, sonst aus dem
            # Abgasmassenstrom mit Beta (0,9) und der Luftdichte bei 15 degC
            vl = zahl(w.get('VLuft-%d' % c))
            if vl <= 0:
                beta = zahl(w.get('Beta-%d' % c))
                vl = 3.6 / self.luftdichte(15.0) * zahl(w.get('Mab-%d' % c)) * (beta if beta > 0 else 0.9)
            self.fst['Luftbedarf1'] = repr(vl)
        self.nlv = self.blk('NLV')
        # Ein Ort der Nebenluftvorrichtung ausserhalb 0..2 (nur von Hand
        # moeglich) liest das Programm als "keine", es sei denn, der Abschnitt
        # <NLV> sagt Vorhanden=1: dann sitzt sie im Verbindungsstueck, wo sie
        # der Schalter der Seite anlegt.
        if not 0 <= self.vorh_nlv <= 2:
            self.vorh_nlv = 1 if int(zahl(self.nlv.get('Vorhanden'))) else 0
        self.vs = [self.abschnitt(self.blk('VS%d' % i), i) for i in range(int(zahl(kopf.get('anzVSAbsch'))))]
        self.schab = [self.abschnitt(self.blk('SCH%d' % i), i) for i in range(int(zahl(kopf.get('anzSchAbsch'))))]

    def blk(self, name):
        return (self.b.get(name) or [{}])[0]

    @staticmethod
    def abschnitt(bl, nr):
        a = dict(bl)
        a['nr'] = nr
        # Ein Uebergang ausserhalb 0..3 (nur von Hand) liest das Programm als
        # geraden Uebergang (0)
        if not 0 <= int(zahl(a.get('Uebergang'))) <= 3:
            a['Uebergang'] = '0'
        zetas = []
        for k in range(int(zahl(bl.get('ZetaAnzahl')))):
            t = bl.get('Zeta%d' % k, '')
            zetas.append(zahl(t.split('#')[-1]))
        a['zetas'] = zetas
        return a

    # Umgebung: Luftdruck nach der barometrischen Hoehenformel
    def tL(self):
        t = self.u.get('tL', '15<0')
        if flag(t):
            return zahl(t)
        if self.typ == 6:
            return 0.0
        return zahl(t, 15.0)

    def luftdruck(self):
        return P_REF * math.exp(-G * zahl(self.u.get('GeoHoehe')) / ((self.tL() + T0) * R_L))

    def luftdruck_pzmax(self):
        return P_REF * math.exp(-G * zahl(self.u.get('GeoHoehe')) / ((zahl(self.u.get('tL4PzMax', '-15')) + T0) * R_L))

    def luftdichte(self, t=None):
        return self.luftdruck() / (R_L * ((self.tL() if t is None else t) + T0))

    def luftdichte0(self):
        return self.luftdruck() / (R_L * T0)

    def nass(self):
        return int(zahl(self.sch.get('FUWahl'))) != 0

    def norm(self, k, vorgabe=0.0):
        return zahl(self.n.get(k), vorgabe)

    def gaskonstante(self, bst, co2):
        """R = R_L (1 + f_R sigma(CO2)), DIN EN 13384-1 Gl. (B.1)."""
        f = BRENNSTOFF[bst][9] if self.nass() else BRENNSTOFF[bst][3]
        return R_L * (1 + f * co2)


def cp_abgas(bst, co2, t):
    """Spezifische Waermekapazitaet des Abgases, DIN EN 13384-1 Gl. (B.5)."""
    c = BRENNSTOFF[bst]
    return (1011 + 0.05 * t + 0.0003 * t * t + (c[4] + c[5] * t + c[6] * t * t) * co2) / (1 + c[7] * co2)


def colebrook(psi, re, dh, r):
    return 1 / math.sqrt(psi) + 2 * math.log10(2.51 / (re * math.sqrt(psi)) + r / (3.71 * dh))


# Luft-Abgas-Systeme rechnen mit der Nullstelle der Colebrook-Gleichung
# selbst und jedem Abschnitt bis zum festen Punkt (die Zahlen aendern sich
# dann stetig mit Hoehe und Spalt); gesetzt je Projekt in rechne()
GENAU = False


def reibungsbeiwert_genau(re, dh, r):
    """Nullstelle der Colebrook-Gleichung, halbiert bis auf Rundung."""
    lo, hi = 1e-4, 1.0
    for _ in range(200):
        mid = (lo + hi) / 2
        if mid in (lo, hi):
            break
        if colebrook(mid, re, dh, r) > 0:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def reibungsbeiwert(re, dh, r):
    if GENAU:
        return reibungsbeiwert_genau(re, dh, r)
    return reibungsbeiwert_gestuft(re, dh, r)


def reibungsbeiwert_gestuft(re, dh, r):
    """Rohrreibungszahl psi nach Colebrook (DIN EN 13384-1 Gl. (32)),
    eingeschachtelt und halbiert auf 1e-4."""
    lo = 0.02
    for _ in range(19):
        if colebrook(lo, re, dh, r) >= 0:
            break
        lo -= 0.001
    hi = 0.1
    for _ in range(18):
        if colebrook(hi, re, dh, r) <= 0:
            break
        hi += 0.05
    mid = (lo + hi) / 2
    while hi - lo >= 0.0001:
        mid = (lo + hi) / 2
        f = colebrook(mid, re, dh, r)
        if f > 0:
            lo = mid
        elif f < 0:
            hi = mid
        else:
            return mid
    return mid


class Gas:
    def __init__(self, **kw):
        self.__dict__.update(kw)

    def kopie(self):
        return Gas(**self.__dict__)


def abschnitt_gas(p, g, t_e, A, dh, dha, U, r, L, L_tot, art, wdw, alpha_a, t_u):
    """Ein Abschnitt: mittlere Abgastemperatur iterativ (DIN EN 13384-1,
    Abkuehlzahl K Gl. (22), Nusselt Gl. (29), k Gl. (26)); Austritt e^-K."""
    t = t_e if t_e > 10 else 10.0
    g.gaskonstante = p.gaskonstante(g.brennstoff, g.co2)
    pl = p.luftdruck_pzmax() if art == 2 else p.luftdruck()
    for _ in range(100):
        g.ro = pl / (g.gaskonstante * (t + T0))
        w = max(g.mab / (g.ro * A), 0.5)
        eta = 1.5e-5 + 4.7e-8 * t - 2e-11 * t * t
        lam = 0.0223 + 6.5e-5 * t
        g.cp = cp_abgas(g.brennstoff, g.co2, t)
        pr = eta * g.cp / lam
        re = max(g.ro * w * dh / eta, 2300.0)
        g.psi = reibungsbeiwert(re, dh, r)
        psi0 = reibungsbeiwert(re, dh, 0.0)
        nu = (g.psi / psi0) ** 0.67 * 0.0214 * (re ** 0.8 - 100) * pr ** 0.4 * (1 + (dh / L_tot) ** 0.67)
        g.alpha_i = nu * lam / dh
        if art in (1, 2):
            g.k = 1 / (1 / g.alpha_i + wdw + dh / (dha * alpha_a))
        else:
            g.k = 1 / (1 / g.alpha_i + p.norm('SH', 0.5) * (wdw + dh / (dha * alpha_a)))
        K = g.k * U * L / (g.mab * g.cp)
        t_neu = t_u + (t_e - t_u) * (1 - math.exp(-K)) / K
        if abs(t_neu - t) <= (1e-7 if GENAU else 0.1):
            break
        t = t_neu if GENAU and abs(t_neu - t) <= 0.1 else (t + t_neu) / 2
    g.t_mitt = t
    g.w = g.mab / (g.ro * A)
    g.t_ein = t_e
    g.t_aus = t_u + (t_e - t_u) * math.exp(-K)
    return g.t_aus


# ---------------------------------------------------------------- Rechnung

class Rechnung:
    def __init__(self, p, ausgabe=False):
        self.p = p
        self.ausgabe = ausgabe

    # ---- Vorbereitung der Abschnitte
    def geometrie(self, a):
        q = querschnitt(int(zahl(a.get('Form'))), zahl(a.get('Seite1')), zahl(a.get('Seite2')))
        if q is None:
            return False
        a['Dh'], a['A'], a['U'] = q
        a['DhA'] = a['Dh'] + 2 * a.get('MantelDickeR', zahl(a.get('MantelDicke')))
        return True

    def rauhigkeit(self, a):
        if int(zahl(a.get('istSystem'))) or a.get('wRauh'):
            return zahl(a.get('WRauhigkeit'))
        return RAUHIGKEIT[int(zahl(a.get('Rauhigkeit')))]

    def wdw(self, a, t_gas, alpha_i):
        """Woher der Waermedurchlasswiderstand eines Abschnitts kommt:
        Schichten, System (fester Wert) oder Bauart aus dem Katalog."""
        self.geometrie(a)
        self.wdw_ohne_geometrie(a, t_gas, alpha_i)

    def wdw_ohne_geometrie(self, a, t_gas, alpha_i):
        args = (a['Dh'], a['U'], int(zahl(a.get('Form'))), zahl(a.get('Laenge')), t_gas, a['tu'], alpha_i, a['alpha_a'])
        if int(zahl(a.get('istEinzelSchichten'))):
            a['wdw'], a['wdw_abh'] = wandwiderstand(a.get('EinzelSchichten', ''), *args)
        elif int(zahl(a.get('istSystem'))):
            a['wdw_abh'] = False
        else:
            ba = BAUARTEN.get(int(zahl(a.get('Bauart'))))
            if ba is None:
                return
            a['wdw_abh'] = False
            if 'WDW' in ba and zahl(ba['WDW'], -1) >= 0:
                a['wdw'] = zahl(ba['WDW'])
            elif ba.get('Baustoff') == '1':
                s = '%s:%s:%d' % (ba.get('Bezeichnung'), '%g' % (zahl(a.get('MantelDicke')) * 1000),
                                  int(zahl(ba.get('BaustoffIndex'))))
                a['wdw'], a['wdw_abh'] = wandwiderstand(s, *args)
            else:
                a['wdw'] = -1.0

    def anteile(self, a, tub, tuh, tul, tuu):
        L = zahl(a.get('Laenge'))
        if int(zahl(a.get('AnteileProzent'))):
            f, w, k = (zahl(a.get(x)) / 100 for x in ('AnteileFrei', 'AnteileWarm', 'AnteileKalt'))
        elif L > 0:
            f, w, k = (zahl(a.get(x)) / L for x in ('AnteileFrei', 'AnteileWarm', 'AnteileKalt'))
        else:
            f = w = k = 0.0
        rest = max(0.0, 1 - f - w - k)
        a['f'], a['w'], a['k'], a['rest'] = f, w, k, rest
        a['tub'], a['tuh'], a['tul'], a['tuu'] = f32(tub), f32(tuh), f32(tul), f32(tuu)
        tu = k * a['tuu'] + f * a['tul'] + w * a['tuh'] + rest * a['tub']
        if tu < 15 and int(zahl(self.p.n.get('Option25'))) and f + k <= 0.25:
            tu = 15.0
        a['tu'] = f32(tu)

    def vorbereiten(self):
        p = self.p
        u = p.u
        self.l_vs = sum(zahl(a.get('Laenge')) for a in p.vs)
        self.tuo = f32(zahl(u.get('tuo_feucht')) if p.nass() else zahl(u.get('tuo_trocken')))
        for a in p.vs:
            self.anteile(a, zahl(u.get('tub')), zahl(u.get('tuh')), self.tuo, zahl(u.get('tuu')))
            a['alpha_a'] = 8 + 15 * a['f']

    def einsatzrohr(self):
        """Rechenabschnitte eines Schornsteins mit Einsatzrohr: das Rohr mit
        Daemmung, Luftspalt und Schachtwand als Schichtwand."""
        p = self.p
        er = p.blk('SchEinsatzrohr')
        alle = int(zahl(er.get('alleGleich')))
        ers = [p.blk('SCHER%d' % i) for i in range(5)]
        hinter = int(zahl(p.sch.get('Hinterlueftung')))
        neu = []
        for i, s in enumerate(p.schab):
            P = 0 if alle else i
            lp, li = ers[P], ers[i]
            if not alle and int(zahl(li.get('nichtSanieren'))):
                neu.append(dict(s))
                continue
            # lichter Spalt zwischen Rohr (samt Daemmung) und Schacht in mm
            self.geometrie(s)
            c = spaltweite(int(zahl(lp.get('Form'))), zahl(lp.get('Seite1')), zahl(lp.get('Seite2')),
                           int(zahl(s.get('Form'))), zahl(s.get('Seite1')), zahl(s.get('Seite2'))) * 1000 \
                - zahl(lp.get('BauartDicke'))
            if int(zahl(lp.get('Daemmung'))) > 0 and not int(zahl(lp.get('DaemmungGestopft'))):
                c -= zahl(lp.get('DaemmungDicke'))
            if -0.1 < c < 0:
                c = 0.0
            n = dict(s)
            for k in ('Form', 'Seite1', 'Seite2'):
                n[k] = lp.get(k, '0')
            if i == len(p.schab) - 1:
                L_ueber = zahl(er.get('LaengeUeber'))
                if 0 < L_ueber:
                    raise NotImplementedError('Einsatzrohr ueber dem Schacht')
            if zahl(er.get('LaengeUnter')) > 0:
                raise NotImplementedError('Einsatzrohr unter dem Schacht')
            schichten = ''
            if int(zahl(lp.get('istSystem'))):
                # Rohr eines Systems: seine Wanddicke, sein Waermedurchlass-
                # widerstand (auf D_h bezogen, als gleichwertige Leitfaehigkeit
                # der Schicht; ohne Widerstand zaehlt nur die Dicke) und seine
                # Rauigkeit in m
                self.geometrie(n)
                dh = n['Dh']
                dicke = zahl(lp.get('BauartDicke'))
                r_sys = zahl(lp.get('WdW'))
                lam = 0.0
                if r_sys > 0 and dicke > 0:
                    lam = dh / (2 * r_sys) * math.log((dh + 2 * dicke / 1000) / dh)
                    if int(zahl(n['Form'])) in (1, 2):
                        lam *= 1.1
                n['WRauhigkeit'] = lp.get('WRauhigkeit', '0')
                n['wRauh'] = True
                schichten += '%s, %s:%s:-1:%r;' % (lp.get('Hersteller'), lp.get('Typ'), lp.get('BauartDicke'), lam)
            else:
                n['Rauhigkeit'] = lp.get('Rauhigkeit', '0')
                schichten += '%s:%s:%s;' % (lp.get('BauartBez'), lp.get('BauartDicke'), lp.get('Bauart'))
            daemmung = int(zahl(lp.get('Daemmung'))) > 0
            luft = c
            if daemmung and int(zahl(lp.get('DaemmungGestopft'))):
                lp['DaemmungDicke'] = '%g' % c
                luft = 0.0
            if daemmung:
                schichten += '%s:%s:%s;' % (lp.get('DaemmungBez'), lp.get('DaemmungDicke'), lp.get('Daemmung'))
            if not hinter:
                if luft > 0.1:
                    schichten += 'geschlossener Luftschicht:%.1f:%d;' % (luft, LUFT_INDEX)
                if int(zahl(s.get('istEinzelSchichten'))):
                    schichten += s.get('EinzelSchichten', '')
                elif int(zahl(s.get('istSystem'))):
                    lam = s['Dh'] / (2 * zahl(s.get('WdW'))) * math.log(s['DhA'] / s['Dh'])
                    if int(zahl(n['Form'])) in (1, 2):
                        lam *= 1.1
                    schichten += '%s, %s:%g:-1:%g' % (s.get('Hersteller'), s.get('Typ'), zahl(s.get('MantelDicke')) * 1000, lam)
                else:
                    ba = BAUARTEN.get(int(zahl(s.get('Bauart'))))
                    if ba is not None and 'WDW' in ba and zahl(ba['WDW'], -1) >= 0:
                        lam = s['Dh'] / (2 * zahl(ba['WDW'])) * math.log(s['DhA'] / s['Dh'])
                        if int(zahl(n['Form'])) in (1, 2):
                            lam *= 1.1
                        schichten += '%s:%g:-1:%g' % (ba.get('Bezeichnung'), zahl(s.get('MantelDicke')) * 1000, lam)
                    elif ba is not None and ba.get('Baustoff') == '1':
                        schichten += '%s:%g:%s' % (ba.get('Bezeichnung'), zahl(s.get('MantelDicke')) * 1000, ba.get('BaustoffIndex'))
            n['istEinzelSchichten'] = '1'
            n['istSystem'] = '0'
            n['EinzelSchichten'] = schichten
            dicke = 0.0
            for teil in schichten.split(';'):
                if teil:
                    dicke += zahl(teil.split(':')[1]) / 1000
            n['MantelDicke'] = '%r' % dicke
            neu.append(n)
        p.schab = neu

    def schornstein_vorbereiten(self):
        p = self.p
        u = p.u
        sch = p.sch
        lage = int(zahl(sch.get('Lage')))
        bauart = int(zahl(sch.get('Bauart')))
        hinter = int(zahl(sch.get('Hinterlueftung'))) if bauart == 1 else 0
        nab = len(p.schab)
        self.l_sch = sum(zahl(a.get('Laenge')) for a in p.schab)
        for j, a in enumerate(p.schab):
            if lage == 1:
                L = zahl(a.get('Laenge'))
                t = 0.0
                if j == nab - 1:
                    t = min(100.0, zahl(sch.get('AntUeberTraufe')) * 100 / L)
                a['AnteileProzent'] = '1'
                a['AnteileKalt'] = '0'
                frei = t + (3 - int(zahl(sch.get('Kontakt')))) * (100 - t) / 4
                a['AnteileFrei'] = repr(frei)
                a['AnteileWarm'] = repr(100 - frei)
            elif lage == 2:
                a['AnteileProzent'] = '1'
                a['AnteileFrei'] = '100'
                a['AnteileKalt'] = '0'
                a['AnteileWarm'] = '0'
        # Laenge im Freien und im Kalten
        l_fk = 0.0
        for a in p.schab:
            L = zahl(a.get('Laenge'))
            if int(zahl(a.get('AnteileProzent'))):
                l_fk += (zahl(a.get('AnteileFrei')) + zahl(a.get('AnteileKalt'))) * L / 100
            else:
                l_fk += zahl(a.get('AnteileFrei')) + zahl(a.get('AnteileKalt'))
        nass = p.nass()
        if hinter == 1:
            self.tuo = f32(zahl(u.get('tuo_gle_feucht5P')) if nass and l_fk > 5 else zahl(u.get('tuo_gle_trocken')))
        elif hinter == 2:
            self.tuo = f32(zahl(u.get('tuo_geg_feucht')) if nass else zahl(u.get('tuo_geg_trocken')))
        else:
            self.tuo = f32(zahl(u.get('tuo_feucht')) if nass else zahl(u.get('tuo_trocken')))
        verkleidet = lage > 0 and int(zahl(sch.get('Verkleidung')))
        for a in p.schab:
            if hinter == 1:
                self.anteile(a, zahl(u.get('tub_gle')), zahl(u.get('tuh_gle')),
                             zahl(u.get('tul_gle_5M')) if l_fk <= 5 else self.tuo,
                             zahl(u.get('tuu_gle_5M')) if l_fk <= 5 else zahl(u.get('tuu_gle_5P')))
            elif hinter == 2:
                self.anteile(a, zahl(u.get('tub_geg')), zahl(u.get('tuh_geg')),
                             zahl(u.get('tul_geg_5M')) if l_fk <= 5 else self.tuo,
                             zahl(u.get('tuu_geg_5M')) if l_fk <= 5 else self.tuo)
            else:
                self.anteile(a, zahl(u.get('tub')), zahl(u.get('tuh')), self.tuo, zahl(u.get('tuu')))
            if a['f'] > 0:
                a['tuo_ab'] = a['tul']
            elif a['k'] > 0:
                a['tuo_ab'] = a['tuu']
            elif a['rest'] > 0:
                a['tuo_ab'] = a['tub']
            else:
                a['tuo_ab'] = a['tuh']
            if verkleidet or hinter:
                a['alpha_a'] = 8.0
                a['alpha_temp'] = 8.0
            else:
                a['alpha_a'] = 8 + 15 * a['f']
                a['alpha_temp'] = 23.0 if a['f'] > 0 else 8.0
        letzter = p.schab[-1]
        # gedaemmter Kopf
        art = int(zahl(sch.get('DaemmungArt')))
        L = zahl(letzter.get('Laenge'))
        f, k = letzter['f'], letzter['k']
        self.kopf_laenge = L
        self.daemm_laenge = 0.0
        if art in (1, 2) and not hinter:
            uet = zahl(sch.get('AntUeberTraufe'))
            if art == 1:
                self.daemm_laenge = uet if lage == 1 else f * L
            else:
                self.daemm_laenge = uet + k * L if lage == 1 else (f + k) * L
            if int(zahl(sch.get('DaemmungLaengeUser'))):
                self.daemm_laenge = zahl(sch.get('DaemmungLaenge'))
            f = max(0.0, f - uet / L) if lage == 1 else 0.0
            self.kopf_laenge = L - self.daemm_laenge
            if art == 1:
                rest = max(0.0, 1 - f - letzter['w'] - k)
                if int(zahl(p.n.get('Option25'))) and f + k <= 0.25:
                    self.kopf_tu = 15.0
                else:
                    self.kopf_tu = k * letzter['tuu'] + f * letzter['tul'] + letzter['w'] * letzter['tuh'] + rest * letzter['tub']
            else:
                rest = max(0.0, 1 - f - letzter['w'] - k)
                if int(zahl(p.n.get('Option25'))) and f <= 0.25:
                    self.kopf_tu = 15.0
                else:
                    self.kopf_tu = f * letzter['tul'] + letzter['w'] * letzter['tuh'] + rest * letzter['tub']
            self.alpha_vor = 8.0 if verkleidet else 8 + 15 * f
        else:
            self.kopf_tu = letzter['tu']
            self.alpha_vor = 8.0 if verkleidet else 8 + 15 * f
        self.tur = zahl(sch.get('tur'))
        if not int(zahl(sch.get('turUser'))) and art in (1, 2):
            if art == 1 and letzter['k'] > 0:
                self.tur = letzter['tuu']
            elif letzter['w'] > 0:
                self.tur = letzter['tuh']
            elif letzter['rest'] > 0 or nab == 1:
                self.tur = letzter['tub']
            else:
                self.tur = p.schab[-2]['tuo_ab']
        self.tur = f32(self.tur)
        if letzter['f'] <= 0 or verkleidet:
            self.ko_alpha = 8.0
        elif hinter:
            self.ko_alpha = 23.0 if zahl(p.blk('SchEinsatzrohr').get('LaengeUeber')) != 0 else 8.0
        else:
            self.ko_alpha = 23.0

    def kopfdaemmung(self):
        """Waermedurchlasswiderstand der Kopfdaemmung (Schichten ausserhalb
        der Schornsteinwange, bei 20 degC)."""
        p = self.p
        letzter = p.schab[-1]
        D = letzter['DhA']
        r = 0.0
        dicke = 0.0
        for teil in p.sch.get('Daemmschichten', '').split(';'):
            if not teil:
                continue
            f = teil.split(':')
            s = zahl(f[1]) / 1000 if len(f) > 1 else 0
            if s <= 0:
                continue
            b = baustoff_aus_schicht(teil)
            if b.index < 0 and b.lam <= 0:
                continue
            if (b.luft or b.luft_offen) and 0.01 <= s <= 0.05:
                self.ko_alpha = 8.0
            if b.luft_offen:
                break
            lam = b.lam if b.lam >= 0 else b.leitfaehigkeit(20, s, D, int(zahl(letzter.get('Form'))))
            if lam > 0:
                r += letzter['Dh'] / (2 * lam) * math.log((D + 2 * s) / D)
                D += 2 * s
                dicke += s
        if int(zahl(letzter.get('Form'))) in (1, 2):
            r *= 1.1
        return r, dicke

    def daemm_dicke(self):
        d = 0.0
        offen = [i for i, b in BAUSTOFFE.items() if b.get('LuftOffen') == '1']
        for teil in self.p.sch.get('Daemmschichten', '').split(';'):
            if not teil:
                continue
            f = teil.split(':')
            if len(f) > 2 and int(zahl(f[2], -1)) in offen:
                break
            d += zahl(f[1]) if len(f) > 1 else 0
        return d / 1000

    def hat_kopfdaemmung(self):
        sch = self.p.sch
        if int(zahl(sch.get('DaemmungArt'))) == 0 or self.daemm_laenge <= 0 or self.daemm_dicke() <= 0:
            return False
        bauart = int(zahl(sch.get('Bauart')))
        if 2 <= bauart <= 5:
            return False
        if bauart == 1 and (int(zahl(sch.get('Hinterlueftung'))) > 0 or zahl(self.p.blk('SchEinsatzrohr').get('LaengeUeber')) > 0.05):
            return False
        return True

    def eintritt(self):
        """Einzelwiderstand des seitlichen Eintritts in den Schornstein
        (Vereinigung unter dem Winkel), und der Querschnittswechsel."""
        p = self.p
        s0 = p.schab[0]
        a1 = p.vs[-1]['A'] if p.vs else self.stutzen[1]
        self.eintritt_zeta = zahl(p.sch.get('EintrittZeta'))
        s0['zeta_ue'] = 0.0
        if int(zahl(p.sch.get('Eintritt'), 40)) == 40:
            w = zahl(p.sch.get('Winkel'), 90)
            c = 1.0 if w < 0 else (0.0 if w > 90 else math.cos(math.radians(w)))
            a0 = s0['A']
            if a0 >= a1:
                B = a0 / a1
                self.eintritt_zeta = -(0.8 * (1 - B * B) + 1.2 * (c * B - 1) - c * B * (1 - 1 / B))
                return True
            self.eintritt_zeta = 0.0 if w < 0 else (1.2 if w > 90 else 1.2 * (1 - c))
        z = zeta_querschnittsaenderung(int(zahl(s0.get('Uebergang'))), a1, s0['A'])
        if z < 0:
            return False
        s0['zeta_ue'] = z
        return True

    def summe_zeta(self, a, ist_sch):
        z = sum(a['zetas']) + (a['zeta_ue'] if a.get('zeta_ue', 0) > 0 else 0)
        if ist_sch:
            if a['nr'] == 0:
                z += self.eintritt_zeta
            if a['nr'] == len(self.p.schab) - 1:
                z += zahl(self.p.sch.get('MZetaWert'))
        return z

    # ---- Nebenluft
    def mischen(self, g, A):
        """Nebenluft der Nebenluftvorrichtung dem Abgas zumischen:
        Mischtemperatur aus den Waermestroemen, Wasserdampf und CO2 nach
        den Gaskonstanten der Teilstroeme."""
        p = self.p
        m, R, co2, h2o = self.mab, self.R_ab, self.co2, self.h2o
        t = g.t_ein
        cp = cp_abgas(self.bst, co2, t)
        mnl = self.mNL
        tnl = zahl(p.nlv.get('tNL'), 15)
        cpl = 1011 + 0.05 * tnl + 0.0003 * tnl * tnl
        tm = (m * cp * (t + T0) + mnl * cpl * (tnl + T0)) / (m * cp + mnl * cpl) - T0
        x = 611 * math.exp(-1.91275e-4 + 0.07258 * tnl - 2.939e-4 * tnl ** 2 + 9.841e-7 * tnl ** 3
                           - 1.92e-9 * tnl ** 4) * zahl(p.nlv.get('relFeuchte'), 60) / p.luftdruck()
        h2o_m = (m * R * h2o + mnl * R_L * x) / (m * R + mnl * R_L)
        co2_m = m * R * (100 - h2o) * co2 / ((100 - x) * mnl * R_L + m * R * (100 - h2o))
        Rm = p.gaskonstante(self.bst, co2_m)
        ro = p.luftdruck() / ((tm + T0) * Rm)
        self.nlv_ro = ro
        self.nlv_w = (mnl + m) / (A * ro)
        self.nlv_mmix = mnl + m
        g.mab, g.t_ein, g.co2, g.h2o = mnl + m, tm, co2_m, h2o_m

    def abschnitt_laufen(self, a, vorher, hier, L_tot, nur=None, t_start=None):
        """Die drei Rechnungen eines Abschnitts: 2 kalte Luft (maximaler Zug),
        1 Temperaturbedingung, 0 Druckbedingung (Aussenluft t_L, S_H)."""
        p = self.p
        if nur is None or 'bl' not in a:
            a['bl'] = [None, None, None]
        if hier:
            # die Nebenluft mischt sich am Eintritt dieses Abschnitts zu
            self.zus = (self.co2, self.h2o, self.mab)
        for V in ((2, 1, 0) if nur is None else (nur,)):
            t_e = vorher['bl'][V].t_aus if vorher is not None else self.Tab
            if t_start is not None:
                t_e = t_start
            tu = a['tu'] if V else p.tL()
            co2, h2o, mab = self.zus
            g = Gas(brennstoff=self.bst, co2=co2, h2o=h2o, mab=mab, gaskonstante=self.R_ab)
            g.t_ein = t_e
            if hier:
                self.mischen(g, a['A'])
                if V == 0:
                    self.nlv_dyn = 0.5 * self.nlv_ro * self.nlv_w ** 2
            t_e = g.t_ein
            args = (a['A'], a['Dh'], a['DhA'], a['U'], self.rauhigkeit(a), zahl(a.get('Laenge')), L_tot, V)
            if V == 2 and a.get('wdw_abh'):
                # Wand mit temperaturabhaengiger Leitfaehigkeit: nachrechnen,
                # bis sich die mittlere Abgastemperatur kaum mehr aendert
                t_alt = t_e
                for _ in range(30):
                    abschnitt_gas(p, g, t_e, *args, a['wdw'], a['alpha_a'], tu)
                    if abs(t_alt - g.t_mitt) < 0.2:
                        break
                    self.wdw(a, g.t_mitt, g.alpha_i)
                    t_alt = g.t_mitt
            abschnitt_gas(p, g, t_e, *args, a['wdw'], a['alpha_a'], tu)
            a['bl'][V] = g.kopie()
        if hier:
            g = a['bl'][0]
            self.zus = (g.co2, g.h2o, g.mab)

    def luftschacht_nebenliegend(self, s0, nur=None):
        """Luft im Schacht neben dem Abgasrohr (nicht gekoppelt): Temperatur
        aus der Zulufttemperatur, oder bei duenner Trennwand zu 30 % aus der
        mittleren Abgastemperatur (harmonisch gewichtet in Kelvin); daraus
        Dichte, Geschwindigkeit und Reibungszahl je Rechenfall."""
        p = self.p
        ls = self.las
        ls['bl'] = ls.get('bl', [None, None, None])
        m_l = p.luftdichte(15.0) * zahl(p.fst.get('Luftbedarf1')) / 3600
        for V in ((2, 1, 0) if nur is None else (nur,)):
            t_l = p.tL() if V == 0 else (self.tuo if V == 1 else -15.0)
            g = s0['bl'][V]
            if int(zahl(ls.get('istWdWZungeGleichSchacht'))) and s0['wdw'] < 0.65:
                t = 1 / (0.7 / (t_l + T0) + 0.3 / (g.t_mitt + T0)) - T0
            else:
                t = zahl(p.u.get('Zulufttemperatur'), 15)
            ro = p.luftdruck() / (R_L * (t + T0))
            w = m_l / (ro * ls['A'])
            eta = 1.5e-5 + 4.7e-8 * t - 2e-11 * t * t
            w_re = max(w, 0.5) if int(zahl(p.n.get('Option2012'))) else w
            re = w_re * ls['Dh'] * ro / eta
            if int(zahl(p.n.get('Option2012'))):
                re = max(re, 2300.0)
            psi = reibungsbeiwert(re, ls['Dh'], self.rauhigkeit(ls))
            ls['bl'][V] = Gas(t_mitt=t, t_aus=t, ro=ro, w=w, psi=psi, mab=m_l)
            self.t_l_neu = t

    def luftseite(self):
        """Foerderdruck der Verbrennungsluft im Luftschacht: Auftrieb und
        Widerstand (mit S_EB) des senkrechten Teils."""
        p = self.p
        ls = self.las
        b0 = ls['bl'][0]
        pdyn = 0.5 * b0.ro * b0.w ** 2
        pg = pdyn
        pe = (b0.psi * zahl(ls.get('Laenge')) / ls['Dh'] + sum(ls['zetas'])) * pdyn
        seb = p.norm('SEB', 1.2)
        pr = seb * pe + (seb if pg >= 0 else 1.0) * pg
        ph = (p.luftdichte() - b0.ro) * G * zahl(ls.get('Hoehe'))
        return ph, pr

    def ringspalt(self, ls, innen):
        """Ringspalt um ein Abgasrohr: das Rohr mit seiner Wand ist das
        Innenrohr; Flaeche und hydraulischer Durchmesser des Spalts."""
        form_i = int(zahl(innen.get('Form')))
        if not int(zahl(ls.get('isFormChanged'))):
            md = zahl(innen.get('MantelDicke'))
            a_i, b_i = zahl(innen.get('Seite1')) + 2 * md, zahl(innen.get('Seite2')) + 2 * md
        else:
            form_i = int(zahl(ls.get('FormInnenA')))
            a_i, b_i = zahl(ls.get('Seite1InnenA')), zahl(ls.get('Seite2InnenA'))
        qa = querschnitt(int(zahl(ls.get('Form'))), zahl(ls.get('Seite1')), zahl(ls.get('Seite2')))
        qi = querschnitt(form_i, a_i, b_i)
        if qa is None or qi is None:
            return False
        ls['DhA'] = qa[0] + 2 * zahl(ls.get('MantelDicke'))
        ls['DhI'] = qa[0]            # d_a: der Schacht selbst
        ls['U'] = qa[2]              # Umfang des Schachts
        ls['d_i'] = qi[0]            # Aussenkontur des Abgasrohrs
        ls['A'] = qa[1] - qi[1]
        ls['Dh'] = 4 * ls['A'] / (qi[2] + qa[2])
        ls['Laenge'] = innen.get('Laenge')
        ls['Hoehe'] = innen.get('Hoehe')
        ls['alpha_a'] = innen['alpha_a']
        innen['DhA'] = qi[0]
        # Rauhigkeit: die groessere der beiden Waende
        r_innen = zahl(innen.get('WRauhigkeit')) if int(zahl(innen.get('istSystem'))) \
            else RAUHIGKEIT[int(zahl(innen.get('Rauhigkeit')))]
        ls['rauh'] = max(RAUHIGKEIT[int(zahl(ls.get('Rauhigkeit')))], r_innen)
        ls['tu'] = innen['tu']
        ls['wdw'] = zahl(ls.get('WdW'))
        return True

    def ringspalt_vorbereiten(self, bauart):
        p = self.p
        ls = dict(p.blk('LASSenkrecht'))
        if not self.ringspalt(ls, p.schab[0]):
            return False
        ls['zetas'] = list(p.schab[0]['zetas']) + [WIDERSTAENDE[int(zahl(p.sch.get('EintrittLuftIndex'), 550))]]
        if int(zahl(p.sch.get('EintrittLuftGitter'))):
            ls['zetas'].append(WIDERSTAENDE[553])
        ls['zeta_ue'] = 0.0
        self.las = ls
        if bauart == 3:
            lw = dict(p.blk('LASWaagerecht'))
            if not self.ringspalt(lw, p.vs[0]):
                return False
            lw['zetas'] = list(p.vs[0]['zetas'])
            # Stromvereinigung am Uebergang in den senkrechten Schacht
            ah, av = lw['A'], ls['A']
            if ah >= av:
                C = max(1.0, ah / av)
                lw['zeta_ue'] = 0.4 + 0.8 * C * C
            else:
                lw['zeta_ue'] = zeta_querschnittsaenderung(0, av, ah) + 1.2
            self.lasw = lw
        return True

    def las_stueck(self, rohr, luft, ab, zu, V, loesen):
        """Ein Stueck Abgasrohr mit der Luft im Ringspalt darum: Stoffwerte,
        Waermeuebergang beider Stroeme, Waermedurchgang und Abkuehlzahlen;
        auf Wunsch die Austrittstemperaturen beider Stroeme aus den
        Bilanzen mit arithmetischen Mitteln."""
        p = self.p
        pl = p.luftdruck()
        for g, a in ((ab, rohr), (zu, luft)):
            t = g.t_mitt
            g.ro = pl / (g.gaskonstante * (t + T0))
            g.w = g.mab / (g.ro * a['A'])
            g.eta = 1.5e-5 + 4.7e-8 * t - 2e-11 * t * t
            g.lam = 0.0223 + 6.5e-5 * t
        t = ab.t_mitt
        ab.cp = cp_abgas(self.bst, self.co2, t)
        t = zu.t_mitt
        zu.cp = 1011 + 0.05 * t + 0.0003 * t * t
        for g in (ab, zu):
            g.pr = g.eta * g.cp / g.lam
        ab.re = max(max(ab.w, 0.5) * rohr['Dh'] * ab.ro / ab.eta, 2300.0)
        if int(zahl(p.n.get('Option2012'))):
            zu.re = max(max(zu.w, 0.5) * luft['Dh'] * zu.ro / zu.eta, 2300.0)
        else:
            zu.re = zu.w * luft['Dh'] * zu.ro / zu.eta
        ab.psi = reibungsbeiwert(ab.re, rohr['Dh'], self.rauhigkeit(rohr))
        psi0 = reibungsbeiwert(ab.re, rohr['Dh'], 0.0)
        zu.psi = reibungsbeiwert(zu.re, luft['Dh'], luft['rauh'])
        psi0l = reibungsbeiwert(zu.re, luft['Dh'], 0.0)
        nu = 0.0214 * (ab.psi / psi0) ** 0.67 * (ab.re ** 0.8 - 100) * ab.pr ** 0.4 * (1 + (rohr['Dh'] / rohr['L_B']) ** 0.67)
        nul = 0.0214 * (zu.psi / psi0l) ** 0.67 * (zu.re ** 0.8 - 100) * zu.pr ** 0.4 * (1 + (luft['Dh'] / luft['L_B']) ** 0.67)
        ab.alpha_i = ab.lam * nu / rohr['Dh']
        dring, d_i, d_a = luft['Dh'], luft['d_i'], luft['DhI']
        zu.alpha_i = zu.lam * nul * (1 - 0.14 * (d_i / d_a) ** 0.6) / dring
        rohr['alpha_a'] = 0.86 * nul * (dring / d_i) ** 0.16 * zu.lam / dring
        # Waende: Abgasrohr zwischen Abgas und Luft, Schacht zwischen Luft
        # und Umgebung
        self.wdw_las(rohr, ab.t_mitt, zu.t_mitt, ab.alpha_i, rohr['alpha_a'])
        self.wdw_las(luft, zu.t_mitt, rohr['tuB'][V], zu.alpha_i, luft['alpha_a'])
        ab.k = 1 / (1 / ab.alpha_i + rohr['wdw'] + rohr['Dh'] / (2 * rohr['DhA'] * rohr['alpha_a']))
        zu.k = 1 / (1 / zu.alpha_i + luft['wdw'] + d_a / (luft['DhA'] * luft['alpha_a']))
        K = ab.k * rohr['U'] * rohr['L'] / (ab.mab * ab.cp)
        KL = zu.k * luft['U'] * luft['L'] / (zu.mab * zu.cp)
        if loesen:
            W = ab.t_ein + T0
            zx = zu.t_aus + T0
            Tu = rohr['tuB'][V] + T0
            C = ab.mab * ab.cp / (zu.mab * zu.cp)
            S = (W * (2 - K) * (2 - KL) - 2 * K * (C * W - 2 * zx + KL * Tu)) / ((K + 2) * (2 - KL) - 2 * K * C)
            ze = W + S - zx - (2 / K) * (W - S)
            ab.t_aus = S - T0
            zu.t_ein = ze - T0

    def wdw_las(self, a, t_gas, t_aussen, alpha_i, alpha_a):
        merk_tu, merk_aa = a.get('tu'), a.get('alpha_a')
        a['tu'] = t_aussen
        a['alpha_a'] = alpha_a
        if 'DhA_fest' not in a:
            a['DhA_fest'] = a['DhA']
        dh, umfang, flaeche = a['Dh'], a['U'], a['A']
        self.wdw_ohne_geometrie(a, t_gas, alpha_i)
        a['Dh'], a['U'], a['A'], a['DhA'] = dh, umfang, flaeche, a['DhA_fest']
        a['tu'], a['alpha_a'] = merk_tu, merk_aa

    def las_laufen(self, V, bauart):
        """Gekoppelter Waermetausch im konzentrischen Teil: Stuecke von
        hoechstens 0,5 m, Abgas in Stroemungsrichtung, Luft entgegen;
        gesucht wird die Lufttemperatur am Geraet, bei der die Luft am
        anderen Ende mit der Temperatur der Aussenluft eintritt."""
        p = self.p
        m_l = p.luftdichte(15.0) * zahl(p.fst.get('Luftbedarf1')) / 3600
        if m_l == 0:
            return False
        stuecke = []
        teile = []
        if bauart == 3:
            teile.append((p.vs[0], self.lasw, zahl(p.vs[0].get('Laenge')), zahl(p.vs[0].get('Laenge')), zahl(p.vs[0].get('Laenge'))))
        s0 = p.schab[0]
        L = zahl(s0.get('Laenge'))
        if bauart == 5:
            teile.append((p.vs[0], self.lasw, zahl(p.vs[0].get('Laenge')), zahl(p.vs[0].get('Laenge')), zahl(p.vs[0].get('Laenge'))))
        else:
            teile.append((s0, self.las, L, self.l_sch, L))
        for rohr, luft, L, lb_r, lb_l in teile:
            n = int(2 * L + 0.99)
            for _ in range(n):
                r = dict(rohr)
                r['L'] = L / n
                r['L_B'] = lb_r
                r['tuB'] = rohr['tuB']
                l = dict(luft)
                l['L'] = L / n
                l['L_B'] = lb_l
                stuecke.append((r, l))
        n_h = int(2 * zahl(p.vs[0].get('Laenge')) + 0.99) if bauart in (3, 5) else 0
        if not stuecke:
            return False
        t_l = p.tL() if V == 0 else (self.tuo if V == 1 else -15.0)
        if bauart == 5:
            t_l = self.t_l_neu     # die Luft kommt aus dem nebenliegenden Schacht
        t_e0 = self.las_t_ein
        H = (t_e0 + t_l) / 2
        I = (t_e0 - t_l) / 2
        fein = False
        while True:
            ab = Gas(brennstoff=self.bst, co2=self.co2, h2o=self.h2o, mab=self.mab, gaskonstante=self.R_ab, t_ein=t_e0)
            zu = Gas(mab=m_l, gaskonstante=R_L, t_aus=H)
            richtung = 0
            J = None
            ergebnis = []
            for k, (r, l) in enumerate(stuecke):
                ab.t_mitt = 0.9 * ab.t_ein
                zu.t_mitt = 0.9 * zu.t_aus
                for _ in range(30):
                    self.las_stueck(r, l, ab, zu, V, True)
                    ma = (ab.t_ein + ab.t_aus) / 2
                    mz = (zu.t_ein + zu.t_aus) / 2
                    # das Stueck behaelt die Mittel, mit denen es gerechnet ist
                    if abs(ma - ab.t_mitt) < 0.005 and abs(mz - zu.t_mitt) < 0.005:
                        break
                    ab.t_mitt, zu.t_mitt = ma, mz
                J = zu.t_ein
                ergebnis.append((ab.kopie(), zu.kopie()))
                if not fein:
                    if J > t_e0 or J > zu.t_aus:
                        richtung = -1
                        break
                    if J < t_l and k < len(stuecke) - 1:
                        richtung = 1
                        break
                naechst = Gas(brennstoff=self.bst, co2=self.co2, h2o=self.h2o, mab=self.mab, gaskonstante=self.R_ab,
                              t_ein=ab.t_aus)
                ab = naechst
                zu = Gas(mab=m_l, gaskonstante=R_L, t_aus=J)
            d = J - t_l
            if richtung == 0:
                if abs(d) < 0.005:
                    break
                I /= 2
                if I > 0.0001:
                    H = H - I if J > t_l else H + I
                    continue
                break
            I /= 2
            if I > 0.0001:
                H += richtung * I
                continue
            I *= 2
            fein = True
            if I > 0.0001:
                continue
            break
        if abs(d) > 0.1:
            return False
        # Ergebnisse: Mittel ueber die Stuecke
        def ablegen(von, bis, rohr, luft, lb_r, lb_l):
            teil = ergebnis[von:bis]
            ab = teil[0][0].kopie()
            ab.t_aus = teil[-1][0].t_aus
            zu = teil[-1][1].kopie()
            zu.t_aus = teil[0][1].t_aus
            n = len(teil)
            # harmonisches Mittel in Kelvin: die mittlere Dichte folgt 1/T
            # (in Grad Celsius waere es ueber 0 Grad hinweg nicht bestimmt)
            ab.t_mitt = n / sum(1 / (x[0].t_mitt + T0) for x in teil) - T0
            zu.t_mitt = n / sum(1 / (x[1].t_mitt + T0) for x in teil) - T0
            r = dict(rohr)
            r['L'] = zahl(rohr.get('Laenge'))
            r['L_B'] = lb_r
            l = dict(luft)
            l['L'] = zahl(rohr.get('Laenge'))
            l['L_B'] = lb_l
            self.las_stueck(r, l, ab, zu, V, False)
            rohr['bl'][V] = ab
            rohr['alpha_a_las'] = r['alpha_a']
            luft.setdefault('bl', [None, None, None])[V] = zu
        if bauart in (3, 5):
            Lh = zahl(p.vs[0].get('Laenge'))
            ablegen(0, n_h, p.vs[0], self.lasw, Lh, Lh)
        if bauart != 5:
            ablegen(n_h, len(ergebnis), s0, self.las, self.l_sch, L)
        return True

    # ---- ein Lauf durch die ganze Anlage
    def anlage(self):
        p = self.p
        sch = p.sch
        bauart = int(zahl(sch.get('Bauart')))
        aktiv = self.aktiv
        pos = int(zahl(p.nlv.get('Pos')))
        self.zus = (self.co2, self.h2o, self.mab)   # Zusammensetzung des Abgases
        self.nlv_dyn = 0.0
        for i, a in enumerate(p.vs):
            if bauart in (3, 5):
                # das Verbindungsstueck rechnet der Waermetausch im Ringspalt
                a['bl'] = [None, None, None]
                a['tuB'] = [p.tL(), a['tu'], a['tu']]
                continue
            hier = (p.vorh_nlv == 1 and aktiv and i == pos)
            L_tot = self.l_vs
            if p.vorh_nlv == 1 and aktiv:
                L_tot = self.l_bis_nlv if i < pos else self.l_vs - self.l_bis_nlv
            vorher = p.vs[i - 1] if i > 0 else None
            self.abschnitt_laufen(a, vorher, hier, L_tot)
        for j, a in enumerate(p.schab):
            hier = p.vorh_nlv == 2 and aktiv and j == pos
            if j > 0:
                vorher = p.schab[j - 1]
            elif p.vs and bauart not in (3, 5):
                vorher = p.vs[-1]
            else:
                vorher = None
            if bauart in (2, 3) and j == 0:
                a['tuB'] = [p.tL(), a['tu'], a['tu']]
                a['bl'] = [None, None, None]
                for V in (2, 1, 0):
                    self.las_t_ein = vorher['bl'][V].t_aus if (vorher is not None and bauart == 2) else self.Tab
                    if not self.las_laufen(V, bauart):
                        raise RuntimeError('LAS-Rechnung ohne Ergebnis')
            elif bauart == 5 and j == 0 and p.vs:
                # nebenliegender Schacht, waagerecht konzentrisch: der erste
                # Abschnitt beginnt, wo der waagerechte Teil endet; so lange
                # nachrechnen, bis beide Temperaturen passen
                a['tuB'] = [p.tL(), a['tu'], a['tu']]
                a['bl'] = [None, None, None]
                for V in (2, 1, 0):
                    t_e = self.Tab
                    for wdh in range(50):
                        self.abschnitt_laufen(a, None, False, self.l_sch, nur=V, t_start=t_e)
                        self.luftschacht_nebenliegend(a, nur=V)
                        self.las_t_ein = self.Tab
                        if not self.las_laufen(V, bauart):
                            raise RuntimeError('LAS-Rechnung ohne Ergebnis')
                        t_vs = p.vs[0]['bl'][V].t_aus
                        if abs(t_vs - a['bl'][V].t_ein) > 0.005 and wdh < 49:
                            t_e = (t_vs + a['bl'][V].t_ein) / 2
                            continue
                        break
            else:
                self.abschnitt_laufen(a, vorher, hier, self.l_sch)
            if bauart == 4 and j == 0:
                self.luftschacht_nebenliegend(a)
            elif bauart == 5 and j == 0 and not p.vs:
                self.luftschacht_nebenliegend(a)
            # Innenwandtemperatur am Abschnittsende (Temperaturbedingung)
            b1 = a['bl'][1]
            k1 = 1 / (1 / b1.alpha_i + a['wdw'] + a['Dh'] / (a['DhA'] * a['alpha_temp']))
            a['ti_aus'] = b1.t_aus - (b1.t_aus - a['tuo_ab']) * k1 / b1.alpha_i
        nlv_dyn = self.nlv_dyn
        # Muendung und Temperaturbedingung
        n = p.schab[-1]
        b1 = n['bl'][1]
        self.kopf = False
        self.daemm_wdw = 0.0
        self.tirb = None
        if self.hat_kopfdaemmung():
            self.daemm_wdw, dicke = self.kopfdaemmung()
            self.kopf = self.daemm_wdw > 0.1 and (not p.nass() or self.tur < 0) and self.kopf_laenge > 0
        else:
            dicke = 0.0
        if self.kopf:
            gk = b1.kopie()
            trb = abschnitt_gas(p, gk, b1.t_ein, n['A'], n['Dh'], n['DhA'], n['U'], self.rauhigkeit(n),
                                self.kopf_laenge, self.l_sch, 1, n['wdw'], self.alpha_vor, f32(self.kopf_tu))
            kb = 1 / (1 / gk.alpha_i + n['wdw'] + n['Dh'] / (n['DhA'] * self.alpha_vor))
            self.trb = trb
            self.tirb = trb - (trb - self.tur) * kb / gk.alpha_i
            kob = 1 / (1 / b1.alpha_i + n['wdw'] + self.daemm_wdw + n['Dh'] / ((n['DhA'] + 2 * dicke) * self.ko_alpha))
        else:
            kob = 1 / (1 / b1.alpha_i + n['wdw'] + n['Dh'] / (n['DhA'] * self.ko_alpha))
        tob = b1.t_aus
        self.tob = tob
        self.tiob = tob - (tob - self.tuo) * kob / b1.alpha_i
        n['ti_aus'] = self.tiob
        self.minti_massgebend = False
        self.minti = self.tiob
        for a in p.schab[:-1]:
            if self.minti > a['ti_aus']:
                self.minti = a['ti_aus']
                self.minti_massgebend = True
        if self.kopf and self.minti_massgebend and self.minti > self.tirb:
            self.minti_massgebend = False
        # Grenztemperatur: Wasserdampftaupunkt (Magnus-Form der Norm) plus
        # Saeuretaupunkterhoehung
        if p.nass():
            tg = 0.0
        elif p.typ == 6:
            tg = 45.0
        else:
            pd = b1.h2o / 100 * p.luftdruck()
            tp = 4077.9 / (23.6448 - math.log(pd)) - 236.67
            tsp = 0.0
            if 11 <= self.bst <= 13 and not int(zahl(p.n.get('Option2012'))):
                tsp = 15.0
            elif self.bst >= 14:
                tsp = BRENNSTOFF[self.bst][10] + BRENNSTOFF[self.bst][11] * math.log(2)
            tg = tp + tsp
        self.tg = tg
        self.tiob_tg = self.tiob - tg
        self.tirb_tg = None
        if self.minti_massgebend:
            self.tirb_tg = self.minti - tg
        elif self.kopf:
            self.tirb_tg = self.tirb - tg
        # Druecke Verbindungsstueck
        ueberdruck = p.typ == 2 and int(zahl(p.we.get('ueberdruck'))) != 0
        se = p.norm('SEUeberdruck') if ueberdruck else p.norm('SE')
        nlv_irgendwo = (p.vorh_nlv > 0 or p.stromsich) and aktiv
        rho_l = p.luftdichte0() if nlv_irgendwo else p.luftdichte()
        vorher_dyn = self.stutzen_dyn
        p_fv = 0.0
        for i, a in enumerate(p.vs):
            b0 = a['bl'][0]
            a['pdyn'] = 0.5 * b0.ro * b0.w ** 2
            up = nlv_dyn if (p.vorh_nlv == 1 and aktiv and i == pos) else vorher_dyn
            pg = a['pdyn'] - up
            pe = (b0.psi * zahl(a.get('Laenge')) / a['Dh'] + self.summe_zeta(a, False)) * a['pdyn']
            pr = se * pe + (se if pg >= 0 else 1.0) * pg
            ph = (rho_l - b0.ro) * G * zahl(a.get('Hoehe'))
            a['pR'], a['pH'] = pr, ph
            a['pdiff'] = pr - ph
            p_fv += a['pdiff']
            vorher_dyn = a['pdyn']
        pz = 0.0
        for j, a in enumerate(p.schab):
            b0 = a['bl'][0]
            a['pdyn'] = 0.5 * b0.ro * b0.w ** 2
            up = nlv_dyn if (p.vorh_nlv == 2 and aktiv and j == pos) else vorher_dyn
            pg = a['pdyn'] - up
            pe = (b0.psi * zahl(a.get('Laenge')) / a['Dh'] + self.summe_zeta(a, True)) * a['pdyn']
            pr = se * pe + (se if pg >= 0 else 1.0) * pg
            ph = (rho_l - b0.ro) * G * zahl(a.get('Hoehe'))
            a['pR'], a['pH'] = pr, ph
            a['pdiff'] = ph - pr
            pz += a['pdiff']
            vorher_dyn = a['pdyn']
        self.p_fv = p_fv
        # Foerderdruck der Verbrennungsluft
        ll = p.blk('ZLGlobal')
        if bauart in (2, 3, 4, 5):
            ph_l, pr_l = self.luftseite()
            pb = ph_l + pr_l
            self.mit_zuluftleitung = False
            if bauart in (3, 5):
                # waagerechter Ringspalt: Geschwindigkeitsaenderung gegen den
                # senkrechten Teil, Reibung, Einzelwiderstaende und Stossverlust
                lw = self.lasw
                b0 = lw['bl'][0]
                pdyn = 0.5 * b0.ro * b0.w ** 2
                pg = pdyn - 0.5 * self.las['bl'][0].ro * self.las['bl'][0].w ** 2
                z = sum(lw['zetas']) + (lw['zeta_ue'] if lw['zeta_ue'] > 0 else 0)
                pe = (b0.psi * zahl(lw.get('Laenge')) / lw['Dh'] + z) * pdyn
                seb = p.norm('SEB', 1.2)
                pb += seb * pe + (seb if pg >= 0 else 1.0) * pg + (p.luftdichte() - b0.ro) * G * zahl(lw.get('Hoehe'))
            # waagerecht getrennt: die Zuluftleitung vom Schacht zum Geraet
            # mit der Lufttemperatur am Schachtende
            if bauart in (2, 4) and (ZULUFT_IMMER or zahl(self.las.get('ZwischenLaenge')) > 0):
                pb += self.zuluftleitung(self.las['bl'][0].t_aus)
        elif int(zahl(ll.get('Vorhanden'))):
            pb = self.zuluftleitung(zahl(p.u.get('Zulufttemperatur'), 15))
            self.mit_zuluftleitung = True
        else:
            self.mit_zuluftleitung = False
            pb = p.norm('PBHzr') if int(zahl(p.u.get('LuftKategorie'))) == 1 else p.norm('PBLvb')
        self.pb = pb
        pze = p_fv + zahl(p.fst.get('Dp')) + pb
        # Winddruck
        pl = 0.0
        if (int(zahl(sch.get('istWinddruck1'))) or int(zahl(sch.get('istWinddruck2')))) \
                and not int(zahl(sch.get('Aufsatz'))) and not (2 <= bauart <= 5):
            pl = 40.0 if int(zahl(sch.get('Region'))) != 0 else 25.0
        pz -= pl
        if ueberdruck:
            pze = -pz
            pz = zahl(p.fst.get('Dpu')) - p_fv - pb
        self.pz, self.pze = pz, pze
        self.pz_pze = pz - pze
        # bei Luft-Abgas-Systemen zaehlt hier nur die Luftseite des Schachts
        self.pz_pb = pz - (ph_l + pr_l) if bauart in (2, 3, 4, 5) else pz - pb
        return True

    def zuluftleitung(self, t):
        """Druckverlust der Verbrennungsluftleitung bei der Luftmenge des
        Geraets (mit Nebenluft, wenn die Nebenluftvorrichtung arbeitet)."""
        p = self.p
        ll = p.blk('ZLGlobal')
        abschnitte = p.b.get('ZLAbschnitt', [])
        anzahl = int(zahl(ll.get('AnzahlAbschnitte'))) if int(zahl(ll.get('Art'))) == 1 else 1
        summe = 0.0
        rho = p.luftdruck() / (R_L * (t + T0))
        vorher = None
        mab = zahl(p.fst.get('Mab'))
        for i in range(anzahl):
            z = abschnitte[i]
            form = int(zahl(z.get('Form')))
            if form == 4:
                qa = querschnitt(int(zahl(z.get('FormAussenI'))), zahl(z.get('Seite1')), zahl(z.get('Seite2')))
                qi = querschnitt(int(zahl(z.get('FormInnenA'))), zahl(z.get('Seite1InnenA')), zahl(z.get('Seite2InnenA')))
                A = qa[1] - qi[1]
                U = qa[2] + qi[2]
                dh = 4 * A / U
            else:
                dh, A, U = querschnitt(form, zahl(z.get('Seite1')), zahl(z.get('Seite2')))
            if mab > 0:
                # Luftbedarf als Volumenstrom; ein Normvolumen (Grundofen) wird
                # mit der Normdichte, sonst mit der Dichte am Ort zur Masse
                rho_m = getattr(self, 'luftdichte_zuluft', rho)
                self.beta = zahl(p.fst.get('Luftbedarf1')) * rho_m / 3600 / mab
            if (int(zahl(p.nlv.get('Vorhanden'))) or p.stromsich) and self.aktiv and self.mab > 0:
                m = self.beta * self.mab + self.mNL
            else:
                m = self.beta * mab
            nk = max(1, int(zahl(z.get('AnzahlKanaele'), 1)))
            w = m / nk / (A * rho)
            eta = 1.5e-5 + 4.7e-8 * t - 2e-11 * t * t
            w_re = max(w, 0.5) if int(zahl(p.n.get('Option2012'))) else w
            zu = 0.0
            if vorher is not None:
                zu = zeta_querschnittsaenderung(0, vorher[0] * vorher[1], A * nk)
            elif int(zahl(p.sch.get('Bauart'))) in (2, 4):
                # Einfuehrung der Leitung aus dem senkrechten Luftschacht
                # (Stromvereinigung unter 90 Grad)
                a_d, a_s = A * nk, self.las['A']
                if a_d >= a_s:
                    r = a_d / a_s
                    zu = 1.2 if r < 1 else 0.4 + 0.8 * r * r
                else:
                    zu = 0.2 if a_s <= 0 or a_d <= 0 else zeta_querschnittsaenderung(0, a_s, a_d) + 1.2
            re = max(w_re * dh * rho / eta, 2300.0)
            # die Zuluftleitung rechnet auch im LAS wie jede Leitung
            psi = reibungsbeiwert_gestuft(re, dh, RAUHIGKEIT[int(zahl(z.get('Rauhigkeit')))])
            zetas = [zahl(z.get('Zeta%d' % k, '').split('#')[-1]) for k in range(int(zahl(z.get('ZetaAnzahl'))))]
            summe += rho / 2 * w * w * p.norm('SEB', 1.2) * (psi * zahl(z.get('Laenge')) / dh + sum(zetas) + zu)
            vorher = (A, nk)
        return summe

    def bedarf_nlv(self, pw, nach):
        """Notwendiger Zug an der Nebenluftvorrichtung und die Bedingungen."""
        p = self.p
        if self.mit_zuluftleitung:
            pb = self.pb
        else:
            pb = self.pb * (self.mNL / (0.9 * self.mab) + 1) ** 1.5
        self.pze = pb + pw + nach
        self.pz_pze = self.pz - self.pze
        self.pz_pb = self.pz - pb

    def nebenluftvorrichtung(self):
        """Suche des Nebenluftmassenstroms, bei dem der verfuegbare Zug den
        notwendigen gerade deckt (Kennlinie dp = a m + b m^2 der Groesse)."""
        p = self.p
        self.aktiv = False
        self.mNL = 0.0
        self.anlage()
        pos = int(zahl(p.nlv.get('Pos')))
        ort = p.vs if p.vorh_nlv == 1 else p.schab
        A = ort[pos]['A']
        grenzen = [0.016, 0.022, 0.03, 0.04, 0.05]
        gi = next((k for k, gr in enumerate(grenzen) if f32(gr) >= A), 5)
        if ort[pos]['wdw'] <= 0.17 and gi > 0:
            gi -= 1
        self.gruppe = gi if int(zahl(p.nlv.get('GruppeSetzen'))) else int(zahl(p.nlv.get('Gruppe')))
        if not (self.pz_pze > 0 and self.pz_pb > 0):
            return
        if p.vorh_nlv == 1:
            vor = sum(a['pdiff'] for a in p.vs[:pos])
            self.l_bis_nlv = sum(zahl(a.get('Laenge')) for a in p.vs[:pos])
        else:
            vor = sum(a['pdiff'] for a in p.vs) + sum(a['pR'] - a['pH'] for a in p.schab[:pos])
            self.l_bis_nlv = sum(zahl(a.get('Laenge')) for a in p.schab[:pos])
        a0 = max(zahl(p.fst.get('Dp')) + vor, zahl(p.nlv.get('a0min'), 10))
        ka, kb = [(400, 120000), (200, 30000), (140, 11400), (97, 5000), (74, 2800), (48, 1260)][self.gruppe]
        m0 = -ka / (2 * kb) + math.sqrt(ka * ka / (4 * kb * kb) + a0 / kb)
        if m0 < 0.0001:
            self.aktiv = False
            self.mNL = 0.0
            self.anlage()
            return
        self.aktiv = True
        self.mNL = m0 / 2
        schritt = m0 / 2
        while True:
            self.anlage()
            if p.vorh_nlv == 2 and int(zahl(p.nlv.get('Unterhalb'))):
                K = self.mab / self.nlv_mmix
                zeta = 0.62 if K > 1 else K * (1 - K) + 0.03 * (1 - K) ** 2 + 0.62 * K * K
            else:
                bb = self.mNL / self.nlv_mmix
                zeta = 1.2 if bb > 1 else -0.92 * (1 - bb) ** 2 + 1.2 * bb * bb + bb * (1 - bb)
            pw = a0 + ka * self.mNL + kb * self.mNL ** 2 + p.norm('SE') * (1 + zeta) * self.nlv_ro * self.nlv_w ** 2 / 2
            if p.vorh_nlv == 2:
                self.pz -= sum(a['pH'] - a['pR'] for a in p.schab[:pos])
                nach = 0.0
            else:
                nach = sum(a['pdiff'] for a in p.vs[pos:])
            self.bedarf_nlv(pw, nach)
            for k in ('pz_pze', 'pz_pb'):
                if -0.005 <= getattr(self, k) < 0:
                    setattr(self, k, 0.0)
            if abs(self.pz_pze) < 0.005 and self.pz_pb >= 0:
                return
            schritt /= 2
            if self.pz_pze > 0 and self.pz_pb >= 0:
                self.mNL += schritt
            else:
                self.mNL -= schritt
            if schritt < 1e-6:
                break
        if self.pz_pze > 0 and self.pz_pb >= 0:
            return
        self.aktiv = False
        self.mNL = 0.0
        self.anlage()

    def berechnen(self):
        p = self.p
        fst = p.fst
        self.bst = int(zahl(fst.get('Brennstoff')))
        self.co2 = zahl(fst.get('CO2'))
        self.mab = zahl(fst.get('Mab'))
        self.Tab = zahl(fst.get('Tab'))
        self.beta = 0.9
        self.aktiv = False
        self.mNL = 0.0
        self.l_bis_nlv = 0.0
        bauart = int(zahl(p.sch.get('Bauart')))
        if p.stromsich or (p.hosen and len(p.vs) > 1):
            raise NotImplementedError('konzentrisches Luft-Abgas-System, Stroemungssicherung oder Hosenrohr')
        self.vorbereiten()
        # VSGleichStutzen: bei einem Geraet aus der Datenbank, offenem Kamin,
        # Backofen und Herd (Projektart 2 bis 5) nimmt das erste Stueck des
        # Verbindungsstuecks Form und Masse des Stutzens an, was immer in der
        # Datei steht (auch vor jeder Pruefung der Angaben)
        if p.vs_gleich_stutzen and p.vs and p.typ in (2, 3, 4, 5):
            p.vs[0]['Form'] = fst.get('StutzenForm', '0')
            p.vs[0]['Seite1'] = fst.get('StutzenAbm1', '0')
            p.vs[0]['Seite2'] = fst.get('StutzenAbm2', '0')
        q = querschnitt(int(zahl(fst.get('StutzenForm'))), zahl(fst.get('StutzenAbm1')), zahl(fst.get('StutzenAbm2')))
        self.stutzen = q
        for i, a in enumerate(p.vs):
            if not self.geometrie(a):
                return False
            a1 = p.vs[i - 1]['A'] if i else q[1]
            a['zeta_ue'] = zeta_querschnittsaenderung(int(zahl(a.get('Uebergang'))), a1, a['A'])
            if a['zeta_ue'] < 0:
                return False
            a['wdw'] = zahl(a.get('WdW'))
            self.wdw(a, self.Tab, 0.0)
        if bauart == 1:
            self.einsatzrohr()
        self.schornstein_vorbereiten()
        for j, a in enumerate(p.schab):
            if not self.geometrie(a):
                return False
            if j == 0:
                if not self.eintritt():
                    return False
            else:
                a['zeta_ue'] = zeta_querschnittsaenderung(int(zahl(a.get('Uebergang'))), p.schab[j - 1]['A'], a['A'])
                if a['zeta_ue'] < 0:
                    return False
            a['wdw'] = zahl(a.get('WdW'))
            self.wdw(a, self.Tab, 0.0)
        if bauart in (2, 3):
            if not self.ringspalt_vorbereiten(bauart):
                return False
        if bauart in (4, 5):
            # Luftschacht neben dem Abgasrohr: eigener Querschnitt, aussen wie
            # der erste Schornsteinabschnitt, dessen Einzelwiderstaende und der
            # Lufteintritt am Kopf (mit Gitter dazu dessen Wert)
            ls = dict(p.blk('LASSenkrecht'))
            ql = querschnitt(int(zahl(ls.get('Form'))), zahl(ls.get('Seite1')), zahl(ls.get('Seite2')))
            if ql is None:
                return False
            ls['Dh'], ls['A'], ls['U'] = ql
            # Laenge und Hoehe des Schachts sind die des ersten Abschnitts
            ls['Laenge'] = p.schab[0].get('Laenge')
            ls['Hoehe'] = p.schab[0].get('Hoehe')
            ls['alpha_a'] = p.schab[0]['alpha_a']
            ls['zetas'] = list(p.schab[0]['zetas']) + [WIDERSTAENDE[int(zahl(p.sch.get('EintrittLuftIndex'), 550))]]
            if int(zahl(p.sch.get('EintrittLuftGitter'))):
                ls['zetas'].append(WIDERSTAENDE[553])
            if zahl(ls.get('ZwischenLaenge')) > 0:
                raise NotImplementedError('Zwischenlaenge')
            self.las = ls
            if bauart == 5:
                lw = dict(p.blk('LASWaagerecht'))
                if not self.ringspalt(lw, p.vs[0]):
                    return False
                lw['zetas'] = list(p.vs[0]['zetas'])
                ah, av = lw['A'], ls['A']
                if ah >= av:
                    C = max(1.0, ah / av)
                    lw['zeta_ue'] = 0.4 + 0.8 * C * C
                else:
                    lw['zeta_ue'] = zeta_querschnittsaenderung(0, av, ah) + 1.2
                self.lasw = lw
        # Werte am Abgasstutzen
        self.R_ab = p.gaskonstante(self.bst, self.co2)
        self.h2o = 100 / (BRENNSTOFF[self.bst][8] / self.co2 + 1) + 1.1
        rho = p.luftdruck() / ((self.Tab + T0) * self.R_ab)
        w = self.mab / (q[1] * rho)
        self.stutzen_dyn = 0.5 * rho * w * w
        ueberdruck = p.typ == 2 and int(zahl(p.we.get('ueberdruck'))) != 0
        if int(zahl(p.nlv.get('Vorhanden'))) and p.vorh_nlv in (1, 2) and not ueberdruck:
            self.nebenluftvorrichtung()
        else:
            # ein Ueberdruckgeraet rechnet ohne Nebenluft (Aktiv aus, mNL 0)
            self.anlage()
        for k in ('tiob_tg', 'tirb_tg', 'pz_pze', 'pz_pb'):
            v = getattr(self, k)
            if v is not None and -0.005 <= v < 0:
                setattr(self, k, 0.0)
        return True


def rechne(pfad):
    global GENAU
    p = Projekt(pfad)
    GENAU = 2 <= int(zahl(p.blk('Schornstein').get('Bauart'))) <= 5
    if p.typ != 2:
        return rechne_gesetzt(pfad, p.typ)
    r = Rechnung(p)
    if not r.berechnen():
        return None
    return r


def rechne_gesetzt(pfad, typ):
    """Gesetzte Feuerstaetten (alles ausser Projektart 2): ihre Abgaswerte
    rechnet das Programm bei jedem Lauf aus dem Ofen neu; der Abschnitt
    <Feuerst> der Datei ist nur das Ergebnis des letzten Laufs und kann
    veraltet sein (etwa nach einer Aenderung von Hand). Die Abgaswerte
    kommen daher aus der Vergleichsrechnung des Ofens."""
    if HIER not in sys.path:
        sys.path.insert(0, HIER)
    if typ in (0, 1, 4, 5):
        import ofen_gemauert as ofen
    elif typ in (3, 6):
        import ofen_unabhaengig as ofen
    else:
        return None
    r = ofen.rechne(pfad)
    if not r.get('kamin_ok', True):
        return None
    return r['kamin']


def main():
    voll = '--voll' in sys.argv
    for pfad in [a for a in sys.argv[1:] if not a.startswith('--')]:
        r = rechne(pfad)
        if r is None:
            print('keine Rechnung:', pfad)
            continue
        werte = [r.pz_pze, r.pz_pb, r.tiob_tg]
        if r.tirb_tg is not None:
            werte.append(r.tirb_tg)
        if voll or '--zwischen' in sys.argv:
            print(os.path.basename(pfad), ' '.join('%.6f' % v for v in werte))
            print('   PZ %.4f PZe %.4f PB %.4f tob %.4f tiob %.4f tg %.4f kopf %s minti %s mNL %s' % (
                r.pz, r.pze, r.pb, r.tob, r.tiob, r.tg, r.kopf, r.minti_massgebend,
                getattr(r, 'mNL', 0)))
        if '--zwischen' in sys.argv:
            p = r.p
            v = p.vs[0]
            s = p.schab[0]
            print('Stutzen R %.10g h2o %.10g pdyn %.10g' % (r.R_ab, r.h2o, r.stutzen_dyn))
            print('VS0 Block0 ro %.10g w %.10g t_aus %.10g pdyn %.10g pR %.10g pH %.10g PFV %.10g' % (
                v['bl'][0].ro, v['bl'][0].w, v['bl'][0].t_aus, v['pdyn'], v['pR'], v['pH'], r.p_fv))
            print('SCH0 tu %.10g alpha_a %.10g zetaE %.10g Block0 ro %.10g w %.10g t_aus %.10g' % (
                s['tu'], s['alpha_a'], r.eintritt_zeta, s['bl'][0].ro, s['bl'][0].w, s['bl'][0].t_aus))
            print('PZ %.10g PZe %.10g tob %.10g tiob %.10g tg %.10g' % (r.pz, r.pze, r.tob, r.tiob, r.tg))
        elif not voll:
            for v in werte:
                s = '%.2f' % v
                print('0.00' if s == '-0.00' else s)


if __name__ == '__main__':
    main()
