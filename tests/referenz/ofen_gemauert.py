#!/usr/bin/env python3
"""Unabhaengige Vergleichsrechnung der gesetzten Feuerstaetten: Grundofen
nach TR OL (Projektart 1), Backofen (4), Herd (5) und Warmluftofen (0), mit
ihren Heizgaszuegen und dem Schornstein nach DIN EN 13384-1.

Geschrieben allein aus den Rechenregeln (TR OL, DIN EN 15544, DIN EN 13384-1)
und den Regeln des Programms fuer Datei, Kataloge und Eingaben, ohne Blick in
die C++-Quellen. Abgedeckt:

  - Tabellen der Zugberechnung: Formstueck- und Reibungstabellen (nur die
    Zeilen alle 100 cm²; dazwischen linear), TR-OL-Felder und -Geraden,
    Bypass-Tabelle, Abkuehlung des zweiten Heizgasrohrs;
  - spezifische Waermekapazitaet des Abgases aus der Verbrennungsrechnung;
  - Waermedurchgang geschichteter Zugwaende (Zylinderschalen,
    temperaturabhaengige Waermeleitfaehigkeit, Speicherkorrektur,
    iterierter aeusserer Waermeuebergang);
  - Zugrechnung mit Waermeuebergang (Verfahren 0 und 1), Diagrammverfahren
    (Verfahren 3) und die Tabellen-Druckverluste des vereinfachten
    Verfahrens;
  - Feuerraum nach TR OL, Herd, Backofen, Warmluftofen mit Heizgasrohren.

Aufruf:  python3 ofen_gemauert.py datei.zef [...]
Nur Standardbibliothek; Entwicklungswerkzeug fuer die Zahlen der C++-Tests.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import en13384_unabhaengig as en  # noqa: E402

zahl, flag = en.zahl, en.flag
T0 = 273.15


def interpoliere(x, x1, y1, x2, y2):
    """Gerade durch zwei Punkte, auch ausserhalb (Extrapolation)."""
    if x2 == x1:
        return y1
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1)


# ------------------------------------------------------------------ Tabellen
# Druckverluste (Pa) je Formstueck bzw. je Meter ueber Zugquerschnitt (cm²)
# und Abgasmassenstrom (g/s). Die Tabellen haben eine Zeile alle 20 cm²; hier
# stehen nur die Zeilen alle 100 cm², dazwischen wird linear gefuellt.
MASSEN = [40, 35, 30, 25, 20, 15, 10, 0]
QUER = [100, 200, 300, 400, 500, 600, 700, 800, 900]
KNICK90 = [[28.52, 21.44, 14.67, 9.2, 4.95, 2.9, 1.05], [18.46, 13.56, 9.12, 5.4, 3.1, 1.71, 0.62],
           [11.25, 8.05, 4.9, 2.9, 1.8, 0.92, 0.29], [6.4, 4.3, 2.8, 1.68, 1, 0.47, 0.08],
           [3.4, 2.3, 1.5, 1.02, 0.53, 0.22, 0.02], [1.85, 1.25, 0.78, 0.4, 0.23, 0.05, 0.002],
           [0.85, 0.45, 0.2, 0.09, 0.01, 0, 0], [0.15, 0.03, 0.01, 0, 0, 0, 0], [0] * 7]
UMLENK90 = [[17, 14, 9.35, 5.65, 3.05, 1.8, 0.65], [12, 8.6, 5.55, 3.35, 1.9, 1.05, 0.35],
            [7.1, 4.95, 3.05, 1.85, 1.1, 0.55, 0.15], [4, 2.6, 1.7, 1.05, 0.6, 0.3, 0.05],
            [2.15, 1.45, 0.9, 0.55, 0.32, 0.15, 0.016], [1.15, 0.75, 0.45, 0.25, 0.1, 0.01, 0.001],
            [0.5, 0.25, 0.1, 0.05, 0, 0, 0], [0.1, 0.02, 0, 0, 0, 0, 0], [0] * 7]
WENDE180 = [[32, 26, 21, 15, 7.9, 4.63, 1.7], [24.1, 19, 13.8, 8.6, 4.9, 2.75, 0.95],
            [16.7, 12.43, 7.85, 4.75, 2.83, 1.35, 0.4], [10.3, 6.8, 4.45, 2.65, 1.6, 0.75, 0.1],
            [5.5, 3.7, 2.5, 1.45, 0.82, 0.35, 0], [2.9, 1.95, 1.3, 0.6, 0.28, 0.05, 0],
            [1.35, 0.7, 0.35, 0.12, 0.03, 0, 0], [0.4, 0, 0, 0, 0, 0, 0], [0] * 7]
TSTUECK = [[16.1, 12.2, 8.9, 5.45, 2.92, 1.73, 0.6], [10.7, 8.1, 5.3, 3.2, 1.83, 1, 0.37],
           [6.8, 4.75, 2.9, 1.77, 1.05, 0.5, 0.17], [3.8, 2.5, 1.65, 0.97, 0.58, 0.28, 0.03],
           [2.03, 1.35, 0.87, 0.53, 0.32, 0.13, 0.001], [1.08, 0.72, 0.45, 0.22, 0.1, 0.02, 0],
           [0.5, 0.27, 0.13, 0.04, 0.01, 0, 0], [0.1, 0.01, 0, 0, 0, 0, 0], [0] * 7]
REIBUNG = [[21.25, 16.483, 15.5, 12.3, 8.65, 5.1, 1.5], [13.375, 10.567, 9.5, 7.35, 5.25, 3.05, 0.86],
           [5.5, 4.65, 3.8, 2.9, 2.05, 1.15, 0.25], [2.75, 2.3, 1.85, 1.4, 0.95, 0.52, 0.08],
           [2.07, 1.73, 1.4, 1.05, 0.72, 0.38, 0.05], [1.52, 1.25, 1.03, 0.78, 0.52, 0.28, 0.02],
           [1.03, 0.85, 0.7, 0.52, 0.35, 0.19, 0.01], [0.62, 0.52, 0.4, 0.31, 0.2, 0.1, 0.005],
           [0.29, 0.25, 0.2, 0.17, 0.12, 0.05, 0.002]]


def tabelle_druckverlust(tab, mg, A):
    """Bilinear: Massenstrom hoechstens 40 g/s (die 0-Spalte gibt unter
    10 g/s einen linearen Auslauf), Querschnitt 100 .. 900 cm²."""
    if A < 0 or mg <= 0:
        return 0.0
    mg = min(mg, 40.0)
    A = min(max(A, 100.0), 900.0)
    zeilen = [row + [0.0] for row in tab]
    j = next(k for k in range(1, len(MASSEN)) if MASSEN[k] < mg) if mg > 0 else len(MASSEN) - 1
    i = next(k for k in range(1, len(QUER)) if QUER[k] >= A)
    a = [interpoliere(A, QUER[i - 1], zeilen[i - 1][c], QUER[i], zeilen[i][c]) for c in (j - 1, j)]
    return max(0.0, interpoliere(mg, MASSEN[j - 1], a[0], MASSEN[j], a[1]))


# TR OL: Vierpunktfelder ueber Massenstrom (5, 25 g/s) und Eintrittstemperatur
TROL_FELD = {
    ('A', 0): (350, 800, 0.5, 4.85, 1.55, 11.45), ('B', 0): (350, 800, 0.65, 5.4, 2.4, 12.9),
    ('C', 0): (350, 800, 1.9, 4.62, 1.95, 5.4), ('D', 0): (350, 800, 0.55, 6.1, 1.1, 9.1),
    ('A', 1): (325, 700, 0.55, 5.1, 1.5, 11.3), ('B', 1): (325, 700, 0.8, 5.7, 2.3, 12.75),
    ('C', 1): (325, 700, 1.9, 4.65, 1.95, 5.4), ('D', 1): (325, 700, 0.58, 6.2, 1.1, 9.1),
}
TROL_GERADE = {0: (350, 24.5, 800, 33.9), 1: (325, 24.85, 700, 33.65)}
BYPASS_A = [18, 19, 20, 21, 23, 26, 28, 28, 29, 30, 31, 33, 35, 36, 38, 38, 39, 40, 42, 43, 44]
BYPASS_B = [21, 23, 25, 26, 27, 29, 31, 33, 34, 35, 37, 38, 40, 42, 44, 45, 46, 47, 48, 49, 51]


def trol_wert(feld, version, mg, t):
    t1, t2, a, b, c, d = TROL_FELD[(feld, 0 if version == 0 else 1)]
    y1 = interpoliere(mg, 5, a, 25, b)
    y2 = interpoliere(mg, 5, c, 25, d)
    return max(0.0, interpoliere(t, t1, y1, t2, y2))


def trol_gerade(version, t):
    t1, y1, t2, y2 = TROL_GERADE[0 if version == 0 else 1]
    return max(0.0, interpoliere(t, t1, y1, t2, y2))


def trol_bypass(spalte, mg):
    tab = BYPASS_A if spalte == 'A' else BYPASS_B
    if 5 <= mg <= 25:
        return float(tab[int(math.ceil(mg - 1e-12)) - 5])
    return interpoliere(mg, 5, tab[0], 25, tab[-1])


def heizgasrohr_abkuehlung(dh, mg):
    """Temperaturabfall des zweiten Heizgasrohrs (K) ueber D_h und g/s."""
    zeilen = [(10, 9.8, 8.7), (15, 8.4, 7.6), (20, 7.4, 6.8), (25, 6.5, 6.25), (30, 5.9, 5.8),
              (35, 5.4, 5.5), (40, 4.9, 5.23)]
    dh = min(max(dh, 0.14), 0.25)
    mg = min(max(mg, 10.0), 40.0)
    i = next(k for k in range(1, len(zeilen)) if zeilen[k][0] >= mg)
    a = [interpoliere(dh, 0.14, z[1], 0.25, z[2]) for z in (zeilen[i - 1], zeilen[i])]
    return max(0.0, interpoliere(mg, zeilen[i - 1][0], a[0], zeilen[i][0], a[1]))


# ----------------------------------------------------- Waermekapazitaet
ZUSAMMENSETZUNG = {6: (86, 13, 0, 0, 0, 0), 11: (41.5, 5, 37.5, 0.5, 0, 15), 12: (41.5, 5, 37.5, 0.5, 0, 15),
                   13: (41.5, 5, 37.5, 0.5, 0, 15), 14: (54.5, 4.2, 20.1, 0.8, 0.4, 15),
                   15: (85, 3, 2, 1, 1, 3), 16: (54.5, 4.2, 20.1, 0.8, 0.4, 15)}


def cp_verbrennung(bst, T, lam):
    """c_p des Abgases (J/(kg K)) aus der vollstaendigen Verbrennungsrechnung;
    0 fuer einen Brennstoff ohne Elementaranalyse."""
    if bst not in ZUSAMMENSETZUNG:
        return 0.0
    c, h, o, n, s, w = (x / 100 for x in ZUSAMMENSETZUNG[bst])
    L = (c / 12 + h / 4 - o / 32 + s / 8) / 0.21
    v_co2 = 22.4 * c / 12
    v_so2 = 22.4 * s / 32
    v_n2 = 22.4 * (n / 28 + 0.79 * lam * L)
    v_o2 = 4.704 * L * (lam - 1)
    v_h2o = 22.4 * (h / 2 + w / 18) + 22.4 * L * lam * 1.6 * 0.0075
    v_co = 0.052 / lam ** 4 if bst in (11, 12, 13) else 0.01 / lam ** 2
    v_co2 -= v_co
    V = v_h2o + 22.4 * (c / 12 + s / 32 + n / 28 + 0.79 * lam * L + 0.21 * L * (lam - 1))
    v_tr = v_co2 + v_so2 + v_n2 + v_o2 + v_co
    rho_n = (0.804 * v_h2o + 1.977 * v_co2 + 2.926 * v_so2 + 1.257 * v_n2 + 1.429 * v_o2 + 1.25 * v_co) / (
        v_tr + v_h2o)
    summe = ((1.634741 + 0.00095087 * T - 4.4686e-7 * T * T + 8.5249e-11 * T ** 3) * v_co2
             + (1.48634 + 0.00014646 * T + 1.1745e-7 * T * T - 3.79986e-11 * T ** 3) * v_h2o
             + 0.632 * v_so2
             + (1.2993 + 0.0000399 * T + 8.811e-8 * T * T - 3.032969e-11 * T ** 3) * v_n2
             + (1.300737 + 0.000219 * T + 4.186e-8 * T * T - 5.981e-13 * T ** 3) * v_o2
             + (1.296529 + 0.0000665 * T + 8.0717e-8 * T * T - 3.166e-11 * T ** 3) * v_co) / V
    return summe * 1000 / rho_n


# ------------------------------------------------------------- Gaswerte
def gaswerte(p, bst, R, T, w_fn, dh, lam_luft, co2):
    """Dichte, Zaehigkeit, Waermeleitung, c_p, Pr, Re, Nu, alpha_i bei T."""
    rho = p.luftdruck() / ((T + T0) * R)
    w = w_fn(rho)
    eta = 1.5e-5 + 4.7e-8 * T - 2e-11 * T * T
    lam = 0.0223 + 6.5e-5 * T
    cp = cp_verbrennung(bst, T, lam_luft)
    if cp == 0:
        cp = en.cp_abgas(bst, co2, T)
    pr = cp * eta / lam
    re = max(2300.0, w * dh * rho / eta)
    nu = 1.5 * 0.024 * re ** 0.786 * pr ** 0.45
    alpha_i = lam * nu / dh + (10 / T) * (0.1 * ((T + T0) / 100) ** 4 - 0.2 * ((T + T0) / 200) ** 4)
    return dict(rho=rho, w=w, eta=eta, lam=lam, cp=cp, pr=pr, re=re, nu=nu, alpha_i=alpha_i)


# ------------------------------------------------ vereinfachtes Verfahren
def zugquerschnitt(nhf):
    if int(zahl(nhf.get('KonstanterZugQuer'))):
        return zahl(nhf.get('Aztat'))
    return (zahl(nhf.get('Azanfang')) + zahl(nhf.get('Azende'))) / 2


def zug_widerstand(nhf, mg, A, L):
    """Tabellen-Druckverluste der Zuege (ohne Einzelwiderstaende)."""
    r = {}
    for name, tab, schluessel in (('knick90', KNICK90, 'Anzahl90Knick'), ('umlenk90', UMLENK90, 'Anzahl90Umlenkung'),
                                  ('wende180', WENDE180, 'Anzahl180Wende'), ('tstueck', TSTUECK, 'AnzahlTStueck')):
        n = zahl(nhf.get(schluessel))
        r[name] = n * tabelle_druckverlust(tab, mg, A) if n and A else 0.0
    r['reibung'] = L * tabelle_druckverlust(REIBUNG, mg, A) if L and A else 0.0
    r['summe'] = sum(r.values())
    return r


# Abkuehlung der Zuege (vereinfachtes Verfahren): Eintrag / Massenstrom in g/s
# = Temperaturabfall je Meter; Spalten 100 .. 900 cm², Zeilen 2 .. 13 m (die
# Tabelle hat eine Zeile alle 0,5 m; hier nur die ganzen Meter, dazwischen
# linear; ab 13 m wie 13 m)
KUEHL_L = [2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14]
KUEHL = {
    0: [[982, 990, 998, 1003, 1020, 1038, 1065, 1105, 1158], [972, 979, 986, 995, 1009, 1028, 1054, 1092, 1147],
        [947, 953, 961, 971, 982, 1000, 1028, 1065, 1118], [918, 925, 932, 940, 953, 970, 995, 1032, 1082],
        [896, 902, 910, 918, 930, 946, 972, 1006, 1056], [880, 886, 892, 900, 912, 930, 954, 988, 1036],
        [865, 872, 878, 886, 898, 914, 938, 974, 1020], [856, 862, 868, 876, 888, 904, 928, 962, 1008],
        [848, 854, 861, 870, 880, 896, 920, 954, 1000], [844, 850, 856, 864, 876, 892, 914, 948, 995],
        [840, 846, 852, 860, 872, 888, 911, 944, 990], [839, 844, 850, 859, 870, 886, 910, 943, 989]],
    1: [[940, 948, 954, 964, 977, 996, 1023, 1062, 1116], [930, 936, 944, 954, 968, 984, 1011, 1050, 1103],
        [907, 912, 921, 930, 943, 960, 986, 1024, 1077], [878, 884, 892, 901, 913, 930, 956, 992, 1042],
        [856, 864, 870, 878, 890, 907, 932, 967, 1016], [841, 848, 854, 863, 875, 892, 916, 950, 999],
        [828, 834, 840, 849, 860, 876, 900, 935, 982], [818, 824, 831, 840, 850, 867, 890, 924, 972],
        [811, 817, 824, 832, 843, 860, 883, 916, 963], [807, 813, 820, 828, 839, 854, 878, 911, 958],
        [804, 809, 816, 824, 835, 851, 874, 908, 954], [802, 808, 814, 822, 834, 850, 872, 906, 952]],
    2: [[903, 909, 917, 927, 940, 958, 985, 1024, 1077], [893, 900, 907, 916, 929, 948, 974, 1012, 1066],
        [870, 876, 884, 893, 906, 924, 950, 988, 1039], [843, 850, 857, 866, 878, 895, 921, 957, 1008],
        [822, 829, 836, 844, 856, 873, 898, 934, 983], [807, 813, 820, 829, 840, 856, 882, 916, 964],
        [794, 800, 807, 815, 826, 843, 867, 902, 950], [785, 791, 798, 806, 818, 834, 857, 892, 938],
        [779, 785, 791, 800, 811, 827, 850, 884, 930], [774, 781, 787, 795, 806, 822, 845, 880, 926],
        [771, 777, 783, 791, 802, 818, 842, 875, 922], [770, 776, 782, 791, 802, 817, 841, 874, 921]],
}


def tabelle_15544_zug(L, A, variante):
    tab = KUEHL.get(variante, KUEHL[2])
    tab = tab + [tab[-1]]          # 14 m wie 13 m
    L = min(max(L, 2.0), 14.0)
    A = min(max(A, 100.0), 900.0)
    j = next(k for k in range(1, len(QUER)) if QUER[k] >= A)
    i = next(k for k in range(1, len(KUEHL_L)) if KUEHL_L[k] >= L)
    a = [interpoliere(A, QUER[j - 1], tab[z][j - 1], QUER[j], tab[z][j]) for z in (i - 1, i)]
    return max(0.0, interpoliere(L, KUEHL_L[i - 1], a[0], KUEHL_L[i], a[1]))


FAKTOR = [(1.00, 0.97, 0.95), (0.97, 0.95, 0.93), (0.95, 0.93, 0.90), (0.93, 0.91, 0.87), (0.90, 0.87, 0.85),
          (1.04, 1.00, 0.96), (1.09, 1.05, 1.01), (1.15, 1.10, 1.05)]


def vereinfachtes_verfahren(p, nhf, bst, co2, m, t):
    """Verfahren 2: spezifischer Querschnitt K nach Bauart, Grenzen der
    Zuglaenge (TR OL 2006: 2,9 / 7,3; 04/2010: 2,4 / 6,8), Abkuehlung aus
    der Tabelle, Tabellen-Druckverluste."""
    mg = m * 1000
    L = zahl(nhf.get('GesamtLaenge'))
    Aq = zugquerschnitt(nhf)
    bauart = int(zahl(nhf.get('Bauart')))
    r = dict(tEin=t)
    if t < 220:
        r['meldung'] = 'Eintritt'
        return r
    if bauart == 0:
        K = 230.890038244486 - 0.383376512492029 * t + 3.204761123994e-4 * t * t - 1.051967097e-7 * t ** 3
    elif bauart == 2:
        K = 165.471194075203 - 0.274753167285886 * t + 2.296745472194e-4 * t * t - 7.53909753e-8 * t ** 3
    else:
        K = 192.408365203739 - 0.319480427076681 * t + 2.670634269994e-4 * t * t - 8.76639248e-8 * t ** 3
    K *= FAKTOR[int(zahl(nhf.get('AbstandZurVerkleidung')))][int(zahl(nhf.get('AnteilWabOberflaeche')))]
    cmin, cmax = (2.9, 7.3) if trol_version(p) == 0 else (2.4, 6.8)
    r.update(faktor=K, lzMin=math.sqrt(t * mg) * cmin / K, lzMax=math.sqrt(t * mg) * cmax / K,
             azMin=0.95 * L * K, azMax=1.05 * L * K, azAnfangMax=1.3 * L * K, azEndeMin=0.8 * L * K,
             bypass=max(10.0, 0.07 * Aq))
    te = max(20.0, t - tabelle_15544_zug(L, Aq, bauart) / mg * L)
    tm = (te + t) / 2
    rho = p.luftdruck() / ((tm + T0) * p.gaskonstante(bst, co2))
    w = m / (Aq / 10000 * rho) if Aq > 0 else 0.0
    wid = zug_widerstand(nhf, mg, Aq, L)
    zetas = [zahl(nhf.get('Zeta%d' % i, '').split('#')[-1]) for i in range(int(zahl(nhf.get('ZetaAnzahl'))))]
    wid['einzel'] = p.norm('SEZug', 1.5) * sum(zetas) * rho / 2 * w * w
    wid['summe'] += wid['einzel']
    r.update(te=te, tAus=te, tm=tm, rho=rho, w=w, widerstand=wid, dpZuege=wid['summe'])
    seite = math.sqrt(Aq if int(zahl(nhf.get('KonstanterZugQuer'))) else zahl(nhf.get('Azende'))) / 100
    r['stutzen'] = (1, seite, seite)
    return r


# ------------------------------------------------- Grundofen nach TR OL
def trol_version(p):
    t = p.blk('Projekt').get('TROLVersion')
    return 1 if t is None else int(zahl(t))


def feuerraum_trol(p, g):
    """Gemauerter Feuerraum nach TR OL: Leistung, Brennstoffmenge,
    Abgasmassenstrom, Verbrennungsluft (nur die Werte, die der Schornstein
    braucht, und die Masse des Feuerraums)."""
    r = {}
    bauart = int(zahl(g.get('Bauart')))
    n, c = {0: (5, 0.9), 1: (8, 0.75)}.get(bauart, (12, 0.5))
    c = c - c * zahl(g.get('Luftspalt')) * 0.015
    qn = zahl(g.get('QN'))
    ao = zahl(g.get('AktiveOberflaeche'))
    if not flag(g.get('QN')):
        qn = ao * c
    if not flag(g.get('AktiveOberflaeche')):
        ao = qn / c
    braunkohle = int(zahl(g.get('Brennstoff'))) == 1
    lam0, zeit, hu, luft = (2.0, 1.5, 5.6, 6.2) if braunkohle else (2.8, 1.4, 4.0, 4.5)
    eta = zahl(g.get('Wirkungsgrad')) or 76.0
    abbrand = zahl(g.get('Abbrandzeit')) if flag(g.get('Abbrandzeit')) else zeit
    lam = zahl(g.get('Lambda')) if flag(g.get('Lambda')) else lam0
    menge = n * qn / (eta / 100 * hu)
    aufteilung = zahl(g.get('Aufteilung'))
    if trol_version(p) != 0 and aufteilung > 0:
        B = menge / ((aufteilung + 1) * 1.4)
    else:
        B = menge / abbrand if abbrand > 0 else 0.0
    r.update(QN=qn, AktiveOberflaeche=ao, BrennstoffMenge=menge, B=B, Lambda=lam, Wirkungsgrad=eta,
             Mab=(p.luftdichte() * luft * lam + 1) * B / 3.6, VLB=B * luft * lam, Tab=650.0,
             bst=16 if braunkohle else 11)
    r['VLOQuer'] = 100 * (100 * r['VLB']) / 5400
    # Feuerraumdruckverlust ohne gewaehlte Tuer: DpTuer + 2 (+5 mit Prallplatte)
    if g.get('TuerHersteller', ''):
        raise NotImplementedError('Feuerraumtuer aus der Liste')
    r['dpFeuerraum'] = zahl(g.get('DpTuer')) + (5 if int(zahl(g.get('Prallplatte'))) else 2)
    return r


def diagrammverfahren(p, nhf, mg, t):
    """Verfahren 3: Zuglaenge, Druckverlust, Querschnitt und Bypass aus den
    TR-OL-Tabellen; Abgastemperatur hinter den Zuegen fest 180 degC."""
    v = trol_version(p)
    r = dict(lzMax=0.0, dpZuege=0.0, qpm=0.0, bypass=0.0)
    system = int(zahl(nhf.get('Zugsystem')))
    if mg > 0 and system in (0, 1):
        r['lzMax'] = trol_wert('A' if system == 0 else 'B', v, mg, t)
        if int(zahl(nhf.get('DaemmungLuftheizkammer'))):
            r['lzMax'] *= 1.2
        r['dpZuege'] = trol_wert('C' if system == 0 else 'D', v, mg, t)
        r['qpm'] = trol_gerade(v, t)
        r['bypass'] = trol_bypass('A' if system == 0 else 'B', mg)
    r['bypass'] = max(r['bypass'], 10.0)
    r['azMin'] = 0.9 * r['qpm'] * mg
    r['azMax'] = 1.1 * r['qpm'] * mg
    r['te'] = 180.0
    seite = (math.sqrt(r['azMin']) + math.sqrt(r['azMax'])) * 0.5 / 100
    r['stutzen'] = (1, seite, seite)
    return r


def grundofen_trol(p):
    g = p.blk('Grundofen')
    if int(zahl(g.get('AuswahlFeuerraum'))) != 0:
        raise NotImplementedError('Feuerraum eines Herstellers')
    r = feuerraum_trol(p, g)
    nhf = p.blk('Nachheizflaeche')
    art = int(zahl(nhf.get('ArtDerBerechnung')))
    if art == 3:
        z = diagrammverfahren(p, nhf, r['Mab'], r['Tab'])
    elif art in (0, 1):
        zeitko = max(1.0, zahl(g.get('Zeitko')))
        z = zuege_waerme(p, nhf, r['bst'], 8.0, r['Mab'] / 1000, r['Tab'], zeitko, r['Lambda'], 0.0, 0.0)
    else:
        z = vereinfachtes_verfahren(p, nhf, r['bst'], 8.0, r['Mab'] / 1000, r['Tab'])
    r['zuege'] = z
    r['TabAus'] = z['te']
    r['DpGesamt'] = r['dpFeuerraum'] + z['dpZuege']
    fst = dict(p.fst)
    fst.update(Brennstoff=str(r['bst']), Mab=repr(r['Mab'] / 1000), Tab=repr(z['te']), Dp=repr(r['DpGesamt']),
               CO2='8', StutzenForm=str(z['stutzen'][0]), StutzenAbm1=repr(z['stutzen'][1]),
               StutzenAbm2=repr(z['stutzen'][2]), Luftbedarf1=repr(r['VLB']), Luftbedarf2=repr(r['VLB']))
    return r, fst


# ----------------------------------------------------------------- Herd
def herd(p):
    h = p.blk('Herd')
    r = {}
    z = lambda k: zahl(h.get(k))  # noqa: E731
    bauweise = 0.6 if int(z('Bauweise')) != 0 else 0.8
    if flag(h.get('NennLeistung')):
        qn = z('NennLeistung')
    else:
        qn = (z('FlaechePlatteDirekt') * (7.8 if int(z('MaterialPlatteDirekt')) == 1 else 8)
              + z('FlaechePlatteIndirekt') * (5 if int(z('MaterialPlatteIndirekt')) == 1 else 6.5)
              + 0.8 * z('FlaecheFRSeite') + 0.5 * z('FlaecheZuegeSeite') + 3.6 * z('FlaecheFronten')
              + 3.6 * z('FlaecheBackfach') + z('FlaecheSonst') * bauweise
              + (0.08 * z('InhaltKessel') if int(z('KesselHerd'))
                 else 0.06 * z('InhaltWasserschiff') + 1.2 * z('WasserLeistung')))
    r['NennLeistung'] = qn
    r['RaumHeizLeistung'] = (4 * z('FlaechePlatteDirekt') + 2.5 * z('FlaechePlatteIndirekt')
                             + 0.8 * z('FlaecheFRSeite') + 0.5 * z('FlaecheZuegeSeite')
                             + 2.5 * z('FlaecheFronten') + 2.5 * z('FlaecheBackfach') + z('FlaecheSonst') * bauweise)
    bst = int(z('Brennstoff'))
    braunkohle = bst == 16
    eta = z('eta') if z('eta') > 0 else 0.75
    alpha = z('alpha') if flag(h.get('alpha')) else 0.8
    lam = z('lambda') if flag(h.get('lambda')) else (2.0 if braunkohle else 2.8)
    hu, luft = (5.6, 6.2) if braunkohle else (4.0, 4.5)
    B = qn / (alpha * eta * hu)
    mab = B * (lam * luft * p.luftdichte() + 1) / 3.6
    r.update(eta=eta, alpha=alpha, lam=lam, Durchsatz=B, Mab=mab, vlb=B * luft * lam)
    if int(z('FlachFeuerung')):
        rmin, rmax = 100 * B, 150 * B
    elif int(z('KesselHerd')):
        rmin, rmax = 0.04 * z('FlaecheKessel') * 10000, 0.06 * z('FlaecheKessel') * 10000
    else:
        fl = (z('FlaechePlatteDirekt') + z('FlaechePlatteIndirekt')) * 10000
        rmin, rmax = 0.08 * fl, 0.14 * fl
    rost = z('FlaecheRost') if flag(h.get('FlaecheRost')) else (rmin + rmax) / 2
    r.update(MinFlaecheRost=rmin, MaxFlaecheRost=rmax, FlaecheRost=rost,
             QuerschnittErsterZug=0.8 * rost, QuerschnittLetzterZug=0.4 * rost)
    cp = cp_verbrennung(bst, 300, lam)
    if mab > 0:
        tfr = (B * hu - qn) * 1000 / (cp * mab / 1000) + 20
        r['T_Fr'] = min(max(tfr, 180.0), 700.0)
    else:
        r['T_Fr'] = 180.0
    nhf = dict(p.blk('Nachheizflaeche'))
    nhf['Azanfang'] = repr(r['QuerschnittErsterZug'])
    nhf['Azende'] = repr(r['QuerschnittLetzterZug'])
    A = zugquerschnitt(nhf)
    w = zug_widerstand(nhf, mab, A, gesamt_laenge(nhf))
    r['A'] = A
    r['zug'] = w
    r['DpGesamt'] = z('dP_Brennraum') + z('dP_Tuer') + w['summe']
    r['Tab'] = 180.0
    fst = dict(p.fst)
    fst.update(Brennstoff=str(bst), Mab=repr(mab / 1000), Tab='180', Dp=repr(r['DpGesamt']), CO2='8',
               StutzenForm=h.get('StutzenForm', '0'), StutzenAbm1=h.get('StutzenAbm1', '0'),
               StutzenAbm2=h.get('StutzenAbm2', '0'), Luftbedarf1=repr(r['vlb']), Luftbedarf2=repr(r['vlb']))
    return r, fst


def gesamt_laenge(nhf):
    art = int(zahl(nhf.get('ArtDerBerechnung')))
    if art == 2:
        return zahl(nhf.get('GesamtLaenge'))
    raise NotImplementedError('Gesamtlaenge ausser im vereinfachten Verfahren')


# ------------------------------------------------------------- Backofen
def schichten(text):
    """(Baustoffblock, Dicke in m) je Schicht; fehlende oder duenne Schichten
    fallen weg."""
    liste = []
    for teil in (text or '').split(';'):
        if not teil.strip():
            continue
        f = teil.split(':')
        s = zahl(f[1]) / 1000 if len(f) > 1 else 0.0
        idx = int(zahl(f[2], -1)) if len(f) > 2 else -1
        b = en.BAUSTOFFE.get(idx)
        if s <= 0 or b is None:
            continue
        liste.append((b, s))
    return liste


def backofen(p):
    o = p.blk('Backofen')
    z = lambda k: zahl(o.get(k))  # noqa: E731
    r = {}
    if int(z('FreieEingabe')):
        masse, flaeche, dicke, iso = z('Speichermasse'), z('BackFlaeche'), z('GewoelbeDicke'), bool(int(
            z('mitIsolierung')))
    else:
        masse = dicke = 0.0
        iso = False
        B, T, hs, hg = z('Breite'), z('Tiefe'), z('SeitenwandHoehe'), z('GewoelbeHoehe')
        tuer = None
        if int(z('FormFlaeche')) == 0:
            flaeche = B * T
            b, h_s, h_g = B, hs, hg

            def vol(b, h_s, h_g):
                if h_g <= 0:
                    return b * T * h_s
                return (b * h_s + b / 2 * math.pi / 2 * h_g) * T
            for bs, s in schichten(o.get('AufbauGewoelbe')):
                v0 = vol(b, h_s, h_g)
                b += 2 * s
                if h_g <= 0:
                    h_s += s
                else:
                    h_g += s
                if int(zahl(bs.get('Daemmung'))):
                    iso = True
                else:
                    dicke += 100 * s
                    masse += (vol(b, h_s, h_g) - v0) * zahl(bs.get('Dichte'))
            a_s = b * h_s + b / 2 * math.pi / 2 * h_g
            a_t = min(hs + hg, z('TuerHoehe')) * min(B, z('TuerBreite'))
            a_t = min(a_t, a_s)
            for bs, s in schichten(o.get('AufbauStirn')):
                if int(zahl(bs.get('Daemmung'))):
                    iso = True
                else:
                    masse += (2 * a_s - a_t) * s * zahl(bs.get('Dichte'))
            tuer = a_t
        else:
            # ovale Backflaeche mit Kuppel: Halbachsen a, c; jede Schicht
            # waechst in Breite und Tiefe um 2 s, im Stich um s; die
            # Tueroeffnung fehlt in der Schale
            flaeche = math.pi * B / 2 * T / 2
            b, t, h_g = B, T, hg

            def vol(b, t, h_g):
                a, c = b / 2, t / 2
                return math.pi * a * c * hs + 2 * math.pi / 3 * a * c * h_g
            a_t = min(hs + hg, z('TuerHoehe')) * min(B, z('TuerBreite'))
            for bs, s in schichten(o.get('AufbauGewoelbe')):
                v0 = vol(b, t, h_g)
                b += 2 * s
                t += 2 * s
                h_g += s
                if int(zahl(bs.get('Daemmung'))):
                    iso = True
                else:
                    schale = vol(b, t, h_g) - v0
                    if schale > a_t * s:
                        schale -= a_t * s
                    masse += schale * zahl(bs.get('Dichte'))
                    dicke += 100 * s
            tuer = a_t
        for bs, s in schichten(o.get('AufbauFlaeche')):
            if int(zahl(bs.get('Daemmung'))):
                iso = True
            else:
                # Boden: Backflaeche (rechteckig Breite x Tiefe, oval die Ellipse)
                masse += flaeche * s * zahl(bs.get('Dichte'))
        r['tuer'] = tuer
    r.update(Speichermasse=masse, BackFlaeche=flaeche, GewoelbeDicke=dicke, mitIsolierung=iso)
    eta = 0.75
    durchsatz = 0.0
    k = 1
    d = dicke
    if d > 0:
        if int(z('Art')) != 0:
            if trol_version(p) == 0:
                f = (0.0615 - 0.006313 * d + 0.00023438 * d * d) / 100
            else:
                if not 4 <= d <= 12:
                    raise NotImplementedError('Pizza-Backofen ausserhalb 4 .. 12 cm')
                f = (-1.506202131e-7 * d ** 4 + 5.898060273e-6 * d ** 3 - 7.892180736e-5 * d * d
                     + 3.790191059e-4 * d - 8.498268404e-5)
            f = max(f, 0.0)
            durchsatz = f * masse * z('BackraumTemp') * flaeche / (eta * 4)
        else:
            if not 12 <= d <= 24:
                raise NotImplementedError('Speicherbackofen ausserhalb 12 .. 24 cm')
            f = 0.000097222 * d * d - 0.0054167 * d + 0.096
            durchsatz = f * masse * (1 if iso else 1.25) / (eta * 4 * z('Abbrandzeit'))
            k = 2
        r['f'] = f
    lam = z('Lambda')
    mab = durchsatz * (lam * 4.5 * p.luftdichte() + 1) / 3.6
    vl = durchsatz * lam * 4.5
    nhf = p.blk('Nachheizflaeche')
    A = zugquerschnitt(nhf)
    w = zug_widerstand(nhf, mab, A, gesamt_laenge(nhf))
    r.update(durchsatz=durchsatz, Mab=mab, VLB=vl, A=A, zug=w, Tab=240.0,
             dpGesamt=z('DpBackraum') + z('DpTuer') + w['summe'], leistung=4 * durchsatz,
             mittlereLeistung=4 * durchsatz / k)
    fst = dict(p.fst)
    fst.update(Brennstoff='11', Mab=repr(mab / 1000), Tab='240', Dp=repr(r['dpGesamt']), CO2='8',
               StutzenForm=o.get('StutzenForm', '0'), StutzenAbm1=o.get('StutzenAbm1', '0'),
               StutzenAbm2=o.get('StutzenAbm2', '0'), Luftbedarf1=repr(vl), Luftbedarf2=repr(vl))
    return r, fst


# -------------------------------------------- Waermedurchgang der Zugwand
def wand_waermedurchgang(p, aufbau, dh, form, tm, t_aussen, zeitko, alpha_i):
    """k (W/(m² K), auf die Innenflaeche bezogen) einer geschichteten Wand um
    einen Gaskanal als Folge von Zylinderschalen; dazu alpha_a und die
    Schichttemperaturen. Waermeleitfaehigkeit temperaturabhaengig aus dem
    Baustoffkatalog, Speicherkorrektur dicker Schichten ueber die Abbrandzeit,
    aeusserer Waermeuebergang (Konvektion und Strahlung) iteriert."""
    sh = p.norm('SH', 0.5)
    lagen = []
    alpha_a = 12.0
    for teil in aufbau.split(';'):
        if not teil.strip():
            continue
        f = teil.split(':')
        s = zahl(f[1]) / 1000 if len(f) > 1 else 0.0
        b = en.baustoff_aus_schicht(teil)
        if b.index < 0 and not b.lam > 0:
            continue
        blk = en.BAUSTOFFE.get(b.index, {}) if b.index >= 0 else {}
        if b.luft_offen:
            alpha_a = 25.0
        elif b.luft and alpha_a < 20:
            alpha_a = 20.0
        lagen.append(dict(b=b, s=s, dichte=zahl(blk.get('Dichte')), kap=zahl(blk.get('Kapazitaet'))))
    n = len(lagen)
    if alpha_i == 0 or alpha_a == 0:
        return 0.0, alpha_a, []
    T = [2 / 3 * tm] * (n + 1)
    k = 0.0
    lam = [0.0] * n
    for _aussen in range(15):
        for _innen in range(15):
            d = dh
            sum_r = sum_e = 0.0
            abh = False
            dj = []
            for j, l in enumerate(lagen):
                lj = l['b'].lam
                if lj < 0:
                    lj = l['b'].leitfaehigkeit((T[j] + T[j + 1]) / 2, l['s'], d, form)
                    abh = True
                lam[j] = lj
                dj.append(d)
                if lj > 0:
                    sum_r += math.log((d + 2 * l['s']) / d) / (2 * lj)
                d += 2 * l['s']
                if l['kap'] > 0 and l['dichte'] > 0 and zeitko > 0:
                    a = lj / (l['kap'] * 1000) / l['dichte']
                    H = l['s'] / (2 * math.sqrt(a * zeitko * 3600))
                    e = min(1.0, 1.109544 - 1.831913 * H + 0.8206755 * H * H)
                else:
                    e = 1.0
                sum_e += e
            e_mittel = sum_e / n if n else 1.0
            k = 1 / (sh * sum_r + 1 / (alpha_i * dh) + 1 / (alpha_a * d)) / dh
            q = k * (tm - t_aussen)
            neu = [max(t_aussen, tm - q / alpha_i)]
            for j, l in enumerate(lagen):
                t = neu[-1] - q * dh * sh * math.log((dj[j] + 2 * l['s']) / dj[j]) / (2 * lam[j])
                neu.append(max(t_aussen, t))
            neu = [max(t_aussen, e_mittel * t) for t in neu]
            delta = max(abs(a - b) for a, b in zip(neu, T))
            T = neu
            if not (abh and delta >= 0.1):
                break
        if alpha_a in (20.0, 25.0):
            break
        dT = T[n] - t_aussen
        if dT <= 0:
            break
        a_neu = 3 * dT ** 0.25 + 5 * (((T[n] + T0) / 100) ** 4 - ((t_aussen + T0) / 100) ** 4) / dT
        if abs(a_neu - alpha_a) < 0.1:
            break
        alpha_a = a_neu
    return k, alpha_a, [(l['b'].name, l['s'] * 1000, lam[j], T[j], T[j + 1]) for j, l in enumerate(lagen)]


# ------------------------------------------------ Zuege mit Waermeuebergang
FLAECHEN_TEMP = {0: 75.0, 1: 20.0, 2: 20.0}
UMLENK_TABELLE = {(0, 0): 180, (0, 1): 90, (0, 2): 90, (1, 0): 90, (1, 1): 0, (1, 2): 180,
                  (2, 0): 90, (2, 1): 180, (2, 2): 0}


def zeta_umlenkung_tabelle(form, abm1, abm2, winkel):
    v = min(max(abm2 / abm1, 0.25), 2.0) if form > 1 and abm1 > 0 else 1.0
    if v <= 0.5:
        z90 = interpoliere(v, 0.25, 2.1, 0.5, 1.7)
    elif v <= 1:
        z90 = interpoliere(v, 0.5, 1.7, 1, 1.2)
    else:
        z90 = interpoliere(v, 1, 1.2, 2, 0.6)
    n = int(winkel)
    zeta = (n // 90) * z90
    r = n % 90
    for grenze, dz in ((60, 0.7), (45, 0.4), (30, 0.3)):
        if r >= grenze:
            zeta += dz
            r -= grenze
    return zeta + (r // 10) * 0.1


def einfache_zuege(p, nhf):
    """Die Zuege des tabellarischen Verfahrens mit ihren zwei Flaechen."""
    liste = []
    vorher = None
    for i, z in enumerate(p.b.get('SimpleZug', [])):
        form = int(zahl(z.get('Form')))
        a1, a2, L = zahl(z.get('Abm1')), zahl(z.get('Abm2')), zahl(z.get('Laenge'))
        art = int(zahl(z.get('Art')))
        if flag(z.get('Umlenkungen')):
            winkel = zahl(z.get('Umlenkungen'))
        elif vorher is None:
            winkel = 90.0 if art == 0 else 0.0
        else:
            winkel = float(UMLENK_TABELLE.get((vorher, art), 0))
        if flag(z.get('Hoehe')):
            h = zahl(z.get('Hoehe'))
        else:
            h = L if art == 2 else (-L if art == 1 else 0.0)
        vorher = art
        # Innenflaeche: vier Seiten und zwei Stirnflaechen
        a, b = a1 / 100, a2 / 100
        seite = {0: L * math.pi * a / 4, 1: L * a, 2: L * (a + b) / 2, 3: L * math.pi * (a + b) / 2 / 4}[form]
        quer = {0: math.pi / 4 * a * a, 1: a * a, 2: a * b, 3: math.pi / 4 * ((a + b) / 2) ** 2}[form]
        innen = 4 * seite + 2 * quer
        typ2 = 2 if p.typ == 1 else 0
        if p.typ == 0 and typ2 == 2:
            typ2 = 0
        flaechen = [(1, zahl(z.get('ProzentKachel')) * innen / 100, nhf.get('AufbauKachelwand', ''), 20.0),
                    (typ2, zahl(z.get('ProzentRueck')) * innen / 100, nhf.get('AufbauRueckwand', ''),
                     FLAECHEN_TEMP[typ2])]
        liste.append(dict(form=form, abm1=a1, abm2=a2, L=L, winkel=winkel, h=h, flaechen=flaechen))
    return liste


def flaechen_typ(p, typ):
    """Art einer Flaeche nach der Projektart: im Warmluftofen ist eine
    Anbauwand Heizkammer, im TR-OL-Grundofen eine Heizkammer Anbauwand."""
    if p.typ == 0 and typ == 2:
        return 0
    if p.typ == 1 and typ == 0:
        return 2
    return typ


def detail_umlenkung(z, v):
    """Umlenkwinkel am Eintritt eines ausfuehrlichen Zugs (Richtungen 0 oben,
    1 unten, 2 rechts, 3 links, 4 vorne, 5 hinten; Verdrehung Z, P)."""
    Z = zahl(z.get('Umdrehung'))
    if v is None:
        return abs(Z)
    P = zahl(v.get('Umdrehung'))
    r, b, sr = int(zahl(z.get('Richtung'))), int(zahl(v.get('Richtung'))), int(zahl(z.get('SubRichtung')))
    gegen = {0: 1, 1: 0, 2: 3, 3: 2, 4: 5, 5: 4}
    if b == r:
        return abs(P - Z)
    if gegen.get(r) == b:
        if r in (0, 1):
            return 180.0
        if sr in (0, 1):
            return abs(P - Z) + 180
        if (r, sr == 4) in ((3, True), (2, False)) or (r, sr == 2) in ((4, True), (5, False)):
            return 180 + Z - P
        return 180 - Z + P
    plus = {(3, 4), (2, 5), (4, 2), (5, 3)}
    minus = {(3, 5), (2, 4), (4, 3), (5, 2)}
    if (r, b) in plus:
        return 90 + Z - P
    if (r, b) in minus:
        return 90 - Z + P
    return 90.0


def detail_zuege(p):
    """Die Zuege des grafischen Verfahrens mit ihren eigenen (oder von einem
    anderen Zug uebernommenen) waermeabgebenden Flaechen."""
    text = open(p.pfad, 'rb').read().decode('cp1252')
    bloecke = []
    rest = text
    while '<DetailZug>' in rest:
        a = rest.index('<DetailZug>')
        b = rest.index('</DetailZug>', a)
        bloecke.append(rest[a + len('<DetailZug>'):b])
        rest = rest[b + 1:]
    roh = []
    for blk in bloecke:
        fl = []
        while '<WaermeAbgebendeFlaeche>' in blk:
            a = blk.index('<WaermeAbgebendeFlaeche>')
            b = blk.index('</WaermeAbgebendeFlaeche>', a)
            werte = en.lies_bloecke('<F>\n' + blk[a + 24:b] + '\n</F>')['F'][0]
            fl.append(werte)
            blk = blk[:a] + blk[b + len('</WaermeAbgebendeFlaeche>'):]
        z = en.lies_bloecke('<Z>\n' + blk + '\n</Z>')['Z'][0]
        z['flaechen'] = fl
        roh.append(z)
    liste = []
    for i, z in enumerate(roh):
        wie = int(zahl(z.get('FlaechenWieZug'), -1)) if 'FlaechenWieZug' in z else -1
        fl = z['flaechen']
        while 0 <= wie < len(roh) and wie != i:
            fl = roh[wie]['flaechen']
            wie = int(zahl(roh[wie].get('FlaechenWieZug'), -1)) if 'FlaechenWieZug' in roh[wie] else -1
            if wie == i:
                break
        form = int(zahl(z.get('Form')))
        a1, a2, L = zahl(z.get('Abm1')), zahl(z.get('Abm2')), zahl(z.get('Laenge'))
        winkel = zahl(z.get('Umlenkungen')) if flag(z.get('Umlenkungen')) else detail_umlenkung(
            z, roh[i - 1] if i else None)
        richtung = int(zahl(z.get('Richtung')))
        if flag(z.get('Hoehe')):
            h = zahl(z.get('Hoehe'))
        else:
            h = L if richtung == 0 else (-L if richtung == 1 else 0.0)
        a, b = a1 / 100, a2 / 100
        seite = {0: L * math.pi * a / 4, 1: L * a, 2: L * (a + b) / 2, 3: L * math.pi * (a + b) / 2 / 4}[form]
        quer = {0: math.pi / 4 * a * a, 1: a * a, 2: a * b, 3: math.pi / 4 * ((a + b) / 2) ** 2}[form]
        innen = 4 * seite + 2 * quer
        flaechen = []
        for w in fl:
            typ = flaechen_typ(p, int(zahl(w.get('Typ'))))
            prozent, seiten, decken = zahl(w.get('Prozent')), zahl(w.get('Seiten')), zahl(w.get('Decken'))
            if prozent > 0:
                A = prozent * innen / 100
            elif seiten > 0 or decken > 0:
                A = seiten * seite + decken * quer
            else:
                A = zahl(w.get('Flaeche'))
            temp = zahl(w.get('Temperatur'), 20.0) if typ == 501 and 'Temperatur' in w else FLAECHEN_TEMP.get(typ, 20.0)
            flaechen.append((typ, A, w.get('Aufbau', ''), temp))
        liste.append(dict(form=form, abm1=a1, abm2=a2, L=L, winkel=winkel, h=h, flaechen=flaechen))
    return liste


def zuege_waerme(p, nhf, bst, co2, m, t, zeitko, lam_luft, rho_vor, w_vor):
    """Verfahren 0 (und 1): jeder Zug mit Waermeabgabe durch seine Flaechen,
    Temperatur iteriert; Druckterme mit Sicherheitsbeiwert SEZug."""
    R = p.gaskonstante(bst, co2)
    se = p.norm('SEZug', 1.5)
    rho_l = p.luftdichte()
    r = dict(dpZuege=0.0, qGesamt=0.0, qKachelwand=0.0, qUebrige=0.0, zuege=[])
    summe_a = 0.0
    zuege = einfache_zuege(p, nhf) if int(zahl(nhf.get('ArtDerBerechnung'))) == 0 else detail_zuege(p)
    for z in zuege:
        tm = t if t > 20 else 20.0
        q = en.querschnitt(z['form'], z['abm1'] / 100, z['abm2'] / 100)
        if q is None:
            raise NotImplementedError('Zug ohne Querschnitt')
        dh, A, U = q
        summe_a += A
        for _it in range(50):
            g = gaswerte(p, bst, R, tm, lambda rho: m / (rho * A), dh, lam_luft, co2)
            psi = en.reibungsbeiwert(g['re'], dh, 0.003)
            qk = qu = 0.0
            fl = []
            for typ, flaeche, aufbau, temp in z['flaechen']:
                k, aa, _ = wand_waermedurchgang(p, aufbau, dh, z['form'], tm, temp, zeitko, g['alpha_i'])
                qf = (tm - temp) * k * flaeche
                fl.append((k, qf, aa))
                if typ == 1:
                    qk += qf
                else:
                    qu += qf
            qg = qk + qu
            te = max(20.0, t - qg / m / g['cp'])
            tm_neu = (te + t) / 2
            fertig = abs(tm_neu - tm) <= 0.1
            tm_alt = tm
            tm = tm_neu
            if fertig:
                break
        rho, w = g['rho'], g['w']
        pg = rho / 2 * w * w - rho_vor / 2 * w_vor * w_vor if w_vor > 0 else 0.0
        zeta = zeta_umlenkung_tabelle(z['form'], z['abm1'], z['abm2'], z['winkel'])
        pe = rho / 2 * w * w * (psi * z['L'] / dh + zeta)
        pr = (1 if pg < 0 else se) * pg + se * pe
        ph = z['h'] * 9.81 * (rho_l - rho)
        pfv = pr - ph
        if z['h'] == 0 and pfv < 0:
            pfv = 0.0
        r['zuege'].append(dict(t=t, tm=tm, tm_gerechnet=tm_alt, te=te, rho=rho, w=w, alpha_i=g['alpha_i'],
                               cp=g['cp'], re=g['re'], psi=psi, zeta=zeta, flaechen=fl, qKachelwand=qk,
                               qUebrige=qu, qGesamt=qg, pG=pg, pE=pe, pR=pr, pH=ph, pFV=pfv))
        r['dpZuege'] += pfv
        r['qGesamt'] += qg
        r['qKachelwand'] += qk
        r['qUebrige'] += qu
        rho_vor, w_vor = rho, w
        t = te
    r['bypass'] = max(10.0, summe_a * 10000 / len(zuege) * 0.07) if zuege else 10.0
    r['te'] = t
    r['rho'], r['w'] = rho_vor, w_vor
    letzter = zuege[-1] if zuege else None
    r['stutzen'] = (letzter['form'], letzter['abm1'] / 100, letzter['abm2'] / 100) if letzter else (0, 0.0, 0.0)
    return r


# ------------------------------------------------------------ Warmluftofen
def heizgasrohr(p, hgr, bst, co2, m, t, zeitko, t_a, rho_vor, w_vor):
    """Heizgasrohr wie ein Zug: Waermeabgabe k U L (t_m - t_a), Wand aus
    der Schichtfolge HgrAufbau1, Druckterme mit den Einzelwiderstaenden."""
    R = p.gaskonstante(bst, co2)
    se = p.norm('SEZug', 1.5)
    form = int(zahl(hgr.get('HgrForm')))
    q = en.querschnitt(form, zahl(hgr.get('HgrAbm1')), zahl(hgr.get('HgrAbm2')))
    if q is None:
        return None
    dh, A, U = q
    L = zahl(hgr.get('HgrLaenge'))
    rau = zahl(hgr.get('HgrRauhigkeit'))
    tm = t if t > 20 else 20.0
    for _it in range(30):
        g = gaswerte(p, bst, R, tm, lambda rho: m / (rho * A), dh, 2.5, co2)
        psi = en.reibungsbeiwert(g['re'], dh, rau)
        k, aa, lagen = wand_waermedurchgang(p, hgr.get('HgrAufbau1', ''), dh, form, tm, t_a, zeitko, g['alpha_i'])
        waerme = k * U * L * (tm - t_a)
        te = max(20.0, t - waerme / m / g['cp'])
        tm_neu = (te + t) / 2
        fertig = abs(tm_neu - tm) <= 0.1
        tm = tm_neu
        if fertig:
            break
    zetas = [zahl(hgr.get('Zeta%d' % i, '').split('#')[-1]) for i in range(int(zahl(hgr.get('ZetaAnzahl'))))]
    rho, w = g['rho'], g['w']
    pg = rho / 2 * w * w - rho_vor / 2 * w_vor * w_vor if w_vor > 0 else 0.0
    pe = rho / 2 * w * w * (psi * L / dh + sum(zetas))
    pr = (1 if pg < 0 else se) * pg + se * pe
    ph = zahl(hgr.get('HgrHoehe')) * 9.81 * (p.luftdichte() - rho)
    return dict(t=t, te=te, tm=tm, k=k, alphaA=aa, flaeche=L * U, waerme=waerme, rho=rho, w=w, pG=pg, pE=pe,
                pR=pr, pH=ph, pFV=pr - ph, lagen=lagen)


def heizgasrohr_pauschal(p, hgr, bst, co2, m, t, dT, rho_vor, w_vor):
    """Heizgasrohr mit vorgegebenem Temperaturabfall: nur Gaszustand und
    Druckterme bei der mittleren Temperatur."""
    R = p.gaskonstante(bst, co2)
    se = p.norm('SEZug', 1.5)
    te = t - dT
    tm = (te + t) / 2
    if not tm > 20:
        tm = 20.0
    form = int(zahl(hgr.get('HgrForm')))
    q = en.querschnitt(form, zahl(hgr.get('HgrAbm1')), zahl(hgr.get('HgrAbm2')))
    if q is None:
        return None
    dh, A, U = q
    L = zahl(hgr.get('HgrLaenge'))
    g = gaswerte(p, bst, R, tm, lambda rho: m / (rho * A), dh, 2.5, co2)
    psi = en.reibungsbeiwert(g['re'], dh, zahl(hgr.get('HgrRauhigkeit')))
    zetas = [zahl(hgr.get('Zeta%d' % i, '').split('#')[-1]) for i in range(int(zahl(hgr.get('ZetaAnzahl'))))]
    rho, w = g['rho'], g['w']
    pg = rho / 2 * w * w - rho_vor / 2 * w_vor * w_vor if w_vor > 0 else 0.0
    pe = rho / 2 * w * w * (psi * L / dh + sum(zetas))
    pr = (1 if pg < 0 else se) * pg + se * pe
    ph = zahl(hgr.get('HgrHoehe')) * 9.81 * (p.luftdichte() - rho)
    return dict(t=t, te=te, tm=tm, dh=dh, rho=rho, w=w, pG=pg, pE=pe, pR=pr, pH=ph, pFV=pr - ph)


def warmluftofen(p):
    we = p.we
    c = int(zahl(we.get('BW')))
    if int(zahl(we.get('keinkz'))):
        raise NotImplementedError('Einsatz ohne keramische Zuege')
    bst = int(zahl(we.get('Brst')))
    co2 = zahl(we.get('CO2-%d' % c))
    m = zahl(we.get('Mab-%d' % c)) / 1000
    t = zahl(we.get('Tab-%d' % c))
    zeitko = 6.0          # Abbrandzeit des Warmluftofens (Vorgabe, nicht in der Datei)
    t_a = 75.0            # Zulufttemperatur um die Heizgasrohre (Vorgabe)
    R = p.gaskonstante(bst, co2)
    q = en.querschnitt(int(zahl(we.get('StutzenForm'))), zahl(we.get('StutzenAbm1')), zahl(we.get('StutzenAbm2')))
    rho = p.luftdruck() / ((t + T0) * R)
    w = m / (q[1] * rho)
    nhf = p.blk('Nachheizflaeche')
    art = int(zahl(nhf.get('ArtDerBerechnung')))
    if art not in (0, 1) and trol_version(p) != 1:
        raise NotImplementedError('Warmluftofen vereinfacht oder im Diagramm nach TR OL 2006')
    r = {}
    waerme = 0.0
    dp = zahl(we.get('Dp-%d' % c))
    h1 = p.blk('WKOHGR1')
    if int(zahl(h1.get('HgrVorhanden'))):
        if art in (0, 1):
            g1 = heizgasrohr(p, h1, bst, co2, m, t, zeitko, t_a, rho, w)
        elif art != 2:
            # nur die Temperatur: Abfall 0,12 K je m und K Eintritt, kein Druck
            te1 = t - zahl(h1.get('HgrLaenge')) * t * 0.12
            g1 = dict(t=t, te=te1, tm=(te1 + t) / 2, rho=rho, w=w, pFV=0.0, druck=False)
        else:
            # vereinfacht nach TR OL 04/2010: Abfall 0,12 K je m und K
            # Eintritt, Waermeabgabe 1,62 kW je m² Rohrmantel (pi d L)
            g1 = heizgasrohr_pauschal(p, h1, bst, co2, m, t, zahl(h1.get('HgrLaenge')) * t * 0.12, rho, w)
        if art not in (0, 1):
            g1['waerme'] = zahl(h1.get('HgrAbm1')) * math.pi * 1.62 * zahl(h1.get('HgrLaenge')) * 1000
        r['rohr1'] = g1
        t, rho, w = g1['te'], g1['rho'], g1['w']
        dp += g1['pFV']
        waerme += g1['waerme']
    if art in (0, 1):
        z = zuege_waerme(p, nhf, bst, co2, m, t, zeitko, 2.5, rho, w)
        waerme += z['qGesamt']
    elif art == 2:
        z = vereinfachtes_verfahren(p, nhf, bst, co2, m, t)
    else:
        z = diagrammverfahren(p, nhf, m * 1000, t)
        z['rho'], z['w'] = rho, w
    r['zuege'] = z
    t, rho, w = z['te'], z['rho'], z['w']
    dp += z['dpZuege']
    stutzen = z['stutzen']
    h2 = p.blk('WKOHGR2')
    if int(zahl(h2.get('HgrVorhanden'))) and art == 3:
        # Diagrammverfahren: das zweite Rohr nimmt nur die Temperatur an; es
        # zaehlt nicht zur Nachheizleistung (die Heizkammerrechnung gibt ihm
        # danach pauschal pi d L x 0,6 kW/m²)
        r['rohr2'] = dict(t=t, te=t, pFV=0.0, waerme=0.0,
                          heizkammer=zahl(h2.get('HgrAbm1')) * math.pi * 0.6 * zahl(h2.get('HgrLaenge')) * 1000)
        stutzen = (int(zahl(h2.get('HgrForm'))), zahl(h2.get('HgrAbm1')), zahl(h2.get('HgrAbm2')))
    elif int(zahl(h2.get('HgrVorhanden'))):
        if art in (0, 1):
            g2 = heizgasrohr(p, h2, bst, co2, m, t, zeitko, t_a, rho, w)
        else:
            # Abkuehlung aus der Tabelle ueber D_h und Massenstrom,
            # Waermeabgabe 0,6 kW je m² Rohrmantel
            q2 = en.querschnitt(int(zahl(h2.get('HgrForm'))), zahl(h2.get('HgrAbm1')), zahl(h2.get('HgrAbm2')))
            g2 = heizgasrohr_pauschal(p, h2, bst, co2, m, t, heizgasrohr_abkuehlung(q2[0], m * 1000), rho, w)
            g2['dT'] = heizgasrohr_abkuehlung(q2[0], m * 1000)
            g2['waerme'] = zahl(h2.get('HgrAbm1')) * math.pi * 0.6 * zahl(h2.get('HgrLaenge')) * 1000
        r['rohr2'] = g2
        t = g2['te']
        dp += g2['pFV']
        waerme += g2['waerme']
        stutzen = (int(zahl(h2.get('HgrForm'))), zahl(h2.get('HgrAbm1')), zahl(h2.get('HgrAbm2')))
    r.update(Tab=t, DpGesamt=dp, waerme=waerme, stutzen=stutzen)
    vl = zahl(we.get('VLuft-%d' % c))
    if vl <= 0:
        beta = zahl(we.get('Beta-%d' % c))
        vl = 3.6 / p.luftdichte(15.0) * zahl(we.get('Mab-%d' % c)) * (beta if beta > 0 else 0.9)
    fst = dict(p.fst)
    fst.update(Brennstoff=str(bst if 0 <= bst <= 16 else 0), Mab=repr(m), Tab=repr(t), Dp=repr(dp), CO2=repr(co2),
               StutzenForm=str(stutzen[0]), StutzenAbm1=repr(stutzen[1]), StutzenAbm2=repr(stutzen[2]),
               Luftbedarf1=repr(vl), Luftbedarf2=repr(vl))
    return r, fst


# -------------------------------------------------------------- Ablauf
def rechne(pfad):
    p = en.Projekt(pfad)
    p.pfad = pfad
    if p.typ == 1:
        r, fst = grundofen_trol(p)
    elif p.typ == 4:
        r, fst = backofen(p)
    elif p.typ == 5:
        r, fst = herd(p)
    elif p.typ == 0:
        r, fst = warmluftofen(p)
    else:
        raise NotImplementedError('Projektart %d' % p.typ)
    p.fst = fst
    rech = en.Rechnung(p)
    r['kamin_ok'] = rech.berechnen()
    r['kamin'] = rech
    return r


def zeige(r, einrueck='  '):
    for k, v in r.items():
        if k == 'kamin':
            werte = [v.pz_pze, v.pz_pb, v.tiob_tg] + ([v.tirb_tg] if v.tirb_tg is not None else [])
            print(einrueck + 'Konsole ' + ' '.join('%.6f' % x for x in werte))
        elif isinstance(v, dict):
            print(einrueck + k + ':')
            zeige(v, einrueck + '  ')
        elif isinstance(v, list) and v and isinstance(v[0], dict):
            for i, e in enumerate(v):
                print(einrueck + '%s[%d]:' % (k, i))
                zeige(e, einrueck + '  ')
        elif isinstance(v, float):
            print(einrueck + '%s %.6f' % (k, v))
        else:
            print(einrueck + '%s %s' % (k, v))


def main():
    for pfad in sys.argv[1:]:
        print(os.path.basename(pfad))
        zeige(rechne(pfad))


if __name__ == '__main__':
    main()
