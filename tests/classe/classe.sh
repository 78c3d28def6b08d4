#!/usr/bin/env bash
# The classroom test: computers working at once on one pupils' folder that lies on a
# network filesystem of the loopback interface (an sshfs mount of a local SSH
# server, one mount per computer), with computers killed at random.
#   tests/classe/classe.sh build/tests/posteclasse data
# Where FUSE or the SSH server cannot start, the same classroom runs on a local
# folder and the script says so. Sizes: CLASSE_ORDINATEURS (25), CLASSE_CYCLES (30),
# CLASSE_RIVAUX (5), CLASSE_CYCLESRIVAL (12), CLASSE_ARRETS (6), CLASSE_MONTAGES
# (one mount per computer: 1; one mount for all: 0), CLASSE_GARDER (keep the folder),
# CLASSE_LOCAL (the local folder without trying the network).
set -u
poste=$(realpath "$1")
donnees=$(realpath "$2")
ordinateurs=${CLASSE_ORDINATEURS:-25}
cycles=${CLASSE_CYCLES:-30}
rivaux=${CLASSE_RIVAUX:-5}
cyclesrival=${CLASSE_CYCLESRIVAL:-12}
arrets=${CLASSE_ARRETS:-6}
montages=${CLASSE_MONTAGES:-1}
acceleration=20

travail=$(mktemp -d /tmp/classe.XXXXXX)
serveur=$travail/serveur            # the file server's folder
mkdir -p "$serveur/eleves" "$travail/journaux"
pids_sshd=()

finir() {
  # Every mount under the test's folder (some were made in subshells).
  for m in $(awk -v t="$travail/" 'index($2, t) == 1 {print $2}' /proc/mounts); do
    fusermount3 -u -z "$m" 2>/dev/null || umount -l "$m" 2>/dev/null
  done
  for p in "${pids_sshd[@]}"; do kill "$p" 2>/dev/null; done
  if [ -z "${CLASSE_GARDER:-}" ]; then rm -rf "$travail"; else echo "dossier gardé : $travail"; fi
}
trap finir EXIT

# --- The network filesystem ------------------------------------------------
reseau=""
monter() { # $1 mount point
  mkdir -p "$1"
  sshfs -p "$port" -o IdentityFile="$travail/cle",StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null \
        -o BatchMode=yes,reconnect,ServerAliveInterval=5,attr_timeout=0,dcache_stat_timeout=0 \
        "$(id -un)@127.0.0.1:$serveur/eleves" "$1" 2>>"$travail/sshfs.log"
}
preparerreseau() {
  [ -e /dev/fuse ] || { echo "pas de /dev/fuse"; return 1; }
  if ! command -v sshfs >/dev/null || [ ! -x /usr/sbin/sshd ]; then
    [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null || { echo "sshfs absent et pas d'apt-get"; return 1; }
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends sshfs openssh-server \
      >"$travail/apt.log" 2>&1 || { echo "installation de sshfs impossible"; return 1; }
  fi
  mkdir -p /run/sshd 2>/dev/null
  ssh-keygen -q -t ed25519 -N '' -f "$travail/hote" || return 1
  ssh-keygen -q -t ed25519 -N '' -f "$travail/cle" || return 1
  cp "$travail/cle.pub" "$travail/autorisees"
  port=$(( 20000 + RANDOM % 20000 ))
  cat >"$travail/sshd_config" <<EOF
Port $port
ListenAddress 127.0.0.1
HostKey $travail/hote
AuthorizedKeysFile $travail/autorisees
PasswordAuthentication no
StrictModes no
UsePAM no
PidFile $travail/sshd.pid
Subsystem sftp internal-sftp
MaxStartups 100:30:200
MaxSessions 100
EOF
  /usr/sbin/sshd -D -e -f "$travail/sshd_config" >/dev/null 2>"$travail/sshd.log" </dev/null &
  pids_sshd+=($!)
  for _ in $(seq 50); do
    monter "$travail/essai" && break
    sleep 0.2
  done
  mountpoint -q "$travail/essai" || { echo "montage sshfs impossible : $(tail -1 "$travail/sshfs.log")"; return 1; }
  touch "$travail/essai/.ok" && [ -e "$serveur/eleves/.ok" ] || { echo "le montage n'écrit pas sur le serveur"; return 1; }
  rm -f "$travail/essai/.ok"
  return 0
}
if [ -n "${CLASSE_LOCAL:-}" ]; then
  echo "classe : dossier local demandé (CLASSE_LOCAL)"
elif preparerreseau >"$travail/raison" 2>&1 </dev/null; then
  reseau="sshfs"
  echo "classe : dossier des élèves sur un montage sshfs de 127.0.0.1:$port"
else
  echo "classe : pas de système de fichiers réseau ($(tail -1 "$travail/raison")) : la même classe sur un dossier local"
fi

# The pupils' folder of computer $1.
dossiereleves() {
  if [ -z "$reseau" ]; then echo "$serveur/eleves"; return; fi
  if [ "$montages" = 0 ]; then echo "$travail/essai"; return; fi
  local m="$travail/ordinateurs/$1/montage"
  if ! mountpoint -q "$m"; then monter "$m" || { echo "$travail/essai"; return; }; fi
  echo "$m"
}

# --- The computers -----------------------------------------------------------
origine=$(date +%s%3N)
declare -A pidde cyclesde eleve journalde
lancer() { # $1 computer, $2 group, $3 first name, $4 surname, $5 cycles, $6 journal
  local d="$travail/ordinateurs/$1"
  mkdir -p "$d/home" "$d/donnees"
  [ -e "$d/donnees/lecon.lst" ] || cp -r "$donnees/." "$d/donnees/"
  local e; e=$(dossiereleves "$1")
  HOME="$d/home" "$poste" eleve --eleves "$e" --donnees "$d/donnees" --poste "$1" --groupe "$2" \
    --prenom "$3" --nom "$4" --cycles "$5" --journal "$6" --origine "$origine" --acceleration "$acceleration" \
    >>"$travail/sorties.log" 2>&1 &
  pidde[$1]=$!
  journalde[$1]=$6
}

prenoms=(ANNE LUC LÉA PAUL EMMA HUGO CHLOÉ LOUIS JADE NOÉ LINA TOM ZOÉ JULES INÈS ENZO LOU SACHA MANON LÉO ROSE YANIS NINA MAËL ÉLISE)
for i in $(seq 1 "$ordinateurs"); do
  n=$(printf 'PC%02d' "$i")
  g=$(( (i - 1) % 5 + 1 ))
  p=${prenoms[$(( (i - 1) % ${#prenoms[@]} ))]}
  eleve[$n]="$g $p ÉLÈVE$i"
  cyclesde[$n]=$cycles
  lancer "$n" $g "$p" "ÉLÈVE$i" "$cycles" "$travail/journaux/$n.journal"
done
for i in $(seq 1 "$rivaux"); do
  n=$(printf 'RIVAL%d' "$i")
  eleve[$n]="6 LUC DISPUTE"
  cyclesde[$n]=$cyclesrival
  lancer "$n" 6 LUC DISPUTE "$cyclesrival" "$travail/journaux/$n.journal"
done
md="$travail/ordinateurs/MAITRE"
mkdir -p "$md/home" "$md/donnees"; cp -r "$donnees/." "$md/donnees/"
HOME="$md/home" "$poste" maitre --eleves "$(dossiereleves MAITRE)" --donnees "$md/donnees" --poste MAITRE \
  --duree 20 --journal "$travail/journaux/MAITRE.journal" --origine "$origine" --acceleration "$acceleration" \
  >>"$travail/sorties.log" 2>&1 &
pidmaitre=$!

# --- Computers switched off mid-lesson ----------------------------------------
enregistres() { grep -c ' enregistre ' "$1" 2>/dev/null || true; }
for k in $(seq 1 "$arrets"); do
  sleep "0.$(( RANDOM % 9 + 1 ))"; sleep 1
  # A pupil computer still at work, or a rival.
  vivants=()
  for n in "${!pidde[@]}"; do kill -0 "${pidde[$n]}" 2>/dev/null && vivants+=("$n"); done
  [ ${#vivants[@]} -gt 0 ] || break
  n=${vivants[$(( RANDOM % ${#vivants[@]} ))]}
  j=${journalde[$n]}
  echo "$(date +%s%6N) tue $n" >>"$j"
  kill -9 "${pidde[$n]}" 2>/dev/null
  wait "${pidde[$n]}" 2>/dev/null
  unset "pidde[$n]"
  reste=$(( ${cyclesde[$n]} - $(enregistres "$j") ))
  [ "$reste" -gt 0 ] || continue
  # Half the time the pupil sits at another computer (taken over once the lock has
  # gone three minutes unrefreshed), half the time the same computer starts again
  # (taken over at once: the process is gone).
  if (( k % 2 )); then m="${n}-BIS$k"; else m="$n"; fi
  read -r g p nm <<<"${eleve[$n]}"
  eleve[$m]="${eleve[$n]}"
  cyclesde[$m]=$reste
  jm="$travail/journaux/${n}-reprise$k.journal"
  echo "$(date +%s%6N) reprise $n" >>"$jm"
  lancer "$m" "$g" "$p" "$nm" "$reste" "$jm"
done

# --- The end ---------------------------------------------------------------
echec=0
for n in "${!pidde[@]}"; do
  wait "${pidde[$n]}" || { echo "l'ordinateur $n a échoué"; echec=1; }
done
wait "$pidmaitre" || { echo "l'ordinateur du maître a échoué"; echec=1; }
duree=$(( ($(date +%s%3N) - origine) / 1000 ))
resultat=$("$poste" verifier --eleves "$serveur/eleves" --journaux "$travail/journaux") || echec=1
echo "$resultat"
echo "classe : ${ordinateurs} ordinateurs + ${rivaux} rivaux + 1 maître, $duree s, sur ${reseau:-un dossier local}"
grep -h "ERREUR" "$travail/journaux/"*.journal | head -5
[ "$echec" = 0 ] && echo "classe : réussi" || echo "classe : ÉCHEC"
exit "$echec"
