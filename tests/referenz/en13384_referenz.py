#!/usr/bin/env python3
"""Vergleichswerte der Beispielprojekte, unabhaengig vom Programm gerechnet.

Rechnet die Abgasanlagen der Beispielprojekte (kaminofen_edelstahl,
gasgeraet_las, einsatzrohr_nlv, rauchsauger) nach DIN EN 13384-1 so, wie Zefrol sie
rechnen soll: Gaszustand je Abschnitt, Vorbereitung der Abschnitte,
Wandwiderstand geschichteter Waende, ganze Anlage, Nebenluftvorrichtung,
Luft-Abgas-System und Einsatzrohr. Die Eingaben stehen hier von Hand, so wie
tests/beispiele/beispiele_schreiben.cpp sie eingibt; die Katalogwerte
(Bauarten, Baustoffe, Einzelwiderstaende) sind aus data/ini abgeschrieben.
Das Skript liest keine Projektdatei und ruft das Programm nicht auf.

    python3 tests/referenz/en13384_referenz.py

gibt je Beispiel PZ-PZe, PZ-PB, Tiob-Tg (und Tirb-Tg, wo geprueft) aus.
"""

import math
import struct

G, RL, T0 = 9.81, 288.0, 273.15


def f32(x):
    """Wert, wie ihn ein float-Feld haelt."""
    return struct.unpack('f', struct.pack('f', x))[0]


# Brennstoffe: CO2max, f_m1, f_m2, f_R trocken, f_c0..f_c3, f_w, f_R feucht, tsp0, tspF
BRENNSTOFF = {
    2: (12.0, 3.75, 0.053, 0.0032, 23.0, 0.015, -7e-06, 0.0142, 57, 0.0002, 0, 0),    # Erdgas H mit Geblaese
    6: (15.4, 4.94, 0.046, -0.0002, 13.0, 0.014, -1.1e-05, 0.0093, 111, -0.0018, 0, 0),  # Heizoel EL
    11: (20.5, 6.89, 0.076, 0.0001, 15.4, 0.016, -1.1e-05, 0.0111, 90, -0.0018, 15, 0),  # Holz 23,1 %
}

# Kanalwerkstoffe: Rauigkeit in m
RAUHIGKEIT = [0.001, 0.001, 0.001, 0.001, 0.0015, 0.002, 0.002, 0.003, 0.005, 0.005, 0.0002]

# Baustoffe (baustoffe.ini): Index -> ('tabelle', [(t, lambda)]) oder ('luft', None)
BAUSTOFF = {
    5: ('luft', None),
    15: ('tabelle', [(20, 54), (200, 50), (400, 45), (600, 39), (800, 30)]),    # Stahl
    20: ('tabelle', [(20, 15), (200, 17.5), (400, 19.5), (600, 21.5), (800, 23.5)]),  # Edelstahl
}
LUFT_INDEX = 5

# Bauarten (bauart.ini): Index -> (Bezeichnung, WDW oder None, Baustoffindex oder None)
BAUART = {
    1: ('Stahlrohr, einwandig', None, 15),
    3: ('Aluminiumrohr, einwandig', 0.0, None),
    4: ('Kunststoffrohr (PP), einwandig', 0.01, None),
    10: ('Keramik-Dreischalenschornstein, 30 mm Daemmung', 0.45, None),
    14: ('Mauerwerk d>=24 cm', 0.22, None),
    15: ('Betonkanal, Leichtbeton einschalig', 0.12, None),
    21: ('Doppelwandig Edelstahl, 34 mm', 0.5, None),
}

# Einzelwiderstaende des Katalogs: Lufteintritt am LAS-Kopf
ZETA_LUFTEINTRITT = 1.0

# Ruhende Luftschicht: Widerstand (m²K/W) nach Mitteltemperatur und Dicke
LUFT_T = [40, 100, 150, 200]
LUFT_D = [0.01, 0.02, 0.03, 0.04, 0.05]
LUFT_R = [[0.123, 0.147, 0.153, 0.152, 0.150],
          [0.087, 0.101, 0.101, 0.100, 0.099],
          [0.065, 0.075, 0.075, 0.074, 0.074],
          [0.050, 0.055, 0.055, 0.055, 0.054]]


def lin(x, x0, x1, y0, y1):
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0)


def lambda_baustoff(index, t, d, D, form):
    art, tab = BAUSTOFF[index]
    if art == 'luft':
        tc = min(max(t, 40.0), 200.0)
        if tc <= 100:
            r0, r1 = 0, 1
        elif tc <= 150:
            r0, r1 = 1, 2
        else:
            r0, r1 = 2, 3
        if d <= 0.02:
            c0 = 0
        elif d <= 0.03:
            c0 = 1
        elif d <= 0.04:
            c0 = 2
        else:
            c0 = 3
        c1 = c0 + 1
        dc = min(max(d, 0.01), 0.05)
        s0 = lin(tc, LUFT_T[r0], LUFT_T[r1], LUFT_R[r0][c0], LUFT_R[r1][c0])
        s1 = lin(tc, LUFT_T[r0], LUFT_T[r1], LUFT_R[r0][c1], LUFT_R[r1][c1])
        R = lin(dc, LUFT_D[c0], LUFT_D[c1], s0, s1)
        lam = D * math.log((D + 2 * d) / D) / (2 * R)
        return lam * 1.1 if form in (1, 2) else lam
    # Tabelle: erster Eintrag mit Temperatur >= t
    for k, (tk, lk) in enumerate(tab):
        if tk >= t:
            if k == 0:
                return lk
            tp, lp = tab[k - 1]
            return max(0.0, lin(t, tp, tk, lp, lk))
    return tab[-1][1]


def g6(x):
    """Zahl mit 6 gueltigen Stellen wie im Schichttext."""
    return '%.6g' % x


# ---------------------------------------------------------------------------
# Umgebung und Vorgaben

class Umgebung:
    GeoHoehe = 325.0
    tL = 15.0
    tL4PzMax = -15.0
    tuo_feucht = -15.0
    tuo_trocken = 0.0
    tub = 15.0
    tuh = 20.0
    tuu = 0.0
    PBLvb = 4.0
    SE = 1.5
    SEUeberdruck = 1.2
    SH = 0.5
    SEB = 1.2
    Option25 = True
    Option2012 = True

    def luftdruck(self):
        return 97000.0 * math.exp(-9.81 * self.GeoHoehe / ((self.tL + T0) * 288.0))

    def luftdruckMax(self):
        return 97000.0 * math.exp(-9.81 * self.GeoHoehe / ((self.tL4PzMax + T0) * 288.0))

    def luftdichte(self):
        return self.luftdruck() / (288.0 * (self.tL + T0))

    def luftdichte0(self):
        return self.luftdruck() / (288.0 * T0)


U = Umgebung()
FEUCHT = False   # Nassbetrieb des Schornsteins (waehlt f_R)


def gaskonstante(b, co2):
    return RL * (1 + BRENNSTOFF[b][9 if FEUCHT else 3] * co2)


def cp_abgas(b, co2, t):
    k = BRENNSTOFF[b]
    return (1011 + 0.05 * t + 0.0003 * t * t + (k[4] + k[5] * t + k[6] * t * t) * co2) / (1 + k[7] * co2)


def cp_luft(t):
    return 1011 + 0.05 * t + 0.0003 * t * t


def eta(t):
    return 1.5e-5 + 4.7e-8 * t - 2e-11 * t * t


def lam_gas(t):
    return 0.0223 + 6.5e-5 * t


def colebrook(psi, re, dh, r):
    s = math.sqrt(psi)
    return 1 / s + 2 * math.log10(2.51 / (re * s) + r / (3.71 * dh))


def reibung(re, dh, r):
    lo = 0.02
    for _ in range(19):
        if colebrook(lo, re, dh, r) < 0:
            lo -= 0.001
        else:
            break
    hi = 0.1
    for _ in range(18):
        if colebrook(hi, re, dh, r) > 0:
            hi += 0.05
        else:
            break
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
    def __init__(self):
        for n in ('brennstoff', 'co2', 'h2o', 'mab', 'gaskonstante', 't_ein', 'ro_ab', 'w_ab', 'dyn_vis',
                  'reynolds', 'lambda_gas', 'w_kap', 'prandl', 'nusselt', 'alpha_i', 'w_koeff', 'abkuehl',
                  't_mitt', 't_aus', 'psi_rauh', 'psi_glatt'):
            setattr(self, n, 0.0)

    def kopie(self):
        g = Gas()
        g.__dict__.update(self.__dict__)
        return g

    def abschnitt(self, te, A, Dh, DhA, Um, r, L, Ltot, art, wdw, aa, tu):
        """Gaszustand eines Abschnitts; gibt t_aus."""
        tu = f32(tu)
        k = BRENNSTOFF[self.brennstoff]
        pL = U.luftdruckMax() if art == 2 else U.luftdruck()
        self.t_mitt = te if te > 10 else 10.0
        self.gaskonstante = gaskonstante(self.brennstoff, self.co2)
        K = 0.0
        for _ in range(100):
            t = self.t_mitt
            self.ro_ab = pL / (self.gaskonstante * (t + T0))
            w = max(self.mab / (self.ro_ab * A), 0.5)
            self.w_ab = w
            self.dyn_vis = eta(t)
            self.lambda_gas = lam_gas(t)
            self.w_kap = cp_abgas(self.brennstoff, self.co2, t)
            self.prandl = self.dyn_vis * self.w_kap / self.lambda_gas
            re = max(self.ro_ab * w * Dh / self.dyn_vis, 2300.0)
            self.reynolds = re
            self.psi_rauh = reibung(re, Dh, r)
            self.psi_glatt = reibung(re, Dh, 0.0)
            self.nusselt = ((self.psi_rauh / self.psi_glatt) ** 0.67 * 0.0214 * (re ** 0.8 - 100)
                            * self.prandl ** 0.4 * (1 + (Dh / Ltot) ** 0.67))
            self.alpha_i = self.nusselt * self.lambda_gas / Dh
            if art in (1, 2):
                self.w_koeff = 1 / (1 / self.alpha_i + wdw + Dh / (DhA * aa))
            else:
                self.w_koeff = 1 / (1 / self.alpha_i + U.SH * (wdw + Dh / (DhA * aa)))
            K = self.w_koeff * Um * L / (self.mab * self.w_kap)
            self.abkuehl = K
            tneu = tu + (te - tu) * (1 - math.exp(-K)) / K
            if abs(tneu - t) <= 0.1:
                break
            self.t_mitt = (t + tneu) / 2
        self.w_ab = self.mab / (self.ro_ab * A)
        self.t_aus = tu + (te - tu) * math.exp(-K)
        return self.t_aus


# ---------------------------------------------------------------------------
# Querschnitte

def querschnitt(form, a, b):
    """(Dh, A, U) oder None."""
    if form == 0:
        A, Um, Dh = math.pi * a * a / 4, math.pi * a, a
    elif form == 1:
        A, Um, Dh = a * a, 4 * a, a
    elif form == 2:
        A, Um = a * b, 2 * (a + b)
        Dh = 4 * A / Um
    else:
        raise ValueError(form)
    return (Dh, A, Um) if A > 0 else None


def zeta_quer(art, A1, A2):
    d = A1 / A2
    assert art == 0
    if d < 0.99:
        if d <= 0.4:
            return 1 - 1.5 * d
        if d <= 0.6:
            return 0.8 - d
        return 0.5 - 0.5 * d
    e = A2 / A1
    if e >= 0.99:
        return 0.0
    if e <= 0.4:
        return 0.5 - 0.425 * e
    if e <= 0.6:
        return 0.49 - 0.4 * e
    if e <= 0.8:
        return 0.55 - 0.5 * e
    return 0.75 - 0.75 * e


def spaltweite(fi, ai, bi, fo, ao, bo):
    assert fi < 2 and fo < 2
    if fi == 1 and fo == 0:
        ai = ai * 1.4142135623730951
    return (ao - ai) / 2


# ---------------------------------------------------------------------------
# Wand

def waermedurchlasswiderstand(schichten, dh, um, form, L, tgas, taussen, ai, aa):
    """(1/Lambda, temperaturabhaengig) eines Schichtaufbaus."""
    if dh <= 0:
        return -1.0, False
    wand = []
    for teil in [s for s in schichten.split(';') if s]:
        f = teil.split(':')
        dicke = float(f[1]) if len(f) > 1 else 0.0
        if dicke <= 0:
            continue
        index = int(f[2])
        if index in BAUSTOFF:
            wand.append((dicke / 1000, index, None))
        elif len(f) > 3 and float(f[3]) > 0:
            wand.append((dicke / 1000, None, float(f[3])))
    n = len(wand)
    if n == 0:
        return 0.0, False
    D = [dh]
    for s, _, _ in wand:
        D.append(D[-1] + 2 * s)
    theta = [2.0 / 3.0 * tgas] * (n + 1)
    flag = False
    R = 0.0
    for _ in range(30):
        R = S = 0.0
        lam = []
        berechnet = False
        for k, (s, index, fest) in enumerate(wand):
            if fest is not None:
                lk = fest
            else:
                lk = lambda_baustoff(index, (theta[k] + theta[k + 1]) / 2, s, D[k], form)
                berechnet = flag = True
            lam.append(lk)
            ln = math.log(D[k + 1] / D[k])
            # jede Schicht auf die Innenflaeche des Rohrs bezogen (D_0)
            R += D[0] / (2 * lk) * ln
            S += ln / (2 * lk)
        if not berechnet or ai == 0:
            break
        Q = math.pi * L * (tgas - taussen) / (1 / (ai * D[0]) + S + 1 / (aa * D[n]))
        neu = [0.0] * (n + 1)
        neu[0] = tgas - Q / (um * L * ai)
        neu[n] = taussen + Q / (math.pi * D[n] * L * aa)
        for k in range(1, n):
            neu[k] = neu[k - 1] - Q * math.log(D[k] / D[k - 1]) / (2 * math.pi * L * lam[k - 1])
        aenderung = max(abs(a - b) for a, b in zip(neu, theta))
        theta = neu
        if aenderung < 0.1:
            break
    return (1.1 if form in (1, 2) else 1.0) * R, flag


class Leitung:
    def __init__(self, art='vs', **kw):
        self.art = art                  # 'vs', 'sch', 'las' (Ringspalt)
        self.form, self.a, self.b = 0, 0.0, 0.0
        self.L = self.H = 0.0
        self.rauh = 0                   # Kanalwerkstoff-Index
        self.rauh_innen = 0             # Ringspalt: Rohraussenflaeche
        self.zetas = []
        self.uebergang = 0
        self.frei = self.kalt = self.warm = 0.0
        self.prozent = False
        self.bauart = None
        self.mantel = 0.0
        self.schichten = None           # Schichtaufbau statt Bauart
        self.WdW = 0.0
        self.form_innen, self.a_innen, self.b_innen = 0, 0.0, 0.0
        self.__dict__.update(kw)
        self.zetaUeb = 0.0
        self.gas = [Gas(), Gas(), Gas()]
        self.tud = [0.0, 0.0, 0.0]
        self.wdw_t = False
        self.bezug = 0.0
        self.AlphaAussen = 0.0
        self.DhI = self.DhInnen = self.AInnen = self.UInnen = 0.0
        self.p = {}

    def kopie(self):
        k = Leitung(self.art)
        for n, v in self.__dict__.items():
            if n == 'gas':
                v = [g.kopie() for g in v]
            elif isinstance(v, (list, dict)):
                v = type(v)(v)
            setattr(k, n, v)
        return k

    def querschnitt(self):
        q = querschnitt(self.form, self.a, self.b)
        if q is None:
            return False
        self.Dh, self.A, self.U = q
        self.DhA = self.Dh + 2 * self.mantel
        return True

    def querschnitt_aussen(self):
        self.DhInnen, self.AInnen, self.UInnen = querschnitt(self.form_innen, self.a_innen, self.b_innen)

    def rauhigkeit(self):
        eigene = RAUHIGKEIT[self.rauh]
        if self.art != 'las':
            return eigene
        return max(eigene, RAUHIGKEIT[self.rauh_innen])

    def anteile(self):
        if self.prozent:
            f, w, k = self.frei / 100, self.warm / 100, self.kalt / 100
        else:
            f, w, k = self.frei / self.L, self.warm / self.L, self.kalt / self.L
        return f, w, k, max(0.0, 1 - f - w - k)

    def wdw(self, tgas, taussen, ai, aa):
        if self.schichten is not None:
            self.WdW, self.wdw_t = waermedurchlasswiderstand(self.schichten, self.Dh, self.U, self.form, self.L,
                                                             tgas, taussen, ai, aa)
            return
        name, wdw, stoff = BAUART[self.bauart]
        self.wdw_t = False
        if wdw is not None:
            self.WdW = wdw
        else:
            schicht = '%s:%s:%d' % (name, g6(self.mantel * 1000), stoff)
            self.WdW, self.wdw_t = waermedurchlasswiderstand(schicht, self.Dh, self.U, self.form, self.L,
                                                             tgas, taussen, ai, aa)


# ---------------------------------------------------------------------------
# Projekt und Rechnung

class Projekt:
    def __init__(self):
        self.brennstoff = 11
        self.mab = self.tab = self.dp = self.dpu = self.co2 = 0.0
        self.stutzen = 0.0                  # rund
        self.ueberdruck = False
        self.luftbedarf = 0.0               # m³/h
        self.vs = []
        self.sch = []
        self.lage = 0
        self.bauart = 0                     # Schornsteinart
        self.eintritt_winkel = 90.0         # seitliche Einfuehrung
        self.nlv = None                     # dict der Nebenluftvorrichtung im Schornstein
        self.las_senk = None
        self.las_waag = None
        self.einsatzrohr = None


class Rechnung:
    def __init__(self, P):
        self.P = P
        self.abgas = Gas()
        self.zuluft = Gas()

    # -- Vorbereitung --------------------------------------------------------
    def vorbereiten(self):
        P = self.P
        self.Lvs = sum(v.L for v in P.vs)
        self.tuo = f32(U.tuo_feucht if FEUCHT else U.tuo_trocken)
        for v in P.vs:
            v.tub, v.tuh, v.tul, v.tuu = f32(U.tub), f32(U.tuh), self.tuo, f32(U.tuu)
            f, w, k, rest = v.anteile()
            v.tu = self.mittel(v, f, w, k, rest)
            v.AlphaAussen = 8 + 15 * f

    def mittel(self, s, f, w, k, rest):
        tu = f32(k * s.tuu + f * s.tul + w * s.tuh + rest * s.tub)
        if tu < 15 and U.Option25 and f + k <= 0.25:
            tu = 15.0
        return tu

    def schornstein_vorbereiten(self):
        P = self.P
        self.Lsch = sum(s.L for s in P.sch)
        if P.lage == 2:
            for s in P.sch:
                s.prozent, s.frei, s.warm, s.kalt = True, 100.0, 0.0, 0.0
        assert P.lage in (0, 2)
        for s in P.sch:
            s.tub, s.tuh, s.tul, s.tuu = f32(U.tub), f32(U.tuh), self.tuo, f32(U.tuu)
            f, w, k, rest = s.anteile()
            s.tu = self.mittel(s, f, w, k, rest)
            s.tuoAbschnitt = s.tul if f > 0 else s.tuu if k > 0 else s.tub if rest > 0 else s.tuh
            s.AlphaAussen = 8 + 15 * f
            s.alphaT = 23.0 if f > 0 else 8.0
        f = P.sch[-1].anteile()[0]
        self.koAlphaA = 23.0 if f > 0 else 8.0

    def vs_abschnitt(self, i):
        P = self.P
        v = P.vs[i]
        v.querschnitt()
        A1 = P.vs[i - 1].A if i > 0 else math.pi * P.stutzen ** 2 / 4
        v.zetaUeb = zeta_quer(v.uebergang, A1, v.A)

    def sch_abschnitt(self, j):
        P = self.P
        s = P.sch[j]
        s.querschnitt()
        s.zetaUeb = 0.0
        if j > 0:
            s.zetaUeb = zeta_quer(s.uebergang, P.sch[j - 1].A, s.A)
            return
        A1 = P.vs[-1].A if P.vs else math.pi * P.stutzen ** 2 / 4
        A0 = s.A
        w = P.eintritt_winkel
        c = 1.0 if w < 0 else 0.0 if w >= 90 else math.cos(math.radians(w))
        if A0 >= A1:
            B = A0 / A1
            self.eintrittZeta = -(0.8 * (1 - B * B) + 1.2 * (c * B - 1) - c * B * (1 - 1 / B))
            return
        self.eintrittZeta = 1.2 * (1 - c)
        s.zetaUeb = zeta_quer(s.uebergang, A1, A0)

    def summe_zeta(self, l):
        return sum(l.zetas) + (l.zetaUeb if l.zetaUeb > 0 else 0.0)

    def summe_zeta_sch(self, j):
        z = self.summe_zeta(self.P.sch[j])
        if j == 0:
            z += self.eintrittZeta
        return z   # Muendung ohne Zeta

    # -- Einsatzrohr: Rechenabschnitte ---------------------------------------
    def einsatzrohr_schichten(self):
        P = self.P
        er = P.einsatzrohr
        rechen = []
        for i, s in enumerate(P.sch):
            c = s.kopie()
            s.querschnitt()
            spalt = round((spaltweite(er['form'], er['a'], 0, s.form, s.a, s.b) * 1000 - er['dicke']) * 1e6) / 1e6
            c.form, c.a, c.b = er['form'], er['a'], 0.0
            c.rauh = er['rauh']
            schichten = '%s:%s:%d;' % (er['bez'], g6(er['dicke']), er['stoff'])
            if spalt > 0.1:
                schichten += 'geschlossener Luftschicht:%.1f:%d;' % (spalt, LUFT_INDEX)
            name, wdw, _ = BAUART[s.bauart]
            lam_s = s.Dh / (2 * wdw) * math.log(s.DhA / s.Dh)
            if c.form in (1, 2):
                lam_s *= 1.1
            schichten += '%s:%s:-1:%s' % (name, g6(s.mantel * 1000), g6(lam_s))
            c.schichten = schichten
            c.mantel = sum(float(t.split(':')[1]) for t in schichten.split(';') if t) / 1000
            rechen.append(c)
        self.benutzer = P.sch
        P.sch = rechen

    # -- Luft-Abgas-System ---------------------------------------------------
    def las_abschnitt(self, al, zl, V, loesen):
        P = self.P
        a, z = self.abgas, self.zuluft
        pL = U.luftdruck()
        ta, tz = a.t_mitt, z.t_mitt
        a.ro_ab = pL / (a.gaskonstante * (ta + T0))
        a.w_ab = a.mab / (a.ro_ab * al.A)
        z.ro_ab = pL / (z.gaskonstante * (tz + T0))
        z.w_ab = z.mab / (z.ro_ab * zl.A)
        a.dyn_vis, z.dyn_vis = eta(ta), eta(tz)
        a.lambda_gas, z.lambda_gas = lam_gas(ta), lam_gas(tz)
        a.w_kap = cp_abgas(P.brennstoff, P.co2, ta)
        z.w_kap = cp_luft(tz)
        a.prandl = a.dyn_vis * a.w_kap / a.lambda_gas
        z.prandl = z.dyn_vis * z.w_kap / z.lambda_gas
        d_ring, d_i, d_a = zl.Dh, zl.DhInnen, zl.DhI
        a.reynolds = max(max(a.w_ab, 0.5) * al.Dh * a.ro_ab / a.dyn_vis, 2300.0)
        if U.Option2012:
            z.reynolds = max(max(z.w_ab, 0.5) * d_ring * z.ro_ab / z.dyn_vis, 2300.0)
        else:
            z.reynolds = z.w_ab * d_ring * z.ro_ab / z.dyn_vis
        a.psi_rauh = reibung(a.reynolds, al.Dh, al.rauhigkeit())
        a.psi_glatt = reibung(a.reynolds, al.Dh, 0)
        z.psi_rauh = reibung(z.reynolds, d_ring, zl.rauhigkeit())
        z.psi_glatt = reibung(z.reynolds, d_ring, 0)

        def nu(g, D, LB):
            return 0.0214 * (g.psi_rauh / g.psi_glatt) ** 0.67 * (g.reynolds ** 0.8 - 100) * g.prandl ** 0.4 * (
                1 + (D / LB) ** 0.67)
        a.nusselt = nu(a, al.Dh, al.bezug)
        z.nusselt = nu(z, d_ring, zl.bezug)
        a.alpha_i = a.lambda_gas * a.nusselt / al.Dh
        z.alpha_i = z.lambda_gas * z.nusselt * (1 - 0.14 * (d_i / d_a) ** 0.6) / d_ring
        al.AlphaAussen = 0.86 * z.nusselt * (d_ring / d_i) ** 0.16 * z.lambda_gas / d_ring
        al.wdw(ta, tz, a.alpha_i, al.AlphaAussen)
        zl.wdw(tz, al.tud[V], z.alpha_i, zl.AlphaAussen)
        a.w_koeff = 1 / (1 / a.alpha_i + al.WdW + al.Dh / (2 * al.DhA * al.AlphaAussen))
        z.w_koeff = 1 / (1 / z.alpha_i + zl.WdW + d_a / (zl.DhA * zl.AlphaAussen))
        a.abkuehl = a.w_koeff * al.U * al.L / (a.mab * a.w_kap)
        z.abkuehl = z.w_koeff * zl.U * zl.L / (z.mab * z.w_kap)
        if loesen:
            W = a.t_ein + T0
            zx = z.t_aus + T0
            Tu = al.tud[V] + T0
            K, KL = a.abkuehl, z.abkuehl
            C = (a.mab * a.w_kap) / (z.mab * z.w_kap)
            S = (W * (2 - K) * (2 - KL) - 2 * K * (C * W - 2 * zx + KL * Tu)) / ((K + 2) * (2 - KL) - 2 * K * C)
            ze = W + S - zx - (2 / K) * (W - S)
            a.t_aus = S - T0
            z.t_ein = ze - T0

    def las_berechnen(self, V):
        P = self.P
        assert P.bauart == 3
        mL = U.luftdruck() / (RL * (15 + T0)) * P.luftbedarf / 3600
        self.zuluft.mab = mL
        self.zuluft.gaskonstante = RL
        vs0, sch0 = P.vs[0], P.sch[0]
        n_h = int(math.trunc(2 * vs0.L + 0.99))
        n_v = int(math.trunc(2 * sch0.L + 0.99))
        stuecke = []
        for _ in range(n_h):
            a, z = vs0.kopie(), P.las_waag.kopie()
            a.L = z.L = vs0.L / n_h
            a.bezug = z.bezug = vs0.L
            stuecke.append((a, z))
        for _ in range(n_v):
            a, z = sch0.kopie(), P.las_senk.kopie()
            a.L = z.L = sch0.L / n_v
            a.bezug = self.Lsch
            z.bezug = sch0.L
            stuecke.append((a, z))
        tL = U.tL if V == 0 else self.tuo if V == 1 else -15.0
        n = len(stuecke)
        abgas0, zuluft0 = self.abgas.kopie(), self.zuluft.kopie()
        te0 = self.abgas.t_ein
        H = (te0 + tL) / 2
        I = (te0 - tL) / 2
        fein = False
        J = 0.0

        def marsch():
            nonlocal J
            self.abgas, self.zuluft = abgas0.kopie(), zuluft0.kopie()
            a, z = self.abgas, self.zuluft
            z.t_aus = H
            for k, (al, zl) in enumerate(stuecke):
                a.t_mitt = 0.9 * a.t_ein
                z.t_mitt = 0.9 * z.t_aus
                for _ in range(30):
                    self.las_abschnitt(al, zl, V, True)
                    ma = (a.t_ein + a.t_aus) / 2
                    mz = (z.t_ein + z.t_aus) / 2
                    al.gas[V], zl.gas[V] = a.kopie(), z.kopie()
                    if abs(ma - a.t_mitt) < 0.005 and abs(mz - z.t_mitt) < 0.005:
                        break
                    a.t_mitt, z.t_mitt = ma, mz
                J = z.t_ein
                if not fein:
                    if J > te0 or J > z.t_aus:
                        return -1
                    if J < tL and k < n - 1:
                        return 1
                a.t_ein = a.t_aus
                z.t_aus = J
            return 0

        while True:
            s = marsch()
            if s == 0:
                d = J - tL
                if abs(d) < 0.005:
                    break
                I /= 2
                if not I > 0.0001:
                    break
                H += -I if J > tL else I
                continue
            I /= 2
            if I > 0.0001:
                H += s * I
                continue
            I *= 2
            fein = True
            if not I > 0.0001:
                d = J - tL
                break
        assert abs(d) <= 0.1, d

        def speichern(von, anz, al, zl):
            A = [st[0].gas[V] for st in stuecke[von:von + anz]]
            Z = [st[1].gas[V] for st in stuecke[von:von + anz]]
            self.abgas = A[0].kopie()
            self.abgas.t_aus = A[-1].t_aus
            self.zuluft = Z[-1].kopie()
            self.zuluft.t_aus = Z[0].t_aus
            # Mittel ueber die Dichten: harmonisch in K
            self.abgas.t_mitt = anz / sum(1 / (g.t_mitt + T0) for g in A) - T0
            self.zuluft.t_mitt = anz / sum(1 / (g.t_mitt + T0) for g in Z) - T0
            self.las_abschnitt(al, zl, V, False)
            al.gas[V], zl.gas[V] = self.abgas.kopie(), self.zuluft.kopie()

        vs0.bezug = vs0.L
        P.las_waag.L = P.las_waag.bezug = vs0.L
        speichern(0, n_h, vs0, P.las_waag)
        sch0.bezug = self.Lsch
        P.las_senk.L = P.las_senk.bezug = sch0.L
        speichern(n_h, n_v, sch0, P.las_senk)

    # -- Nebenluft -----------------------------------------------------------
    def nebenluft_zumischen(self, A):
        P, nlv, g = self.P, self.P.nlv, self.abgas
        pL = U.luftdruck()
        m, R, sco2, sh2o = P.mab, self.R_stutzen, P.co2, self.h2o_stutzen
        t, tNL = g.t_ein, nlv['tNL']
        g.co2, g.h2o, g.gaskonstante, g.mab = sco2, sh2o, R, m
        g.w_kap = cp_abgas(P.brennstoff, sco2, t)
        mNL = nlv['mNL']
        mM = mNL + m
        cpL = cp_luft(tNL)
        tM = (m * g.w_kap * (t + T0) + mNL * cpL * (tNL + T0)) / (m * g.w_kap + mNL * cpL) - T0
        x = 611 * math.exp(-1.91275e-4 + 0.07258 * tNL - 2.939e-4 * tNL ** 2 + 9.841e-7 * tNL ** 3
                           - 1.92e-9 * tNL ** 4) * nlv['relFeuchte'] / pL
        h2oM = (m * R * sh2o + mNL * 288 * x) / (m * R + mNL * 288)
        co2M = m * R * (100 - sh2o) * sco2 / ((100 - x) * mNL * 288 + m * R * (100 - sh2o))
        rM = gaskonstante(P.brennstoff, co2M)
        nlv['roM'] = pL / ((tM + T0) * rM)
        nlv['wM'] = mM / (A * nlv['roM'])
        nlv['mM'] = mM
        g.mab, g.t_ein, g.co2, g.h2o = mM, tM, co2M, h2oM

    # -- Ganze Anlage ---------------------------------------------------------
    def anlage(self):
        P = self.P
        nlv = P.nlv
        aktiv = nlv is not None and nlv['Aktiv']
        las = 2 <= P.bauart <= 5
        SE = U.SEUeberdruck if P.ueberdruck else U.SE
        a = self.abgas
        a.brennstoff, a.co2, a.h2o, a.gaskonstante, a.mab = (P.brennstoff, P.co2, self.h2o_stutzen,
                                                            self.R_stutzen, P.mab)

        def wand_iteration(l, rechne):
            t_alt = self.abgas.t_ein
            for _ in range(30):
                rechne()
                if abs(t_alt - self.abgas.t_mitt) < 0.2:
                    break
                l.wdw(self.abgas.t_mitt, l.tu, self.abgas.alpha_i, l.AlphaAussen)
                t_alt = self.abgas.t_mitt

        for i, v in enumerate(P.vs):
            for V in (2, 1, 0):
                self.abgas.t_ein = P.tab if i == 0 else P.vs[i - 1].gas[V].t_aus
                v.tud[V] = float(v.tu) if V > 0 else U.tL
                if P.bauart in (3, 5):
                    continue

                def rechne(v=v, V=V, Ltot=self.Lvs):
                    self.abgas.abschnitt(self.abgas.t_ein, v.A, v.Dh, v.DhA, v.U, v.rauhigkeit(), v.L, Ltot, V,
                                         v.WdW, v.AlphaAussen, v.tud[V])
                if V == 2 and v.wdw_t:
                    wand_iteration(v, rechne)
                rechne()
                v.gas[V] = self.abgas.kopie()

        for j, s in enumerate(P.sch):
            nlv_hier = aktiv and j == nlv['Pos']
            s.bezug = self.Lsch
            for V in (2, 1, 0):
                if j > 0:
                    tein = P.sch[j - 1].gas[V].t_aus
                elif P.vs and P.bauart not in (3, 5):
                    tein = P.vs[-1].gas[V].t_aus
                else:
                    tein = P.tab
                self.abgas.t_ein = tein
                s.tud[V] = float(s.tu) if V > 0 else U.tL
                if P.bauart in (2, 3) and j == 0:
                    self.las_berechnen(V)
                    continue
                if nlv_hier:
                    self.nebenluft_zumischen(s.A)
                    if V == 0:
                        nlv['pDynM'] = 0.5 * nlv['roM'] * nlv['wM'] ** 2

                def rechne(s=s, V=V):
                    self.abgas.abschnitt(self.abgas.t_ein, s.A, s.Dh, s.DhA, s.U, s.rauhigkeit(), s.L, self.Lsch, V,
                                         s.WdW, s.AlphaAussen, s.tud[V])
                if V == 2 and s.wdw_t:
                    wand_iteration(s, rechne)
                rechne()
                s.gas[V] = self.abgas.kopie()
            g1 = s.gas[1]
            k = 1 / (1 / g1.alpha_i + s.WdW + s.Dh / (s.DhA * s.alphaT))
            s.tiAus = g1.t_aus - (g1.t_aus - s.tuoAbschnitt) * k / g1.alpha_i

        # Muendung und Temperaturbedingung (ohne Kopfdaemmung)
        s = P.sch[-1]
        ai1, tob = s.gas[1].alpha_i, s.gas[1].t_aus
        kob = 1 / (1 / ai1 + s.WdW + s.Dh / (s.DhA * self.koAlphaA))
        tiob = tob - (tob - self.tuo) * kob / ai1
        minti, massgebend = tiob, False
        for t in P.sch[:-1]:
            if minti > t.tiAus:
                minti, massgebend = t.tiAus, True
        if FEUCHT:
            tg = 0.0
        else:
            pD = self.abgas.h2o / 100 * U.luftdruck()
            tp = 4077.9 / (23.6448 - math.log(pD)) - 236.67
            tsp = 0.0
            b = P.brennstoff
            if 11 <= b <= 13 and not U.Option2012:
                tsp = 15.0
            tg = tp + tsp
        self.TiobMinusTg = tiob - tg
        self.TirbMinusTg = minti - tg if massgebend else None

        # Druecke
        roL = U.luftdichte0() if aktiv else U.luftdichte()
        PFV = 0.0
        pdyn_davor = self.pd_stutzen
        for v in P.vs:
            g0 = v.gas[0]
            pdyn = 0.5 * g0.ro_ab * g0.w_ab ** 2
            PG = pdyn - pdyn_davor
            PE = (g0.psi_rauh * v.L / v.Dh + self.summe_zeta(v)) * pdyn
            PR = SE * PE + (SE if PG >= 0 else 1) * PG
            PH = (roL - g0.ro_ab) * G * v.H
            v.pDiff = PR - PH
            PFV += v.pDiff
            pdyn_davor = pdyn
        PZ = 0.0
        for j, s in enumerate(P.sch):
            g0 = s.gas[0]
            pdyn = 0.5 * g0.ro_ab * g0.w_ab ** 2
            if aktiv and j == nlv['Pos']:
                pdyn_davor = nlv['pDynM']
            PG = pdyn - pdyn_davor
            PE = (g0.psi_rauh * s.L / s.Dh + self.summe_zeta_sch(j)) * pdyn
            PR = SE * PE + (SE if PG >= 0 else 1) * PG
            PH = (roL - g0.ro_ab) * G * s.H
            s.pDiff = PH - PR
            s.PR, s.PH = PR, PH
            PZ += s.pDiff
            pdyn_davor = pdyn

        las_phpr = 0.0
        if not las:
            PB = U.PBLvb
        else:
            def luftseite(l, davor):
                g0 = l.gas[0]
                pdyn = 0.5 * g0.ro_ab * g0.w_ab ** 2
                PG = pdyn - davor
                PE = (g0.psi_rauh * l.L / l.Dh + self.summe_zeta(l)) * pdyn
                PR = U.SEB * PE + (U.SEB if PG >= 0 else 1) * PG
                PH = (U.luftdichte() - g0.ro_ab) * G * l.H
                return PH + PR, pdyn
            las_phpr, pdyn_senk = luftseite(P.las_senk, 0.0)
            PB = las_phpr + luftseite(P.las_waag, pdyn_senk)[0]
        self.PB = PB
        self.PFV = PFV
        PZe = PFV + P.dp + PB
        if P.ueberdruck:
            PZe = -PZ
            PZ = P.dpu - PFV - PB
        self.PZ, self.PZe = PZ, PZe
        self.PZMinusPZe = PZ - PZe
        self.PZMinusPB = PZ - (las_phpr if las else PB)

    # -- Lauf -----------------------------------------------------------------
    def berechnen(self):
        P = self.P
        self.vorbereiten()
        for i, v in enumerate(P.vs):
            self.vs_abschnitt(i)
            v.wdw(P.tab, v.tu, 0.0, v.AlphaAussen)
        if P.einsatzrohr:
            self.schornstein_vorbereiten()
            self.einsatzrohr_schichten()
        self.schornstein_vorbereiten()
        for j, s in enumerate(P.sch):
            self.sch_abschnitt(j)
            s.wdw(P.tab, s.tu, 0.0, s.AlphaAussen)
        if P.bauart == 3:
            self.las_vorbereiten()
        self.R_stutzen = gaskonstante(P.brennstoff, P.co2)
        self.h2o_stutzen = 100 / (BRENNSTOFF[P.brennstoff][8] / P.co2 + 1) + 1.1
        ro = U.luftdruck() / ((P.tab + T0) * self.R_stutzen)
        w = P.mab / (math.pi * P.stutzen ** 2 / 4 * ro)
        self.pd_stutzen = 0.5 * ro * w * w
        if P.nlv is not None and P.nlv['Vorhanden'] and not P.ueberdruck:
            self.nebenluftvorrichtung()
        else:
            self.anlage()

    def las_vorbereiten(self):
        P = self.P
        s0, v0 = P.sch[0], P.vs[0]
        for schacht, rohr in ((P.las_senk, s0), (P.las_waag, v0)):
            schacht.form_innen = rohr.form
            schacht.a_innen = rohr.a + 2 * rohr.mantel
            schacht.b_innen = rohr.b + 2 * rohr.mantel
            schacht.rauh_innen = rohr.rauh
            schacht.L, schacht.H = rohr.L, rohr.H
            schacht.querschnitt()
            schacht.querschnitt_aussen()
            rohr.DhA = schacht.DhInnen
            schacht.DhI = schacht.Dh
            schacht.A -= schacht.AInnen
            schacht.Dh = 4 * schacht.A / (schacht.UInnen + schacht.U)
            schacht.AlphaAussen = rohr.AlphaAussen
        P.las_senk.zetas = list(s0.zetas) + [ZETA_LUFTEINTRITT]
        P.las_waag.zetas = list(v0.zetas)
        Ah, Av = P.las_waag.A, P.las_senk.A
        if Ah >= Av:
            C = max(1.0, Ah / Av)
            P.las_waag.zetaUeb = 0.4 + 0.8 * C * C
        else:
            P.las_waag.zetaUeb = zeta_quer(0, Av, Ah) + 1.2
        for schacht in (P.las_senk, P.las_waag):
            schacht.wdw(0, 0, 0, 0)

    def nebenluftvorrichtung(self):
        P, nlv = self.P, self.P.nlv
        nlv['Aktiv'] = False
        nlv['mNL'] = 0.0
        self.anlage()
        s = P.sch[nlv['Pos']]
        gruppe = 5
        for k, grenze in enumerate((0.016, 0.022, 0.03, 0.04, 0.05)):
            if f32(grenze) >= s.A:
                gruppe = k
                break
        if s.WdW <= 0.17 and gruppe > 0:
            gruppe -= 1
        nlv['Gruppe'] = gruppe
        self.nlv_gruppe = gruppe
        if not (self.PZMinusPZe > 0 and self.PZMinusPB > 0):
            return
        vor = self.PFV + sum(-t.pDiff for t in P.sch[:nlv['Pos']])
        a0 = max(P.dp + vor, nlv['a0min'])
        a, b = ((400, 120000), (200, 30000), (140, 11400), (97, 5000), (74, 2800), (48, 1260))[gruppe]
        m0 = -a / (2 * b) + math.sqrt(a * a / (4 * b * b) + a0 / b)
        assert m0 >= 0.0001
        nlv['Aktiv'] = True
        nlv['mNL'] = m0 / 2
        schritt = m0 / 2
        m = P.mab
        while True:
            self.anlage()
            bs = nlv['mNL'] / nlv['mM']
            zeta = 1.2 if bs > 1 else -0.92 * (1 - bs) ** 2 + 1.2 * bs * bs + bs * (1 - bs)
            pw = a0 + a * nlv['mNL'] + b * nlv['mNL'] ** 2 + U.SE * (1 + zeta) * nlv['roM'] * nlv['wM'] ** 2 / 2
            self.PZ -= sum(t.pDiff for t in P.sch[:nlv['Pos']])
            pb = self.PB * (nlv['mNL'] / (0.9 * m) + 1) ** 1.5
            self.PZe = pb + pw
            self.PZMinusPZe = self.PZ - self.PZe
            self.PZMinusPB = self.PZ - pb
            if abs(self.PZMinusPZe) < 0.005 and self.PZMinusPB >= 0:
                return
            schritt /= 2
            if self.PZMinusPZe > 0 and self.PZMinusPB >= 0:
                nlv['mNL'] += schritt
            else:
                nlv['mNL'] -= schritt
            if schritt < 1e-6:
                break
        assert self.PZMinusPZe > 0 and self.PZMinusPB >= 0


def rand(x):
    return 0.0 if -0.005 <= x < 0 else x


# ---------------------------------------------------------------------------
# Die Beispiele, wie beispiele_schreiben sie eingibt

def stahlrohr(d, laenge, hoehe, boegen):
    return Leitung('vs', bauart=1, form=0, a=d, L=laenge, H=hoehe, mantel=0.002, rauh=0,
                   warm=laenge, zetas=[0.4] * boegen)


def luftbedarf(mab_gs):
    """m³/h aus dem Abgasmassenstrom (g/s), Luftverhaeltnis 0,9, Luft bei 15 °C."""
    return 3.6 / (U.luftdruck() / (288 * (15 + T0))) * mab_gs * 0.9


def kaminofen_edelstahl():
    P = Projekt()
    P.brennstoff, P.mab, P.tab, P.dp, P.co2, P.stutzen = 11, 0.0068, 280, 12, 9.5, 0.15
    P.vs = [stahlrohr(0.15, 1.2, 0.6, 1)]
    P.lage = 2
    P.sch = [Leitung('sch', bauart=21, form=0, a=0.15, L=7.5, H=7.5, WdW=0.5, mantel=0.034, rauh=0, frei=7.5)]
    return P


def gasgeraet_las():
    P = Projekt()
    P.brennstoff, P.mab, P.tab, P.dp, P.co2, P.stutzen = 2, 0.0109, 65, 0, 9.0, 0.08
    P.dpu, P.ueberdruck = 120, True
    P.luftbedarf = luftbedarf(10.9)
    v = stahlrohr(0.08, 1.0, 0.3, 1)
    v.bauart, v.rauh = 4, 2
    P.vs = [v]
    P.bauart = 3
    P.sch = [Leitung('sch', bauart=4, form=0, a=0.08, L=12.0, H=12.0, WdW=0.01, mantel=0.002, rauh=2,
                     warm=11.0, frei=1.0)]
    P.las_senk = Leitung('las', bauart=15, form=1, a=0.2, mantel=0.05, rauh=7)
    P.las_waag = Leitung('las', bauart=3, form=0, a=0.125, mantel=0.001, rauh=3)
    return P


def einsatzrohr_nlv():
    P = Projekt()
    P.brennstoff, P.mab, P.tab, P.dp, P.co2, P.stutzen = 6, 0.0115, 160, 8, 12.5, 0.13
    P.vs = [stahlrohr(0.13, 1.5, 0.8, 2)]
    P.sch = [Leitung('sch', bauart=14, form=1, a=0.2, L=8.0, H=8.0, WdW=0.22, mantel=0.24, rauh=8),
             Leitung('sch', bauart=14, form=1, a=0.2, L=1.5, H=1.5, WdW=0.22, mantel=0.24, rauh=8, frei=1.5)]
    P.bauart = 1
    P.einsatzrohr = dict(form=0, a=0.13, rauh=0, stoff=20, bez='Edelstahl', dicke=0.6)
    P.nlv = dict(Vorhanden=True, Aktiv=False, Pos=0, tNL=15.0, relFeuchte=60.0, a0min=10.0, mNL=0.0)
    return P


def rauchsauger():
    """Der Rauchsauger aendert die Nachweiswerte nicht; gerechnet wird die Anlage."""
    P = Projekt()
    P.brennstoff, P.mab, P.tab, P.dp, P.co2, P.stutzen = 11, 0.0085, 230, 12, 8.5, 0.18
    P.vs = [stahlrohr(0.18, 1.8, 0.4, 2)]
    P.sch = [Leitung('sch', bauart=10, form=0, a=0.18, L=3.2, H=3.2, WdW=0.45, mantel=0.09, rauh=4,
                     warm=2.4, frei=0.8)]
    return P


def ausgeben(name, r):
    print(name)
    print('  PZ-PZe  = %.4f Pa' % rand(r.PZMinusPZe))
    print('  PZ-PB   = %.4f Pa' % rand(r.PZMinusPB))
    print('  Tiob-Tg = %.4f K' % rand(r.TiobMinusTg))
    if r.TirbMinusTg is not None:
        print('  Tirb-Tg = %.4f K' % rand(r.TirbMinusTg))


def main():
    global FEUCHT
    FEUCHT = False
    r = Rechnung(kaminofen_edelstahl())
    r.berechnen()
    ausgeben('kaminofen_edelstahl', r)

    FEUCHT = True
    r = Rechnung(gasgeraet_las())
    r.berechnen()
    ausgeben('gasgeraet_las', r)

    FEUCHT = False
    r = Rechnung(rauchsauger())
    r.berechnen()
    ausgeben('rauchsauger', r)

    r = Rechnung(einsatzrohr_nlv())
    r.berechnen()
    ausgeben('einsatzrohr_nlv', r)
    print('  mNL     = %.8f kg/s, Gruppe %d' % (r.P.nlv['mNL'], r.nlv_gruppe))


if __name__ == '__main__':
    main()
