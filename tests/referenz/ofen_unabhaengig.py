#!/usr/bin/env python3
"""Unabhaengige Vergleichsrechnung eines Grundofens nach DIN EN 15544 mit
seinem Schornstein nach DIN EN 13384-1.

Geschrieben allein aus den Rechenregeln der Normen und den Regeln des
Programms fuer Datei und Eingaben, ohne Blick in die C++-Quellen. Liest eine
Projektdatei (Projektart 6) und druckt

  - den Brennraum: Brennstoffmasse m_B, Hoehenfaktor, Breite, Tiefe, Hoehe,
    Innenflaeche, Grundflaeche, Mindestzuglaenge, Auftrieb des Brennraums;
  - je Heizgaszug: mittlere Temperatur und Austritt (Exponentialgesetz der
    Norm), Geschwindigkeit, Umlenkwinkel, abgegebene Waerme
    m c_p (t_ein - t_aus), p_G, p_E, p_R, p_H;
  - Abgastemperatur, Foerderdruck, Wirkungsgrad;
  - die Konsolenwerte der Abgasanlage (P_Z - P_Ze, P_Z - P_B, T_iob - T_g).

Aufruf:  python3 ofen_unabhaengig.py grundofen.zef
Nur Standardbibliothek; Entwicklungswerkzeug fuer die Zahlen der C++-Tests.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import en13384_unabhaengig as en  # noqa: E402
from ofen_gemauert import cp_verbrennung  # noqa: E402

zahl, flag = en.zahl, en.flag


def ramanujan(a, b):
    """Umfang einer Ellipse mit den Halbachsen a, b (Naeherung nach Ramanujan)."""
    lam = (a - b) / (a + b)
    return math.pi * (a + b) * (1 + 3 * lam * lam / (10 + math.sqrt(4 - 3 * lam * lam)))


def brennraum(p):
    """Brennraum nach DIN EN 15544: Innenflaeche 900 m_B, Grundflaeche
    mindestens 100 m_B, Hoehe aus der Innenflaeche; Auftrieb mit Luft 0 degC und
    Abgas 700 degC, beide auf die Hoehe umgerechnet."""
    g = p.blk('Grundofen15544')
    qn = zahl(g.get('QN'))
    dauer = zahl(g.get('Speicherdauer'))
    mb = qn * dauer / 3.25
    f = 1 / math.exp(-9.81 * zahl(p.u.get('GeoHoehe')) / 78624)
    r = {'mB': mb, 'f': f}
    oval = int(zahl(g.get('Oval')))
    werte = {}
    for k in ('Breite', 'Tiefe', 'Hoehe'):
        werte[k] = zahl(g.get(k)) if flag(g.get(k)) else 0.0
    r['Lmin'] = math.sqrt(mb) * (1.5 if int(zahl(g.get('Luftspalt'))) else 1.3)
    if mb < 10 or mb > 40:
        r['fehler'] = 'Brennstoffmasse'
        return r
    O = 900 * mb
    amin = 100 * mb
    H = werte['Hoehe']
    b_fest = flag(g.get('Breite')) and werte['Breite'] != 0
    t_fest = flag(g.get('Tiefe')) and werte['Tiefe'] != 0
    h_fest = flag(g.get('Hoehe')) and H != 0
    if not b_fest and not t_fest:
        if not h_fest:
            x = 2 * math.sqrt(amin / math.pi) if oval else math.sqrt(amin)
        else:
            x = math.sqrt(H * H + 2 * O / math.pi) - H if oval else math.sqrt(H * H + O / 2) - H
        werte['Breite'] = werte['Tiefe'] = x
    elif b_fest and not t_fest and not h_fest and not oval:
        werte['Tiefe'] = amin / werte['Breite']
    elif t_fest and not b_fest and not h_fest and not oval:
        werte['Breite'] = amin / werte['Tiefe']
    elif not (b_fest and t_fest):
        raise NotImplementedError('Brennraum mit diesen festen Massen')
    if oval:
        a, b = werte['Breite'] / 2, werte['Tiefe'] / 2
        U = ramanujan(a, b)
        A = math.pi * a * b
    else:
        U = 2 * (werte['Breite'] + werte['Tiefe'])
        A = werte['Breite'] * werte['Tiefe']
    if not h_fest:
        werte['Hoehe'] = (O - 2 * A) / U if U else 0.0
    r.update(werte)
    r['innenflaeche'] = O
    r['grundflaeche'] = A
    r['dpFeuer'] = -9.81 * (werte['Hoehe'] / 100) * (1.293 / f - 1.282 / (f * 3.5641025641025643))
    return r


GEGEN = {0: 1, 1: 0, 2: 3, 3: 2, 4: 5, 5: 4}


def umlenkwinkel(zuege, i):
    """Umlenkwinkel am Eintritt eines Zugs aus den Richtungen (nur der Fall
    ohne Verdrehung und ohne Versatz ist ausgeschrieben)."""
    z = zuege[i]
    Z = zahl(z.get('Umdrehung'))
    if i == 0:
        return abs(Z)
    v = zuege[i - 1]
    P = zahl(v.get('Umdrehung'))
    r, b = int(zahl(z.get('Richtung'))), int(zahl(v.get('Richtung')))
    if Z != 0 or P != 0:
        raise NotImplementedError('verdrehte Zuege')
    if b == r:
        return 0.0
    if GEGEN.get(r) == b:
        return 180.0
    return 90.0


def zeta_umlenkung(alpha):
    """Umlenkbeiwert nach DIN EN 15544: 1,2 je 90 Grad, 2,4 je 180 Grad,
    dazwischen stueckweise linear."""
    n = int(alpha)
    voll = n // 180
    rest = n - 180 * voll
    for grenze, (x1, y1, x2, y2) in ((90, (90, 1.2, 180, 2.4)), (60, (60, 0.8, 90, 1.2)), (45, (45, 0.4, 60, 0.8)),
                                     (30, (30, 0.2, 45, 0.4)), (10, (10, 0.1, 30, 0.2)), (-1, (0, 0.0, 10, 0.1))):
        if rest >= grenze:
            return 2.4 * voll + y1 + (y2 - y1) * (rest - x1) / (x2 - x1)


def zuege(p, r):
    """Heizgaszuege nach DIN EN 15544: Temperaturen nach dem
    Exponentialgesetz ueber der Zuglaenge, Dichte und Geschwindigkeit aus
    Normdichte 1,282 und 0,00273 m3/(s kg) je kg Brennstoff."""
    nhf = p.blk('Nachheizflaeche')
    if int(zahl(nhf.get('ArtDerBerechnung'))) != 1:
        raise NotImplementedError('nur ausfuehrliche Zuege')
    liste = p.b.get('DetailZug', [])
    mb, f, lmin = r['mB'], r['f'], r['Lmin']
    lc = 0.0
    te = 550.0
    dp = 0.0
    ergebnisse = []
    for i, z in enumerate(liste):
        form = int(zahl(z.get('Form')))
        q = en.querschnitt(form, zahl(z.get('Abm1')) / 100, zahl(z.get('Abm2')) / 100)
        dh, A, U = q
        L = zahl(z.get('Laenge'))
        tm = max(20.0, 550 * math.exp(-0.83 * (lc + L / 2) / lmin))
        te = max(20.0, 550 * math.exp(-0.83 * (lc + L) / lmin))
        lc += L
        rho = 1.282 / (((tm + 273) / 273) * f)
        w = mb * 0.00273 * ((tm + 273) / 273) * f / A
        rauh = 0.002 if form in (0, 3) else 0.003
        psi = 1 / (2 * math.log10(dh / rauh) + 1.14) ** 2
        if flag(z.get('Hoehe')):
            h = zahl(z.get('Hoehe'))
        else:
            richtung = int(zahl(z.get('Richtung')))
            h = L if richtung == 0 else (-L if richtung == 1 else 0.0)
        alpha = zahl(z.get('Umlenkungen')) if flag(z.get('Umlenkungen')) else umlenkwinkel(liste, i)
        # Waerme, die das Abgas im Zug abgibt: m c_p(tm) (t_ein - t_aus), Holz
        # (Brennstoff 11) bei der Luftzahl 2,95
        t_ein = 550.0 if i == 0 else ergebnisse[-1]['te']
        q = mb * 3.5 / 1000 * cp_verbrennung(11, tm, 2.95) * (t_ein - te)
        ph = h * 9.81 * (1.293 / f - rho)
        pg = rho / 2 * w * w
        pe = L * psi / dh * pg
        pr = zeta_umlenkung(alpha) * pg
        pfv = pr + pe - ph
        dp += pfv
        ergebnisse.append(dict(tm=tm, te=te, w=w, rho=rho, alpha=alpha, q=q, pG=pg, pE=pe, pR=pr, pH=ph, pFV=pfv,
                               ok=1.2 <= w <= 6))
    letzter = liste[-1]
    r['zuege'] = ergebnisse
    r['dpZuege'] = dp
    r['tabAusFeuer'] = te
    r['dpGesamt'] = r['dpFeuer'] + dp
    T = te
    r['wirkungsgrad'] = 101.09 - 0.0941 * T - 6.275e-6 * T * T - 3.173e-9 * T ** 3
    r['stutzen'] = (int(zahl(letzter.get('Form'))), zahl(letzter.get('Abm1')) / 100,
                    zahl(letzter.get('Abm2')) / 100)
    return r


def offener_kamin(p):
    """Offener Kamin: Abgasmassenstrom 139 g/s je m² Feuerraumoeffnung
    (167 g/s, wenn die Oeffnung hoeher als breit ist), Verbrennungsluft
    360 m³/h je m² (540 mit weiteren Feuerstaetten), Foerderdruck als
    Staudruck im Stutzen mal Sicherheitsbeiwert."""
    k = p.blk('OFKA')
    r = {}
    art = int(zahl(k.get('ArtOeffnung')))
    B, T, H = zahl(k.get('Breite')), zahl(k.get('Tiefe')), zahl(k.get('Hoehe'))
    flaeche = zahl(k.get('flaecheOeffnung'))
    hoeher = bool(int(zahl(k.get('HoeherAlsBreit'))))
    if int(zahl(k.get('rechneFlaeche'))) and art in (0, 4):
        h = H + (zahl(k.get('Hoehe1')) * math.pi / 4 if int(zahl(k.get('FormOeffnung'))) else 0)
        flaeche = h * B * (2 if art == 4 else 1)
        hoeher = h > B
    elif int(zahl(k.get('rechneFlaeche'))) and art in (1, 2, 3):
        raise NotImplementedError('mehrseitige Oeffnung')
    mab = flaeche * (167 if hoeher else 139) if int(zahl(k.get('rechneMab'))) else zahl(k.get('Mab'))
    tab = zahl(k.get('Tab'))
    form = int(zahl(k.get('StutzenForm')))
    q = en.querschnitt(form, zahl(k.get('StutzenAbm1')), zahl(k.get('StutzenAbm2')))
    if int(zahl(k.get('rechneDp'))):
        rho = p.luftdruck() / ((tab + en.T0) * 288)
        dp = p.norm('SE', 1.5) * (mab / 1000) ** 2 / (2 * rho * q[1] ** 2) if q else 0.0
    else:
        dp = zahl(k.get('Dp'))
    vlb = flaeche * (540 if int(zahl(k.get('weitereFST'))) else 360) if int(zahl(k.get('rechneVlb'))) else zahl(k.get('Vlb'))
    brst = [11, 12, 15, 16, 14, 13, 1, 3, 5]
    r.update(flaeche=flaeche, mab=mab, tab=tab, dp=dp, vlb=vlb)
    fst = dict(p.fst)
    fst['Brennstoff'] = str(brst[int(zahl(k.get('Brst')))])
    fst['Mab'] = repr(mab / 1000)
    fst['Tab'] = repr(tab)
    fst['Dp'] = repr(dp)
    fst['CO2'] = k.get('CO2', '0')
    fst['StutzenForm'] = str(form)
    fst['StutzenAbm1'] = k.get('StutzenAbm1', '0')
    fst['StutzenAbm2'] = k.get('StutzenAbm2', '0')
    fst['Luftbedarf1'] = repr(flaeche * 360 if int(zahl(k.get('rechneVlb'))) else vlb)
    p.fst = fst
    rech = en.Rechnung(p)
    rech.berechnen()
    r['kamin'] = rech
    return r


def rechne(pfad, norm_luft=True):
    p = en.Projekt(pfad)
    if p.typ == 3:
        return offener_kamin(p)
    if p.typ != 6:
        raise NotImplementedError('nur Grundofen nach DIN EN 15544')
    r = brennraum(p)
    zuege(p, r)
    # Uebernahme in die Abgaswerte der Feuerstaette
    fst = dict(p.fst)
    fst['Brennstoff'] = '11'
    fst['Mab'] = repr(r['mB'] * 3.5 / 1000)
    fst['CO2'] = '7.05'
    fst['Tab'] = repr(r['tabAusFeuer'])
    fst['Dp'] = repr(r['dpGesamt'])
    fst['StutzenForm'] = str(r['stutzen'][0])
    fst['StutzenAbm1'] = repr(r['stutzen'][1])
    fst['StutzenAbm2'] = repr(r['stutzen'][2])
    # Verbrennungsluft: 4 m3 Luft (Normzustand) je kg Holz bei Luftzahl 2,95
    fst['Luftbedarf1'] = fst['Luftbedarf2'] = repr(r['mB'] * 0.78 * 4 * 2.95)
    p.fst = fst
    rech = en.Rechnung(p)
    if norm_luft:
        # ein Normvolumen wird mit der Normdichte (0 degC, 1013,25 hPa) zur Masse
        rech.luftdichte_zuluft = 1.293   # Normdichte der Luft (0 °C, 1013,25 hPa)
    rech.berechnen()
    r['kamin'] = rech
    return r


def main():
    for pfad in sys.argv[1:]:
        r = rechne(pfad)
        print(os.path.basename(pfad))
        if 'zuege' not in r:
            k = r['kamin']
            print('  Oeffnung %.4f m2  Mab %.4f g/s  Tab %.2f  Dp %.6f Pa  Vlb %.3f m3/h' % (
                r['flaeche'], r['mab'], r['tab'], r['dp'], r['vlb']))
            print('  Konsole %.6f %.6f %.6f' % (k.pz_pze, k.pz_pb, k.tiob_tg))
            continue
        print('  m_B %.6f  f %.6f  Breite %.4f Tiefe %.4f Hoehe %.4f  O %.3f A %.3f  Lmin %.6f  dpFeuer %.6f' % (
            r['mB'], r['f'], r['Breite'], r['Tiefe'], r['Hoehe'], r['innenflaeche'], r['grundflaeche'],
            r['Lmin'], r['dpFeuer']))
        for i, z in enumerate(r['zuege']):
            print('  Zug %d: tm %.4f te %.4f w %.4f alpha %.0f Q %.3f W pG %.6f pE %.6f pR %.6f pH %.6f pFV %.6f %s' % (
                i + 1, z['tm'], z['te'], z['w'], z['alpha'], z['q'], z['pG'], z['pE'], z['pR'], z['pH'], z['pFV'],
                '' if z['ok'] else 'w ausserhalb 1,2..6'))
        print('  tabAusFeuer %.6f dpZuege %.6f dpGesamt %.6f wirkungsgrad %.6f' % (
            r['tabAusFeuer'], r['dpZuege'], r['dpGesamt'], r['wirkungsgrad']))
        k = r['kamin']
        werte = [k.pz_pze, k.pz_pb, k.tiob_tg] + ([k.tirb_tg] if k.tirb_tg is not None else [])
        print('  Konsole ' + ' '.join('%.6f' % v for v in werte) + '  PB %.6f' % k.pb)


if __name__ == '__main__':
    main()
