#!/usr/bin/env python3
# Zeichnet die Geraetebilder der Feuerstaettenauswahl als SVG (eine
# einfache Skizze je Geraeteart = Kategorie der Datenbank) und rastert sie
# mit ImageMagick nach data/images4/Bild<Kategorie>_scaled.png.
# Aufruf aus dem Quellordner: python3 images/geraetebilder/erzeugen.py
import os, subprocess

HIER = os.path.dirname(os.path.abspath(__file__))
ZIEL = os.path.join(HIER, '..', '..', 'data', 'images4')

STRICH = 'stroke="#333" stroke-width="3" fill="none"'

def rohr(x=80, oben=8, unten=40, b=16):
    return f'<rect x="{x-b/2}" y="{oben}" width="{b}" height="{unten-oben}" fill="#999" stroke="#333" stroke-width="2"/>'

def flammen(x, y, s=1.0):
    return (f'<path d="M{x-12*s},{y} q{4*s},{-18*s} {12*s},{-26*s} q{2*s},{12*s} {10*s},{10*s} '
            f'q{6*s},{8*s} {2*s},{16*s} z" fill="#f80" stroke="#c40" stroke-width="1.5"/>')

def ofen(breite=70, hoehe=100, fenster=True, farbe='#555', fuss=True):
    x = 80 - breite / 2
    y = 150 - hoehe - (10 if fuss else 0)
    t = rohr(80, 6, y)
    t += f'<rect x="{x}" y="{y}" width="{breite}" height="{hoehe}" rx="6" fill="{farbe}" stroke="#222" stroke-width="3"/>'
    if fenster:
        fx, fy, fb, fh = x + 10, y + 14, breite - 20, hoehe * 0.45
        t += f'<rect x="{fx}" y="{fy}" width="{fb}" height="{fh}" fill="#222" stroke="#aaa" stroke-width="2"/>'
        t += flammen(80, fy + fh - 4)
    if fuss:
        t += f'<rect x="{x+6}" y="{y+hoehe}" width="8" height="10" fill="#222"/>'
        t += f'<rect x="{x+breite-14}" y="{y+hoehe}" width="8" height="10" fill="#222"/>'
    return t

def kachel(breite=90, hoehe=110):
    x = 80 - breite / 2
    y = 150 - hoehe
    t = rohr(80, 6, y)
    t += f'<rect x="{x}" y="{y}" width="{breite}" height="{hoehe}" fill="#e8d8b0" stroke="#6a5a3a" stroke-width="3"/>'
    for i in range(1, 5):
        t += f'<line x1="{x}" y1="{y+i*hoehe/5}" x2="{x+breite}" y2="{y+i*hoehe/5}" stroke="#b8a880" stroke-width="2"/>'
    for i in range(1, 3):
        t += f'<line x1="{x+i*breite/3}" y1="{y}" x2="{x+i*breite/3}" y2="{y+hoehe}" stroke="#b8a880" stroke-width="2"/>'
    t += f'<rect x="{80-18}" y="{y+hoehe-46}" width="36" height="30" fill="#222" stroke="#888" stroke-width="2"/>'
    t += flammen(80, y + hoehe - 20, 0.8)
    return t

def kessel(farbe='#ddd', text=''):
    t = rohr(80, 6, 30)
    t += f'<rect x="40" y="30" width="80" height="120" rx="4" fill="{farbe}" stroke="#333" stroke-width="3"/>'
    t += '<rect x="52" y="44" width="56" height="20" fill="#fff" stroke="#333" stroke-width="2"/>'
    t += '<circle cx="66" cy="54" r="4" fill="#2a2"/><circle cx="94" cy="54" r="4" fill="#c22"/>'
    t += '<line x1="60" y1="150" x2="60" y2="158" stroke="#36c" stroke-width="4"/>'
    t += '<line x1="100" y1="150" x2="100" y2="158" stroke="#c33" stroke-width="4"/>'
    if text:
        t += f'<path d="{text}" stroke="#333" stroke-width="3" fill="none"/>'
    return t

def herd():
    t = rohr(40, 6, 60)
    t += '<rect x="20" y="60" width="120" height="90" fill="#eee" stroke="#333" stroke-width="3"/>'
    t += '<rect x="16" y="54" width="128" height="8" fill="#555"/>'
    t += '<rect x="28" y="76" width="40" height="30" fill="#222"/>' + flammen(48, 102, 0.6)
    t += '<rect x="80" y="76" width="50" height="50" fill="#ccc" stroke="#333" stroke-width="2"/>'
    t += '<line x1="88" y1="86" x2="122" y2="86" stroke="#333" stroke-width="3"/>'
    return t

def einsatz(warmluft=False):
    t = rohr(80, 6, 40)
    t += '<path d="M30,150 L30,60 L50,40 L110,40 L130,60 L130,150 z" fill="#d8d0c0" stroke="#6a5a3a" stroke-width="3"/>'
    t += '<rect x="48" y="78" width="64" height="56" fill="#444" stroke="#222" stroke-width="3"/>'
    t += '<rect x="56" y="86" width="48" height="34" fill="#222" stroke="#aaa" stroke-width="2"/>' + flammen(80, 116)
    if warmluft:
        for x in (44, 80, 116):
            t += f'<path d="M{x},36 q-6,-8 0,-14 q6,-6 0,-14" stroke="#c33" stroke-width="3" fill="none"/>'
    return t

def pellet():
    t = ofen(64, 110, True, '#8a8a8a')
    t += '<rect x="60" y="36" width="40" height="8" fill="#222"/>'
    for i in range(5):
        t += f'<rect x="{58+i*9}" y="26" width="6" height="4" rx="2" fill="#a86"/>'
    return t

BILDER = {
    1: ofen(),                                   # Kaminofen
    2: einsatz(),                                # Kamineinsatz
    3: kachel(),                                 # Kachelofeneinsatz
    4: pellet(),                                 # Pelletofen
    5: herd(),                                   # Kuechenherd
    6: kessel('#c8b890'),                        # Holzvergaserkessel
    7: kessel('#d0c0a0', 'M64,100 l32,0 M64,112 l32,0'),   # Pelletkessel
    8: kessel('#e0e0e0', 'M70,96 q10,-20 20,0 q-10,20 -20,0'),   # Oelkessel
    9: kessel('#f0f0f0', 'M70,96 q10,-20 20,0 q-10,20 -20,0 M64,120 l32,0'),
    10: kessel('#fafafa', 'M66,110 q14,-30 28,0'),  # Gas-Brennwerttherme
    11: einsatz(True),                           # Warmlufteinsatz
    12: einsatz(),                               # Heizkamin
    13: kachel(70, 130),                         # Speicherofen
    14: ofen(70, 100, True, '#4a5a6a') + '<path d="M70,146 l20,0" stroke="#36c" stroke-width="4"/>',
}

def main():
    os.makedirs(ZIEL, exist_ok=True)
    for nr, inhalt in BILDER.items():
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 160 160">'
               f'<rect width="160" height="160" fill="white"/>{inhalt}</svg>\n')
        quelle = os.path.join(HIER, f'bild{nr}.svg')
        with open(quelle, 'w') as f:
            f.write(svg)
        subprocess.run(['convert', '-background', 'white', quelle,
                        os.path.join(ZIEL, f'Bild{nr}_scaled.png')], check=True)

if __name__ == '__main__':
    main()
