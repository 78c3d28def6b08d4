/*
 * Builds the reading-aloud dialog, loads the stored setting into its check box and speed list,
 * plays an example at the chosen speed and writes the setting back. The constructor reads
 * lecturevoix::reglages() once. enregistrer writes through lecturevoix::ecrirereglages and closes
 * with accept only when that write succeeds. The speech engine from parole() is shared: exemple
 * toggles it between speaking and stopped, and the destructor stops it so that an example does not
 * go on after the dialog is gone.
 */
#include "management/ecrans/reglagelecture.h"

#include "core/diction.h"
#include "core/lecturevoix.h"
#include "core/messages.h"
#include "core/parole.h"
#include "shell/ecrans/echelonner.h"
#include "shell/ecrans/ecouter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

// Captions in the same order as reglagelecture::vitesses, slowest first; index i here names speed
// i there, so both arrays hold four entries.
const char *nomsvitesses[4] = {"Très lente", "Lente", "Normale", "Rapide"};

} // namespace

reglagelecture::reglagelecture(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("reglagelecture"));
    setWindowTitle(QStringLiteral("Lecture à voix haute"));
    setFont(policeEcran(QStringLiteral("Arial"), 9, false));

    auto *groupe = new QGroupBox(QStringLiteral("La lecture à voix haute"), this);
    groupe->setFont(policeEcran(QStringLiteral("Arial"), 9, true));
    m_active = new QCheckBox(QStringLiteral("&Lire à voix haute les textes des activités "
                                            "(bouton « Écouter » et touche F2)"),
                             groupe);
    m_active->setObjectName(QStringLiteral("ActiveLecture"));
    m_active->setFont(font());
    auto *legende = new QLabel(QStringLiteral("&Vitesse de la voix :"), groupe);
    legende->setFont(font());
    m_vitesse = new QComboBox(groupe);
    m_vitesse->setObjectName(QStringLiteral("VitesseLecture"));
    m_vitesse->setFont(font());
    // Each item keeps its speed in words a minute as item data; exemple and enregistrer read it
    // back with currentData().
    for (int i = 0; i < 4; ++i)
        m_vitesse->addItem(QString::fromUtf8(nomsvitesses[i]), vitesses[i]);
    legende->setBuddy(m_vitesse);
    m_exemple = new QPushButton(Ecouter::icone(pixels(240)), QStringLiteral("É&couter un exemple"), groupe);
    m_exemple->setObjectName(QStringLiteral("ExempleLecture"));
    m_exemple->setFont(font());
    m_sansvoix = new QLabel(QStringLiteral("Aucune voix française ne fonctionne sur cet ordinateur : "
                                           "les élèves n'y verront pas le bouton « Écouter »."),
                            groupe);
    m_sansvoix->setObjectName(QStringLiteral("SansVoix"));
    m_sansvoix->setWordWrap(true);
    m_sansvoix->setFont(font());
    // With no working voice the warning shows and the example button is disabled, but the check
    // box and speed list stay usable and can still be saved.
    m_sansvoix->setVisible(!parole().disponible());
    m_exemple->setEnabled(parole().disponible());

    auto *ligne = new QHBoxLayout;
    ligne->addWidget(legende);
    ligne->addWidget(m_vitesse);
    ligne->addSpacing(pixels(200));
    ligne->addWidget(m_exemple);
    ligne->addStretch();
    auto *dans = new QVBoxLayout(groupe);
    dans->addWidget(m_active);
    dans->addLayout(ligne);
    dans->addWidget(m_sansvoix);

    auto *enregistrer = new QPushButton(QStringLiteral("&Enregistrer"), this);
    enregistrer->setObjectName(QStringLiteral("EnregistrerLecture"));
    enregistrer->setDefault(true);
    auto *annuler = new QPushButton(QStringLiteral("&Annuler"), this);
    annuler->setObjectName(QStringLiteral("AnnulerLecture"));
    auto *boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(enregistrer);
    boutons->addWidget(annuler);
    auto *tout = new QVBoxLayout(this);
    tout->addWidget(groupe);
    tout->addLayout(boutons);

    connect(enregistrer, &QPushButton::clicked, this, &reglagelecture::enregistrer);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_exemple, &QPushButton::clicked, this, &reglagelecture::exemple);
    // The speed list follows the check box: unchecking greys it out, though its value is still
    // written on saving.
    connect(m_active, &QCheckBox::toggled, m_vitesse, &QWidget::setEnabled);

    // The setting as the file holds it; a speed written by hand takes the nearest
    // one offered.
    const reglageslecture r = lecturevoix::reglages();
    m_active->setChecked(r.active);
    m_vitesse->setEnabled(r.active);
    // Only a strictly smaller distance replaces the candidate, so ties go to the slower speed: a
    // stored 135 is 15 from both 120 and 150 and picks 120 (Lente); a stored 200 picks 180
    // (Rapide); a stored 60 picks 90.
    int proche = 0;
    for (int i = 1; i < 4; ++i)
        if (std::abs(vitesses[i] - r.vitesse) < std::abs(vitesses[proche] - r.vitesse))
            proche = i;
    m_vitesse->setCurrentIndex(proche);
}

reglagelecture::~reglagelecture()
{
    parole().arreter();
}

void reglagelecture::exemple()
{
    // A second click while the example is still speaking stops it instead of starting it again.
    if (parole().parle()) {
        parole().arreter();
        return;
    }
    parole().parler(diction::pourloreille(QStringLiteral("Dans le panier de la cuisine, il y a 2 poires. "
                                                         "Papa en ajoute 3. Combien de poires y a-t-il en tout ?")),
                    m_vitesse->currentData().toInt());
}

void reglagelecture::enregistrer()
{
    QString erreur;
    // On failure the error text from ecrirereglages follows the message after a blank line, and
    // the dialog stays open for another try; only a successful write reaches accept.
    if (!lecturevoix::ecrirereglages({m_active->isChecked(), m_vitesse->currentData().toInt()}, QString(), &erreur)) {
        message(QStringLiteral("La lecture à voix haute n'a pas pu être enregistrée.") + QStringLiteral("\r\n\r\n")
                + erreur);
        return;
    }
    accept();
}
