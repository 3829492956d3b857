# Gemeinsame Einrichtung fuer run.sh und test.sh: fehlende Debian-Pakete
# nachinstallieren (als root) oder die eine apt-get-Zeile nennen.
ZEFROL_PAKETE=(cmake g++ make qtbase5-dev qtbase5-dev-tools libqt5sql5-sqlite libqt5opengl5-dev libqt5svg5-dev qttranslations5-l10n sqlite3 poppler-utils python3)

pakete_pruefen() {
    local fehlend=()
    local p
    for p in "${ZEFROL_PAKETE[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            fehlend+=("$p")
        fi
    done
    [ ${#fehlend[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installiere: ${fehlend[*]}"
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${fehlend[@]}" >/dev/null
    else
        echo "Es fehlen Pakete. Bitte einmal ausfuehren:" >&2
        echo "  sudo apt-get install -y ${fehlend[*]}" >&2
        exit 1
    fi
}
