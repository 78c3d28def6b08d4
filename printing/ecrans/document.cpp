#include "printing/ecrans/document.h"

#include "core/etatsession.h"
#include "core/imprimante.h"
#include "core/menus.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "printing/guide.h"
#include "shell/ecrans/echelonner.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>

namespace {

// Arial and Times New Roman are also there as their metric twins, the fonts the
// program ships with (Liberation).
bool policeinstallee(const QString &famille)
{
    QStringList noms{famille};
    noms += QFont::substitutes(famille);
    if (famille == QLatin1String("Arial"))
        noms << QStringLiteral("Liberation Sans");
    else if (famille == QLatin1String("Times New Roman"))
        noms << QStringLiteral("Liberation Serif");
    for (const QString &n : std::as_const(noms))
        if (QFontDatabase::hasFamily(n))
            return true;
    return false;
}

} // namespace

document::document(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("document"));
    echelonner(this);
    fond(this, 0x808080);
    construire();
    declarermenusenseignant();
    // The guide is read once the screen stands, so that a message about it shows
    // over the screen.
    m_minuterie1->start();
}

void document::construire()
{
    QWidget *page = pagecentree(this);

    m_texte1 = new QPlainTextEdit(page);
    m_texte1->setObjectName(QStringLiteral("Texte1"));
    m_texte1->setAccessibleName(QStringLiteral("Guide de l'enseignant"));
    m_texte1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_texte1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_texte1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab goes on to the buttons, so that the screen works from the keyboard;
    // Ctrl+Tab types a tab, which lines up the columns on paper.
    m_texte1->setTabChangesFocus(true);
    m_texte1->installEventFilter(this);
    m_texte1->setFont(policeEcran(QApplication::font().family(), 9));
    QPalette p = m_texte1->palette();
    p.setColor(QPalette::Base, couleurBGR(0xC0C0C0));
    p.setColor(QPalette::Text, couleurBGR(0x000000));
    m_texte1->setPalette(p);
    placer(m_texte1, 240, 180, 9120, 5640);
    m_texte1->hide();

    const QString legendes[2] = {QStringLiteral("Imprimer"), QStringLiteral("Quitter")};
    const double gauches[2] = {2640, 5160};
    for (int k = 0; k < 2; ++k) {
        auto *b = new QPushButton(legendes[k], page);
        b->setObjectName(QStringLiteral("Commande1_%1").arg(k));
        b->setFont(policeEcran(QStringLiteral("Arial"), 9.75, true));
        b->setAutoDefault(false);
        placer(b, gauches[k], 6000, 1800, 435);
        m_commande1[static_cast<size_t>(k)] = b;
    }
    connect(m_commande1[0], &QPushButton::clicked, this, &document::imprimerguide);
    connect(m_commande1[1], &QPushButton::clicked, this, &document::quitter);

    m_minuterie1 = new QTimer(this);
    m_minuterie1->setObjectName(QStringLiteral("Minuterie1"));
    m_minuterie1->setSingleShot(true);
    m_minuterie1->setInterval(1);
    connect(m_minuterie1, &QTimer::timeout, this, &document::lireguide);
}

void document::lireguide()
{
    if (const auto police = guide::policeboite(policeinstallee))
        m_texte1->setFont(policeEcran(police->famille, police->points));
    // Tab stops of the box as on paper: every 1200 twips.
    m_texte1->setTabStopDistance(pixels(guide::pasarret));

    const guide::Lecture l = guide::lireguide(session().dossierdonnees);
    if (l.lu) {
        m_texte1->setPlainText(l.texte);
    } else {
        m_texte1->clear();
        message(guide::messageabsent(l.chemin));
    }
    m_texte1->moveCursor(QTextCursor::Start);
    m_texte1->show();
    m_texte1->setFocus();
}

QString document::texteboite() const
{
    // toPlainText() would turn the no-break blanks of French typography into
    // blanks at which printing could break a line.
    QString t = m_texte1->document()->toRawText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    t.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return t;
}

void document::imprimerguide()
{
    m_commande1[0]->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ResultatImpression r = guide::imprimerguide(texteboite(), m_texte1->font().family());
    QApplication::restoreOverrideCursor();
    m_commande1[0]->setEnabled(true);
    // A PDF's place, or why nothing was printed, is told to the teacher.
    annoncerimpression(r);
    m_texte1->setFocus();
}

bool document::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == m_texte1 && evenement->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(evenement);
        if (k->key() == Qt::Key_Tab && k->modifiers() == Qt::ControlModifier) {
            m_texte1->insertPlainText(QStringLiteral("\t"));
            return true;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void document::quitter()
{
    navigation().ouvrir(ecran::identification);
    navigation().fermer(ecran::guide);
}
