#!/usr/bin/env python3
"""Instationaere Wand (Binder-Schmidt, Fourierzahl 1/2) und ihr k-Wert,
unabhaengig nachgerechnet fuer die Zahlen in tests/tst_ofenbeispiele.cpp,
dazu der Beharrungszustand einer ebenen Wand mit temperaturabhaengiger
Leitfaehigkeit fuer tests/tst_anbauwandrechnung.cpp.

Ebene Wand aus Schichten mit fester Leitfaehigkeit; Schichten ohne
Katalogeintrag haben c_p = 1000 J/(kg K) und rho = 2000 kg/m3. Die Wand steht
zu Beginn auf der Temperatur des Raumes T_a; die Quelle hat T_i.

k = Q_gespeichert / (t (T_i - T_a)) + (mittlere Uebertemperatur der
Aussenflaeche) alpha_a / (T_i - T_a)

Aufruf: python3 wand_instationaer.py
"""
import math


def interpoliere(x, x1, y1, x2, y2):
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1)


def instationaer(schichten, T_i, T_a, alpha_i, alpha_a, soll_sek, min_schritte=1):
    """schichten: Liste (Dicke mm, lambda, rho, cp). Liefert k, Zeitschritt,
    Zellen und die Flaechentemperaturen am Ende."""
    n_s = len(schichten)
    dicke = [s[0] / 1000 for s in schichten]
    lam = [s[1] for s in schichten]
    a = [s[1] / (s[2] * s[3]) for s in schichten]
    # Startzellen nur fuer den Zeitschritt
    zell = [d if d <= 0.005 else (d / 2 if d <= 0.020 else d / 12) for d in dicke]
    if lam[0] / alpha_i < zell[0]:
        zell[0] = lam[0] / alpha_i
    if lam[-1] / alpha_a < zell[-1]:
        zell[-1] = lam[-1] / alpha_a
    dt = min(z * z / (2 * ak) for z, ak in zip(zell, a))
    if dt * min_schritte > soll_sek:
        dt = soll_sek / min_schritte
    # Zellen je Schicht, so dass a dt / dx^2 = 1/2 (auf ganze Zellen gerundet)
    anzahl = []
    for d, ak in zip(dicke, a):
        w = math.sqrt(2 * ak * dt)
        x = d / w
        n = math.ceil(x) if math.ceil(x) - x <= x - math.floor(x) else math.floor(x)
        anzahl.append(max(1, n))
    zell = [d / n for d, n in zip(dicke, anzahl)]
    N = sum(anzahl) + 2
    erster = []
    k = 1
    for n in anzahl:
        erster.append(k)
        k += n
    # Abstaende der Knoten als Waermewiderstaende (m2 K/W): an der Grenze
    # zweier Schichten zaehlt jede Halbzelle mit ihrer eigenen
    # Leitfaehigkeit (Waermestrom stetig); die Filme als 1/alpha
    D = [0.0] * (N + 1)
    D[0] = 1 / alpha_i - zell[0] / (2 * lam[0])
    for s in range(n_s):
        for j in range(anzahl[s]):
            D[erster[s] + j] = zell[s] / lam[s]
        if s > 0:
            D[erster[s]] = zell[s - 1] / (2 * lam[s - 1]) + zell[s] / (2 * lam[s])
    D[N - 1] = zell[-1] / lam[-1]
    D[N] = 1 / alpha_a - zell[-1] / (2 * lam[-1])
    T = [T_a] * N
    T[0] = interpoliere(D[0], 0, T_i, D[0] + D[1], T[1])
    T[N - 1] = interpoliere(D[N - 1], 0, T[N - 2], D[N - 1] + D[N], T_a)
    profile = 1
    summe = 0.0
    t = dt

    def flaechen(T):
        """Temperatur der Flaeche jeder Schicht zur Quelle"""
        return [interpoliere(D[erster[s]] - zell[s] / (2 * lam[s]), 0, T[erster[s] - 1], D[erster[s]], T[erster[s]])
                for s in range(n_s)]

    hoechste = flaechen(T)
    while t - dt <= soll_sek:
        Tn = list(T)
        for i in range(1, N - 1):
            Tn[i] = interpoliere(D[i], 0, T[i - 1], D[i] + D[i + 1], T[i + 1])
        Tn[0] = interpoliere(D[0], 0, T_i, D[0] + D[1], Tn[1])
        Tn[N - 1] = interpoliere(D[N - 1], 0, Tn[N - 2], D[N - 1] + D[N], T_a)
        T = Tn
        hoechste = [max(h, f) for h, f in zip(hoechste, flaechen(T))]
        profile += 1
        summe += (T[N - 2] + T[N - 1]) / 2 - T_a
        t += dt
    # Flaechentemperaturen
    tl, tr = [], []
    for s in range(n_s):
        e = erster[s]
        tl.append(interpoliere(D[e] - zell[s] / (2 * lam[s]), 0, T[e - 1], D[e], T[e]))
        if s > 0:
            tr.append(tl[-1])
    tr.append((T[N - 2] + T[N - 1]) / 2)
    Q = sum(((tl[s] + tr[s]) / 2 - T_a) * dicke[s] * schichten[s][2] * schichten[s][3] for s in range(n_s))
    kwert = Q / (soll_sek * (T_i - T_a)) + (summe / profile) * alpha_a / (T_i - T_a)
    return dict(k=kwert, dt=dt, zellen=anzahl, N=N, T_l=tl, T_r=tr, profile=profile, hoechste=hoechste)


def lambda_tabelle(tabelle, t):
    """Leitfaehigkeit aus Stuetzstellen [(T, lambda), ...]: unter der ersten
    der erste Wert, ueber der letzten der letzte, dazwischen linear."""
    for i, (ti, li) in enumerate(tabelle):
        if ti >= t:
            if i == 0:
                return li
            t0, l0 = tabelle[i - 1]
            return max(0.0, interpoliere(t, t0, l0, ti, li))
    return tabelle[-1][1]


def instationaer_iteriert(schichten, T_i, T_a, alpha_i, alpha_a, soll_sek, toleranz=0.005, max_durchgaenge=15):
    """schichten: Liste (Dicke mm, Stuetzstellen, rho, cp). Die Leitfaehigkeit
    jeder Schicht gilt bei der hoechsten Temperatur, die ihre Flaeche zur
    Quelle waehrend der Rechnung erreicht: erster Durchgang bei T_a, dann bei
    der hoechsten des vorigen, bis jede Leitfaehigkeit auf toleranz (relativ)
    passt."""
    lam = [lambda_tabelle(s[1], T_a) for s in schichten]
    for durchgang in range(1, max_durchgaenge + 1):
        r = instationaer([(s[0], l, s[2], s[3]) for s, l in zip(schichten, lam)], T_i, T_a, alpha_i, alpha_a,
                         soll_sek)
        neu = [lambda_tabelle(s[1], th) for s, th in zip(schichten, r['hoechste'])]
        r['lambda'] = lam
        r['durchgaenge'] = durchgang
        if all(abs(n - l) <= toleranz * l for n, l in zip(neu, lam)):
            break
        lam = neu
    return r


def stationaer(schichten, T_i, T_a, alpha_i, alpha_a, k=0.0, toleranz=0.02, max_durchgaenge=15):
    """Ebene Wand im Beharrungszustand. schichten: Liste (Dicke mm,
    Stuetzstellen). Jeder Durchgang rechnet mit dem k des vorigen (der erste
    mit dem Startwert k) die Temperatur jeder Schichtflaeche zur Quelle hin,
    T = T_i - (T_i - T_a) k R_bis_dahin, und nimmt die Leitfaehigkeit der
    Schicht bei dieser Temperatur. Ende, wenn |1 - k R_gesamt| < toleranz;
    sonst k = 1/R_gesamt."""
    for durchgang in range(1, max_durchgaenge + 1):
        R = 1 / alpha_i
        T = T_i - (T_i - T_a) * k / alpha_i
        lam, tl, tr = [], [], []
        for dicke, tabelle in schichten:
            l = lambda_tabelle(tabelle, T)
            R += dicke / 1000 / l
            T2 = T_i - (T_i - T_a) * k * R
            lam.append(l)
            tl.append(T)
            tr.append(T2)
            T = T2
        R_gesamt = R + 1 / alpha_a
        if abs(1 - k * R_gesamt) < toleranz:
            break
        k = 1 / R_gesamt if R_gesamt > 0 else 2.0
    return dict(k=k, durchgaenge=durchgang, lambda_=lam, T_l=tl, T_r=tr)


def main():
    # 60 mm Schamotte (lambda 1,2) und 30 mm Daemmung (lambda 0,1), ohne
    # Katalog: rho 2000, c_p 1000; Quelle 400 °C, Raum 20 °C, 12 und 8 W/(m2 K),
    # eine und vier Stunden
    for stunden in (1, 4):
        r = instationaer([(60, 1.2, 2000, 1000), (30, 0.1, 2000, 1000)], 400, 20, 12, 8, stunden * 3600)
        print('%d h: k %.6f  dt %.4f s  Zellen %s  N %d  Profile %d  T_l %s  T_r %s' % (
            stunden, r['k'], r['dt'], r['zellen'], r['N'], r['profile'],
            ['%.4f' % x for x in r['T_l']], ['%.4f' % x for x in r['T_r']]))
    # stationaer zum Vergleich: 1/(1/12 + 0,06/1,2 + 0,03/0,1 + 1/8)
    print('stationaer k %.6f' % (1 / (1 / 12 + 0.05 + 0.3 + 0.125)))
    # Leitfaehigkeit von der Temperatur abhaengig (tests/tst_anbauwandrechnung.cpp):
    # 50 mm Schamotte (0,85 W/(m K) bei 20 °C bis 1,13 bei 600 °C, rho 2000,
    # c_p 1000) und 40 mm Daemmung (0,04 bis 0,12, rho 100, c_p 1000), eine
    # Stunde bei 500 °C
    schamotte = [(20, 0.85), (200, 0.95), (400, 1.05), (600, 1.13)]
    daemmung = [(20, 0.04), (200, 0.06), (400, 0.09), (600, 0.12)]
    r = instationaer_iteriert([(50, schamotte, 2000, 1000), (40, daemmung, 100, 1000)], 500, 20, 12, 8, 3600)
    print('lambda(T), 1 h: Durchgaenge %d  lambda %s  T_l %s  T_r %s  k %.6f' % (
        r['durchgaenge'], ['%.6f' % x for x in r['lambda']], ['%.4f' % x for x in r['T_l']],
        ['%.4f' % x for x in r['T_r']], r['k']))
    # Dieselbe Wand im Beharrungszustand bei 300 °C (12 und 8 W/(m2 K), Raum
    # 20 °C, Startwert k = 0); zum Vergleich jede Leitfaehigkeit bei der
    # Temperatur der Quelle statt der Schichtflaeche
    for name, tab in (('Flaeche', None), ('Quelle', 300)):
        if tab is None:
            r = stationaer([(50, schamotte), (40, daemmung)], 300, 20, 12, 8)
        else:
            fest = [[(0, lambda_tabelle(schamotte, tab))], [(0, lambda_tabelle(daemmung, tab))]]
            r = stationaer([(50, fest[0]), (40, fest[1])], 300, 20, 12, 8)
        print('stationaer, lambda bei %s: Durchgaenge %d  lambda %s  T_l %s  T_r %s  k %.6f' % (
            name, r['durchgaenge'], ['%.6f' % x for x in r['lambda_']], ['%.4f' % x for x in r['T_l']],
            ['%.4f' % x for x in r['T_r']], r['k']))


if __name__ == '__main__':
    main()
