#pragma once
// Reading aloud on an activity screen: the speaker buttons "Écouter" beside the
// texts a pupil reads, and the key F2, which reads the text that matters now and,
// pressed again while the voice speaks, stops it. A screen makes one Ecouter and
// asks it for its buttons. When reading is off in the class's setting, or no voice
// works here, the buttons stay hidden and F2 does nothing.
//
// A button shows and hides with the text it reads (never offering an empty one),
// and never takes the focus, so
// that the reply box, the tape or the slow text display go on as before. The
// reading stops when the screen is hidden or closed.

#include <QObject>
#include <QString>

#include <functional>

class QIcon;
class QToolButton;
class QWidget;

class Ecouter final : public QObject {
    Q_OBJECT
public:
    using Texte = std::function<QString()>;

    // The side of a button in design units.
    static constexpr double taille = 360;

    // texteDuMoment: what F2 reads on this screen now.
    Ecouter(QWidget *ecran, Texte texteDuMoment);
    ~Ecouter() override;

    // Where a button stands: where the screen places it, or just beside the
    // widget it follows, right or left, its top on that widget's top.
    enum class Place { ecran, droite, gauche };

    // A speaker button, child of parent, that reads texte(), cote design units a
    // side. It is shown while `suivi` is shown and follows it as place says;
    // without suivi the screen shows it with montrer().
    QToolButton *bouton(QWidget *parent, const QString &nom, Texte texte, QWidget *suivi = nullptr,
                        Place place = Place::ecran, double cote = taille);
    // Shows or hides a button that follows nothing (never shown when reading is
    // not offered).
    void montrer(QToolButton *bouton, bool visible);

    // Reading is offered on this screen.
    bool possible() const { return m_possible; }
    // F2: reads texteDuMoment(), or stops the reading in progress.
    void basculer();

    // The speaker of the buttons, cote pixels a side.
    static QIcon icone(int cote);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    struct Bouton {
        QToolButton *bouton;
        QWidget *suivi;
        Place place;
        Texte texte;
        bool voulu; // shown by montrer(), for a button that follows nothing
    };
    void lire(const QString &texte, const QObject *source);
    void arreter();
    void suivre(const Bouton &b);
    void actualiser();

    QWidget *m_ecran;
    Texte m_texteDuMoment;
    bool m_possible;
    const QObject *m_source = nullptr; // what started the reading in progress
    QList<Bouton> m_boutons;
};
